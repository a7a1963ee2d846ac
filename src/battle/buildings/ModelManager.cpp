/*
 * Shows the one model that matches the soldier in use, on the camp's side. Red's choice comes from
 * the soldier controller and Blue's from the player's progress. Blue's is read again each time the
 * soldier shop closes, and listeners are then told.
 */
#include "battle/buildings/ModelManager.h"

#include "battle/soldiers/SoldierController.h"
#include "frame/events/EventManager.h"
#include "progress/player/ObjPlayer.h"

namespace dralm {

DRALM_COMPONENT(ModelManager);

void SoldierModelData::Describe(Fields& fields) {
    fields("m_id", m_id);
    fields("m_modelObj", m_modelObj);
}

void SoldierModelData::Show() const {
    m_modelObj->SetActive(true);
}

void SoldierModelData::Hide() const {
    m_modelObj->SetActive(false);
}

void ModelManager::Describe(Fields& fields) {
    fields("m_alignment", m_alignment);
    fields("m_soldierType", m_soldierType);
    fields("m_soldierModels", m_soldierModels);
}

void ModelManager::OnCreate() {
    BindEventMap({{EEventType::SoldierShop_Hide, {this, &ModelManager::OnSoldierShopHide}}},
                 Object());
}

// A neutral manager makes no choice, so its models stay as the scene has them.
void ModelManager::OnFirstRun() {
    if (m_alignment == EAlignment::Red) {
        ChangeSoldierModel(
            SoldierController::Instance()->GetUsingSoldierID(EAlignment::Red, m_soldierType));
    } else if (m_alignment == EAlignment::Blue) {
        SetPlayerUsingSoldier();
    }
}

void ModelManager::ChangeSoldierModel(int id) {
    // An id without an entry hides every model, and entries that share the id are all shown.
    for (const SoldierModelData& model : m_soldierModels) {
        if (model.m_id == id) {
            model.Show();
        } else {
            model.Hide();
        }
    }
}

void ModelManager::SetPlayerUsingSoldier() {
    ChangeSoldierModel(Player().GetUsingSoldierID(m_soldierType));
}

bool ModelManager::OnSoldierShopHide(const EventPtr&) {
    if (m_alignment == EAlignment::Blue) {
        SetPlayerUsingSoldier();
        // Raised after the switch, so a camp that collects its coloured parts in response finds
        // the new model already visible. The choice in the first run raises nothing.
        m_onChangeModel.Raise();
    }
    return false;
}

}  // namespace dralm
