/*
 * Ties soldier ids to scene objects that can be shown or hidden, and declares the component that
 * keeps a list of these pairs and picks among them by id.
 */
#pragma once

#include "battle/units/EAlignment.h"
#include "engine/scene/Component.h"
#include "frame/events/GameEvent.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

struct SoldierModelData {
    void Describe(Fields& fields);
    void Show() const;
    void Hide() const;

    int m_id = 0;
    Ref<SceneObject> m_modelObj;
};

/// Shows on a camp the soldier model that the camp makes.
class ModelManager : public Component {
public:
    void Describe(Fields& fields) override;

    void ChangeSoldierModel(int id);

    Event<> m_onChangeModel;

private:
    void OnCreate() override;
    void OnFirstRun() override;

    void SetPlayerUsingSoldier();
    bool OnSoldierShopHide(const EventPtr& event);

    // Until other code sets these two fields, the camp counts as neutral and its soldier as
    // infantry.
    EAlignment m_alignment = EAlignment::Neutral;
    ESoldierType m_soldierType = ESoldierType::Infantry;
    std::vector<SoldierModelData> m_soldierModels;
};

}  // namespace dralm
