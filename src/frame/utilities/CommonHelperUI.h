// CommonHelper's chores on labels, sliders, canvas groups and cameras. Each accepts a missing one.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm::CommonHelper {

void SetText(Ref<Text> tx, const std::string& content);
/// As a short text such as 1.23K.
void SetText(Ref<Text> tx, double num);
template <class... Args>
void SetText(Ref<Text> tx, std::string_view format, const FormatArg& first, const Args&... rest) {
    SetText(tx, Format(format, first, rest...));
}

void SetValue(Ref<Slider> slider, float value);

// These change only what is seen.
void SetActive_Alpha(Ref<CanvasGroup> cg, bool active);
void Show_Alpha(Ref<CanvasGroup> cg);
void Hide_Alpha(Ref<CanvasGroup> cg);
// These also change what answers the pointer.
void Show(Ref<CanvasGroup> cg);
void Hide(Ref<CanvasGroup> cg);

/// The canvas at or above the node. A canvas is its own camera.
Ref<Canvas> FindUICameraFromParent(Ref<Transform> transform);
/// Where a point of the world lies among the canvases, shifted by some pixels.
Vec3 WorldToUIPoint(Ref<Camera> worldCam, Ref<Canvas> uiCam, const Vec3& worldPos,
                    Vec2 screenOffset = {});

}  // namespace dralm::CommonHelper
