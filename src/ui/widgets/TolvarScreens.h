// The widgets that stand for a whole screen.
#pragma once

#include "ui/widgets/TolvarUIBase.h"

namespace dralm {

class Canvas;
class LoaderManager;
class Rect;
class TolvarSlider;

class TolvarCanvas final : public TolvarUIBase {
public:
    TolvarCanvas() : TolvarUIBase("TolvarBase - Canvas") {}
    void Describe(Fields& fields) override;

    Ref<Canvas> GetCanvas();
    /// Stretches the widget's rectangle over its parent.
    void FullScreen();
    /// Goes back to the first rectangle, but not to its earlier placement.
    void OriginalRect() { m_rectTransform = m_oldRectTransform; }

private:
    void OnCreate() override { GetCanvas(); }
    void OnStart() override;

    Ref<Canvas> m_canvas;
    bool m_fullScreen = false;
    Ref<Rect> m_rectTransform;
    Ref<Rect> m_oldRectTransform;
};

/// An image that covers the screen.
class TolvarMask final : public TolvarUIBase {
public:
    TolvarMask() : TolvarUIBase("TolvarBase - Mask") {}

private:
    void OnStart() override;
};

/// Shows how far the scene loader kit has got.
class TolvarLoading final : public TolvarUIBase {
public:
    TolvarLoading() : TolvarUIBase("TolvarLogic - Loading") {}
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<LoaderManager> m_manager;
    Ref<TolvarSlider> m_slider;
};

}  // namespace dralm
