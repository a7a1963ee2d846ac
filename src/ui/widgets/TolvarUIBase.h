#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace dralm {

DRALM_ENUM(UIElementType, Canvas, Text, Image, Button, Slider, Grid, ScrollView, InputField, Toggle,
           RectTransform, CanvasGroup, Animation);

/// What a list or a tab bar shows. Its cells know the type of the entries.
using DataList = std::vector<std::any>;

/// Base of the widgets: thin components that wrap an element of the canvas or group a few.
class TolvarUIBase : public Component {
public:
    /// When the object has no such element, the error is logged and this widget is disabled.
    Ref<Component> GetUIComponent(UIElementType type) { return GetUIComponent(type, Object()); }
    Ref<Component> GetUIComponent(UIElementType type, const SceneObject& object);
    /// Logs an error when it is not.
    bool isComponentValid(Ref<Tracked> component) const;

protected:
    explicit TolvarUIBase(std::string name = "TolvarBase - Null") : m_name(std::move(name)) {}

    virtual void OnStart() {}

    /// The wrapped element, looked up on first use: owners also fill widgets that were never shown.
    template <class T> Ref<T> Element(Ref<T>& known, UIElementType type) {
        if (!known) {
            known = GetUIComponent(type).As<T>();
        }
        return known;
    }

private:
    void OnFirstRun() final { OnStart(); }

    std::string m_name;
};

namespace TolvarUITool {

/// The children leave the node at once, and are destroyed at the end of the frame.
void ClearChildren(Ref<Transform> transform);

}  // namespace TolvarUITool
}  // namespace dralm
