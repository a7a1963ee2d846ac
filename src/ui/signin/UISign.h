#pragma once

#include "ui/windows/UIBase.h"

namespace dralm {

class TolvarButton;
class TolvarGrid;
class TolvarScrollGrid;
class UISignItem;

/// The daily sign-in. It lists the days and passes on the request to receive; nothing is granted,
/// so the days have no state to show.
class UISign final : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void UpdateSignState() {}

private:
    void OnAwaked() override { Show(); }
    void OnStarted() override;
    void OnShowed(const EventPtr& evt) override;
    bool OnEventSignUpdate(const EventPtr&) { return false; }

    Ref<TolvarScrollGrid> m_signItemGrid;
    Ref<TolvarGrid> m_btnGrid;
    Ref<TolvarButton> m_receiveBtn;
    Ref<TolvarButton> m_AdBtn;
    Ref<SceneObject> m_doubleTips;
    Ref<SceneObject> m_receivedTips;
    std::vector<Ref<UISignItem>> m_signItems;
};

}  // namespace dralm
