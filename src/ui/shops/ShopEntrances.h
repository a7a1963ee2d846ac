#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/events/EEventType.h"
#include "progress/reddots/RedDotNode.h"

namespace dralm {

class Button;

/// A button that opens a shop, with a red dot while the shop has news.
class ShopEntrance : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    ShopEntrance(EEventType showEvent, const char* word, std::vector<ERedDotType> redDotTypes)
        : m_showEvent(showEvent), m_word(word), m_redDotTypes(std::move(redDotTypes)) {}

    void OnCreate() override;
    void ReportImpression() const;

    Ref<Button> m_shopBtn;

private:
    void OnClick_OpenShop();

    const EEventType m_showEvent;
    const char* const m_word;
    const std::vector<ERedDotType> m_redDotTypes;
    Ref<SceneObject> m_newObj;
    std::unique_ptr<RedDotNode> m_redDot;
};

class UISoldierShopEntrance final : public ShopEntrance {
public:
    UISoldierShopEntrance();

private:
    void OnFirstRun() override { ReportImpression(); }
};

class UIRoleShopEntrance final : public ShopEntrance {
public:
    UIRoleShopEntrance();

private:
    void OnFirstRun() override { ReportImpression(); }
};

/// Hidden until the player has reached the level that GAME_CONSTANT names.
class UIMonsterShopEnterance final : public ShopEntrance {
public:
    UIMonsterShopEnterance();

private:
    void OnCreate() override;
};

}  // namespace dralm
