#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dralm {

class Text;

/// The publisher's message with one button or two. There is at most one: a second message takes the
/// place of the first.
class PopupView final : public Component {
public:
    /// The callback hears only of OK.
    static Ref<PopupView> Show(Action callback, bool withCloseButton,
                               const std::string& descriptionStr, bool signleBtn);
    /// The one that is open, if any.
    static Ref<PopupView> Instance();

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void OnOK();
    void OnClose();

    Ref<Text> descriptionText;

private:
    static inline Ref<SceneObject> s_popup;

    Ref<SceneObject> closeButton;
    Ref<SceneObject> yesBtn01;
    Ref<SceneObject> yesBtn02;
    Ref<SceneObject> cancelBtn02;
    Action m_callback;
};

}  // namespace dralm
