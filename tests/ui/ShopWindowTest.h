#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "support/BattleTest.h"
#include "support/Pointing.h"
#include "ui/showrooms/ModelShowRoomManager.h"

namespace dralm {

/// The real prepare screen and shops, operated by the pointer.
class ShopWindowTest : public BattleTest {
protected:
    void SetUp() override {
        Boot();
        Debugger::SetLogSwitch(true);  // event reports are log lines
    }

    /// Books wins up to that level and enters it.
    void Reach(int level) {
        for (int won = 1; won < level; ++won) {
            Player().OnCompletedLevel(LevelID(won));
            Player().m_levelMgr.UnlockAfterWin();
            Player().m_soldierMgr.CheckSoldierCanUnlock(LevelID(won));
        }
        Enter(level);
    }

    void Enter(int level) {
        LoadLevel(level);
        RunSeconds(1);
    }

    /// The first shown object of that name, or with a slash a child of it.
    static Ref<SceneObject> Shown(std::string_view path) {
        const std::size_t slash = path.find('/');
        const Ref<SceneObject> found = Scenes::FindObject(path.substr(0, slash));
        if (!found || slash == std::string_view::npos) {
            return found;
        }
        const Ref<SceneObject> below = found->FindDescendant(path.substr(slash + 1));
        return below && below->IsActiveInHierarchy() ? below : nullptr;
    }

    static std::string Entry(int id, std::string_view part = "") {
        return Format(part.empty() ? "Entry {0}" : "Entry {0}/{1}", id, part);
    }

    static std::string TextOf(std::string_view path) {
        return Shown(path)->GetComponentInChildren<Text>()->GetText();
    }

    /// Presses where the object is, and waits out a video that this may start.
    void Click(std::string_view path) {
        ASSERT_TRUE(Shown(path)) << path;
        PostClick(*Shown(path));
        RunSeconds(0.4);
    }

    void StartBattle() {
        Click("Start");
        RunSeconds(3.5);
    }

    static Ref<SceneObject> Preview(EModelShowRoom room) {
        return ModelShowRoomManager::Instance()->GetShowRoom(room)->ModelObj();
    }

    static std::string PreviewName(EModelShowRoom room) {
        return Preview(room) ? Preview(room)->Name() : "";
    }
};

}  // namespace dralm
