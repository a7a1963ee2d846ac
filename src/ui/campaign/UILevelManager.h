#pragma once

#include "ui/campaign/UILevelItem.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// The level list: a button for each row of the level table.
class UILevelManager final : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    /// Builds the buttons anew and scrolls to the level that waits to be won.
    void Init();
    void OnClick_CloseLevelManager();

private:
    void OnStarted() override;

    Ref<Button> m_closeBtn;
    Ref<Transform> m_levelItemRoot;
    Ref<UILevelItem> m_levelItemPrefabs;
};

}  // namespace dralm
