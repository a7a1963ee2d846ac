#pragma once

#include "engine/canvas/Text.h"
#include "support/BattleTest.h"
#include "support/Pointing.h"

namespace dralm {

/// The real game, operated as a player would: by pointer and keyboard.
class ScreenTest : public BattleTest {
protected:
    /// The first shown object of that name.
    static SceneObject& Shown(std::string_view name) {
        for (SceneObject* object : Scenes::Objects()) {
            if (object->Name() == name) {
                return *object;
            }
        }
        throw std::runtime_error("nothing shown is called " + std::string(name));
    }

    /// What the shown labels at and below the object say, in their order.
    static std::vector<std::string> TextsOf(std::string_view name) {
        std::vector<std::string> texts;
        for (const Ref<Text>& label : Shown(name).GetComponentsInChildren<Text>()) {
            texts.push_back(label->GetText());
        }
        return texts;
    }

    /// Holds the pointer for a few frames, at that share of the object's width.
    void Tap(const SceneObject& object, float across = 0.5f) {
        const Area area = Canvas::ScreenArea(object);
        const Vec2 point(Lerp(area.min.x, area.max.x, across), area.Center().y);
        Input::PostPointerDown(point);
        RunFrames(3);
        Input::PostPointerUp(point);
        RunSeconds(0.5);
    }
    void Tap(std::string_view name, float across = 0.5f) { Tap(Shown(name), across); }

    void Press(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Input::PostKey(key);
        }
        RunFrames();
    }

    /// Replaces the text of the field that is being edited.
    void Retype(const std::string& text) {
        Press(Key::Backspace, 20);
        Input::PostText(text);
        RunFrames();
    }
};

}  // namespace dralm
