/*
 * Finds the engine component that a widget wraps, using the UIElementType value as an index into a
 * table of typed lookups. An unknown type or an absent component is logged and gives an empty
 * reference.
 */
#include "ui/widgets/TolvarUIBase.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Layouts.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "frame/log/Debugger.h"
#include "frame/utilities/CommonHelper.h"
#include "ui/text/TextEx.h"

namespace dralm {
namespace {

// Gives the lookups of all component types one signature, so that they fit in one array.
template <class T> Component* Find(const SceneObject& object) {
    return object.FindComponent<T>();
}

/// In the order of UIElementType.
constexpr Component* (*Finders[])(const SceneObject&){
    // Position is the key: Grid has the value 5 and so takes the sixth entry. A new enum value
    // needs its lookup at the same place.
    Find<Canvas>, Find<TextEx>,     Find<Image>,       Find<Button>,
    Find<Slider>, Find<GridLayout>, Find<ScrollView>,  Find<InputField>,
    Find<Toggle>, Find<Rect>,       Find<CanvasGroup>, Find<ClipPlayer>};

}  // namespace

Ref<Component> TolvarUIBase::GetUIComponent(UIElementType type, const SceneObject& object) {
    const auto index = static_cast<std::size_t>(type);
    // A negative value would become a huge unsigned one, so this one check covers both ends.
    if (index >= std::size(Finders)) {
        Debugger::LogError(Format("[TolvarUI] GetUIComponent Type {0} is not support!", type));
        return {};
    }
    Component* element = Finders[index](object);
    if (!element) {
        Debugger::LogError(
            Format("[TolvarUI] GetUIComponent Prefab {0} not have this component!", m_name));
        // The widget that asks is disabled, even when the object searched is another one.
        SetEnabled(false);
    }
    return element;
}

bool TolvarUIBase::isComponentValid(Ref<Tracked> component) const {
    if (!component) {
        Debugger::LogError(Format("[TolvarUI] isComponentValid {0}'s component invalid!", m_name));
    }
    return static_cast<bool>(component);
}

void TolvarUITool::ClearChildren(Ref<Transform> transform) {
    CommonHelper::DestroyChildrenImmediate(transform);
}

}  // namespace dralm
