/*
 * Wraps calls on labels, sliders, canvas groups and cameras in a test for a missing object, with
 * the overloads and the show and hide pairs built on a few shared setters.
 */
#include "frame/utilities/CommonHelperUI.h"

#include "frame/utilities/NumberTexts.h"

namespace dralm::CommonHelper {
namespace {

// Alpha alone would leave an invisible group that still answers the pointer, so all three change
// together.
void SetShown(Ref<CanvasGroup> cg, bool shown) {
    if (cg) {
        SetActive_Alpha(cg, shown);
        cg->SetInteractable(shown);
        cg->SetBlocksPointer(shown);
    }
}

}  // namespace

void SetText(Ref<Text> tx, const std::string& content) {
    if (tx) {
        tx->SetText(content);
    }
}

void SetText(Ref<Text> tx, double num) {
    SetText(tx, DoubleTool::ToStringUnit(num));
}

void SetValue(Ref<Slider> slider, float value) {
    if (slider) {
        slider->SetValue(value);
    }
}

void SetActive_Alpha(Ref<CanvasGroup> cg, bool active) {
    if (cg) {
        cg->SetAlpha(active ? 1 : 0);
    }
}

void Show_Alpha(Ref<CanvasGroup> cg) {
    SetActive_Alpha(cg, true);
}

void Hide_Alpha(Ref<CanvasGroup> cg) {
    SetActive_Alpha(cg, false);
}

void Show(Ref<CanvasGroup> cg) {
    SetShown(cg, true);
}

void Hide(Ref<CanvasGroup> cg) {
    SetShown(cg, false);
}

Ref<Canvas> FindUICameraFromParent(Ref<Transform> transform) {
    return transform ? transform->GetComponentInParents<Canvas>() : nullptr;
}

Vec3 WorldToUIPoint(Ref<Camera> worldCam, Ref<Canvas> uiCam, const Vec3& worldPos,
                    Vec2 screenOffset) {
    // The zero vector returned here is also a possible real result, so it does not tell a caller
    // that something was missing.
    if (!worldCam || !uiCam) {
        return {};
    }
    // The offset is added while the point is still in screen pixels, and Vec2 drops the depth.
    return Canvas::ScreenToWorld(Vec2(worldCam->WorldToScreenPoint(worldPos)) + screenOffset);
}

}  // namespace dralm::CommonHelper
