/*
 * Rebuilds the level list: it clears the root, makes a button per table row below it, and
 * remembers the button of the open level for the scroll at the end. The show and hide events go
 * straight to the base class, whereas the close button switches the game state and does not hide
 * the window itself.
 */
#include "ui/campaign/UILevelManager.h"

#include "engine/canvas/ScrollView.h"
#include "frame/log/Debugger.h"
#include "frame/root/GameRoot.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/player/ObjPlayer.h"
#include "tables/records/LevelTables.h"

namespace dralm {

DRALM_COMPONENT(UILevelManager);

void UILevelManager::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_closeBtn", m_closeBtn);
    fields("m_levelItemRoot", m_levelItemRoot);
    fields("m_levelItemPrefabs", m_levelItemPrefabs);
}

EventMap UILevelManager::GetUIEventMap() {
    return {{EEventType::Levels_Show, {this, &UIBase::Show}},
            {EEventType::Levels_Hide, {this, &UIBase::Hide}}};
}

void UILevelManager::OnStarted() {
    m_closeBtn->onClick.Add(this, &UILevelManager::OnClick_CloseLevelManager);
    Init();
}

void UILevelManager::Init() {
    Debugger::Log("[pruv] 初始化关卡列表");
    // At once, or the old buttons would hold the places of the new ones for a frame.
    CommonHelper::DestroyChildrenImmediate(m_levelItemRoot);

    // May be null when no level waits to be won; then openItem stays empty and the list is not
    // scrolled.
    const ObjLevel* open = Player().m_levelMgr.FindOpenLevel();
    Ref<UILevelItem> openItem;
    for (const auto& [id, row] : DICT_LEVEL::Para()) {
        const Ref<UILevelItem> item = Instantiate(m_levelItemPrefabs, &m_levelItemRoot->Object());
        item->SetData(row);
        if (open && open->LevelID() == id) {
            openItem = item;
        }
    }
    // Scrolling comes after the loop, once all buttons are in the list.
    const Ref<ScrollView> view = m_levelItemRoot->GetComponentInParents<ScrollView>();
    if (view && openItem) {
        view->ScrollTo(openItem->Object());
    }
}

void UILevelManager::OnClick_CloseLevelManager() {
    GameRoot::SwitchToState(EGameStateType::MainHome);
}

}  // namespace dralm
