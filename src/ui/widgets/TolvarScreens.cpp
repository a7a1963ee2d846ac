/*
 * Sets up full-screen canvases and masks, and shows loading progress on a slider. The canvas and
 * the mask do their work once in OnStart; the loading screen polls a LoaderManager in OnFrame, as
 * it may appear later than the screen.
 */
#include "ui/widgets/TolvarScreens.h"

#include "engine/canvas/Canvas.h"
#include "frame/log/Debugger.h"
#include "frame/scenes/LoaderManager.h"
#include "ui/widgets/TolvarControls.h"

namespace dralm {

DRALM_COMPONENT(TolvarCanvas);
DRALM_COMPONENT(TolvarMask);
DRALM_COMPONENT(TolvarLoading);

void TolvarCanvas::Describe(Fields& fields) {
    fields("m_fullScreen", m_fullScreen);
}

Ref<Canvas> TolvarCanvas::GetCanvas() {
    return Element(m_canvas, UIElementType::Canvas);
}

void TolvarCanvas::FullScreen() {
    if (!m_rectTransform) {
        m_rectTransform = m_oldRectTransform = Object().GetOrAddComponent<Rect>();
    }
    m_rectTransform->SetPivot(Vec2(0.5f));
    // Anchors at opposite corners make the rectangle follow its parent's size.
    m_rectTransform->SetAnchors(Vec2(0), Vec2(1));
    m_rectTransform->SetAnchoredPosition({});
}

void TolvarCanvas::OnStart() {
    if (m_fullScreen) {
        FullScreen();
    } else {
        OriginalRect();
    }
}

void TolvarMask::OnStart() {
    // The image and the rectangle are handled separately, so a mask that lacks one still gets the
    // other set up.
    if (const Ref<Image> mask = GetUIComponent(UIElementType::Image).As<Image>()) {
        mask->SetType(ImageType::Sliced);
        mask->SetFillCenter(true);
    }
    if (const Ref<Rect> rect = GetUIComponent(UIElementType::RectTransform).As<Rect>()) {
        rect->SetSize(Canvas::Visible().Size());
    }
}

void TolvarLoading::Describe(Fields& fields) {
    fields("m_slider", m_slider);
}

void TolvarLoading::OnStart() {
    m_slider->GetSlider()->SetValue(0);
}

void TolvarLoading::OnFrame() {
    // Searched for on each frame until one is found, then kept.
    if (!m_manager) {
        m_manager = Scenes::FindComponent<LoaderManager>();
    }
    if (!m_manager) {
        return;
    }
    Debugger::Log("正在加载");
    const auto& loaders = m_manager->m_loaders;
    // The first loader alone drives the bar. While there is none, or it has no operation yet, the
    // slider keeps its last value.
    if (!loaders.empty() && loaders.front() && loaders.front()->op) {
        m_slider->GetSlider()->SetValue(loaders.front()->op->Progress());
    }
}

}  // namespace dralm
