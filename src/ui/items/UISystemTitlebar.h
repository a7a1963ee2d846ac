#pragma once

#include "frame/root/GameRootCfg.h"
#include "ui/windows/UIBase.h"

namespace dralm {

struct GAME_SYSTEM_INFO_DATA;
class TolvarButton;
class TolvarGrid;
class TolvarText;
class UIResourceItem;

/// The bar above a screen: its title, the player's resources and the way home.
class UISystemTitlebar final : public UIBase {
public:
    void Describe(Fields& fields) override;

    /// Null, with an error, when the screen's state has no row.
    const GAME_SYSTEM_INFO_DATA* GetSystemData() const;
    void ShowResources();
    void OnClicked_Return();

private:
    void OnStarted() override;
    void OnShowed(const EventPtr& evt) override;

    Ref<TolvarText> m_titleLabel;
    Ref<TolvarButton> m_returnBtn;
    Ref<TolvarGrid> m_resourceParent;
    Ref<UIResourceItem> m_resourcePrefab;
    EGameStateType m_type = EGameStateType::None;
};

}  // namespace dralm
