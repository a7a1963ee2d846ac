/*
 * Declares a panel that opens and closes with an animation, and a tip that one tween takes away.
 * Callers use Show and Hide; the Complete methods are the far end of the animations and switch the
 * object off or raise the actions. Neither widget is gone when Hide returns if it has an animation
 * to play first.
 */
#pragma once

#include "engine/animation/TweenAnimation.h"
#include "ui/widgets/TolvarControls.h"

namespace dralm {

class ClipPlayer;

/// A panel that opens and closes with one clip played both ways, or with two tweens.
class TolvarPopupFrame final : public TolvarUIBase {
public:
    TolvarPopupFrame() : TolvarUIBase("TolvarLogic - PopupFrame") {}
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void Show();
    void Hide();
    void OnClicked_Close() { Hide(); }
    void ShowAnimComplete();
    void HideAnimComplete();

    // Raised when the clip has run backwards to its end; hiding by tween or without an animation
    // does not raise it.
    Action OnHideAnimCompleted;
    Action OnShowAnimCompleted;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void PlayCustom(bool backwards);

    Ref<TolvarButton> m_closeBtn;
    Ref<TweenAnimation> m_animShow;
    Ref<TweenAnimation> m_animHide;
    // The object that is moved out of sight after a hiding tween, so it has to be set when
    // m_animHide is.
    Ref<SceneObject> m_animGO;
    Ref<ClipPlayer> m_customAnim;
    bool m_isCustomAnimBackPlay = false;
    bool m_isShowAnimCompleted = false;
    // Set by the first Show and not cleared by Hide.
    bool m_wasAskedToShow = false;
};

/// A tip that a tween shows and takes away again.
class TolvarTitleTips final : public TolvarUIBase {
public:
    TolvarTitleTips() : TolvarUIBase("TolvarLogic - TitleTips") {}
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void Show();
    void Hide();
    void HideAnimComplete() { Object().SetActive(false); }
    const std::string& Tips() const { return m_tips->GetText(); }
    void SetTips(const std::string& tips) { m_tips->SetText(tips); }

private:
    void OnStart() override;

    Ref<TolvarText> m_tips;
    Ref<TweenAnimation> m_animHide;
    bool m_wasAskedToShow = false;
};

}  // namespace dralm
