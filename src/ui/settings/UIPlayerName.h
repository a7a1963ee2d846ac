#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/scene/Component.h"

namespace dralm {

class InputField;
class Text;

/// Shows the player's name. A tap opens a panel to edit it, which only a usable name closes.
class UIPlayerName final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    void Init();
    void Show();
    void Hide();
    /// Judges the text after each change, and cuts it to the limit.
    void CheckIsOutOfLength(const std::string& text);
    /// At the end of the editing: takes the name if it was found usable.
    void CheckPlayerNameCanUse(const std::string& text);
    void ShowIllegalTips(const std::string& text);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnFirstRun() override { Init(); }
    void HideTips();
    void ShowName();
    void OnLanguageChanged();

    Ref<InputField> m_playerNameInput;
    Ref<Text> m_illegalTips;
    int m_maxCharLength = 0;  // in UTF-16 units
    Ref<SceneObject> m_mask;  // the editing panel
    Ref<Text> m_nameLabel;
    bool m_nameCanUse = false;
    bool m_isShowing = false;
    bool m_isCharOutLength = false;  // the change that is being judged was a cut
};

}  // namespace dralm
