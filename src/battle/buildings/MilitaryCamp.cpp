/*
 * Runs a camp's production: stored stones are spent on a run, the run fills the camp's coloured
 * parts, and its end creates the soldiers. The frame update drives all of it, and only while the
 * building works. The coloured parts are collected again whenever the model manager reports a
 * change of model. Other code finds the camps it may pay through the static query.
 */
#include "battle/buildings/MilitaryCamp.h"

#include <stdexcept>

#include "battle/buildings/BuildingController.h"
#include "battle/buildings/CampColor.h"
#include "battle/buildings/ModelManager.h"
#include "battle/hub/DralmAudio.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/soldiers/SoldierController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace dralm {

DRALM_COMPONENT(MilitaryCamp);

void MilitaryCamp::Describe(Fields& fields) {
    fields("m_building", m_building);
    fields("m_soldierAlignment", m_soldierAlignment);
    fields("m_soliderType", m_soliderType);
    fields("m_birthPoint", m_birthPoint);
    fields("m_soldierPrice", m_soldierPrice);
    fields("m_createCount", m_createCount);
    fields("m_makeSoldierTime", m_makeSoldierTime);
    fields("m_birthPs", m_birthPs);
    fields("m_modelManager", m_modelManager);
}

void MilitaryCamp::Validate() {
    if (!m_birthPoint || m_soldierPrice < 1 || m_makeSoldierTime <= 0) {
        throw std::runtime_error("a camp needs a birth point, a price and a production time");
    }
}

std::vector<Ref<MilitaryCamp>> MilitaryCamp::OpenTo(EAlignment alignment) {
    const Buildings buildings =
        DralmGameControl::Instance()->m_buildingCtrl->GetBuildingsIncludeNeutral(
            alignment, EBulidngType::MilitaryCamp);
    std::vector<Ref<MilitaryCamp>> camps;
    for (const Ref<BuildingBase>& building : buildings) {
        Ref<MilitaryCamp> first;
        // Takes at most one camp from each building, the first that makes soldiers of the wanted
        // colour, so a neutral building is listed once for either side.
        building->Object().ForEachComponent<MilitaryCamp>([&](MilitaryCamp& camp) {
            if (!first && camp.m_soldierAlignment == alignment) {
                first = &camp;
            }
        });
        // The controller's list includes fallen buildings, so they are dropped here.
        if (first && building->IsAlive()) {
            camps.push_back(first);
        }
    }
    return camps;
}

void MilitaryCamp::OnCreate() {
    // References set in the scene take precedence; the search only fills the gaps.
    if (!m_building) {
        m_building = GetComponent<BuildingBase>();
    }
    if (!m_modelManager) {
        m_modelManager = GetComponentInChildren<ModelManager>();
    }
    if (m_modelManager) {
        m_modelManager->m_onChangeModel.Add(this, &MilitaryCamp::OnUpdateSoldierModel);
    }
    // Each camp adds a source of its own, so two camps on one neutral building do not share one.
    m_audioSource = Object().AddComponent<AudioSource>();
    m_audioSource->SetClip(DralmAudio::Instance()->GetSoldierCreateAudio());
    m_audioSource->SetSpatialBlend(0.6f);
}

void MilitaryCamp::OnUpdateSoldierModel() {
    if (m_modelManager) {
        // Hidden models too: the manager may not have made its first choice yet.
        m_campColor = m_modelManager->GetComponentsInChildren<CampColor>(true);
    }
    for (const Ref<CampColor>& color : m_campColor) {
        // The parts just collected may belong to a model that was not shown before, so they are
        // told their colour again.
        color->m_curAlignment = m_soldierAlignment;
    }
}

bool MilitaryCamp::ReduceStone(int count) {
    if (m_stoneCount < count) {
        return false;
    }
    m_stoneCount -= count;
    return true;
}

void MilitaryCamp::OnFrame() {
    // The order matters, because IsMakingSoldier also advances the run. If the building stops
    // working, the timer is not touched and the run stands still.
    if (m_building && m_building->IsWorking() && !IsMakingSoldier()) {
        // Reporting zero while idle is what frees a shared part: after blue's run, red can take it
        // over only once blue's ratio is back at 0.
        ShowCampColor(0);
        // With a price of 3 and 7 stones stored, two runs follow one another and 1 stone stays for
        // later.
        m_isMaking = ReduceStone(m_soldierPrice);
    }
}

bool MilitaryCamp::IsMakingSoldier() {
    if (!m_isMaking) {
        return false;
    }
    m_makeSoldierTimer += Time::Delta();
    // With a production time of 2 and frames of 0.5 the fill goes 0.25, 0.5, 0.75, 1, and the
    // fourth frame creates the soldiers. A long last frame can pass a value above 1.
    ShowCampColor(m_makeSoldierTimer / m_makeSoldierTime);
    if (m_makeSoldierTimer >= m_makeSoldierTime) {
        CreateSoldier();
        m_isMaking = false;
        // Time beyond the end of the run is discarded and not carried into the next one.
        m_makeSoldierTimer = 0;
    }
    return true;
}

void MilitaryCamp::ShowCampColor(float fill) {
    if (m_campColor.empty()) {
        // Serves a camp for which the model manager supplied no parts; while none are found, the
        // search repeats on each call.
        m_campColor = GetComponentsInChildren<CampColor>();
    }
    for (const Ref<CampColor>& color : m_campColor) {
        if (color) {
            color->SetColorRatio(m_soldierAlignment, fill);
        }
    }
}

void MilitaryCamp::CreateSoldier() {
    for (int i = 0; i < m_createCount; ++i) {
        SoldierController::Instance()->CreateSoldier(
            m_soldierAlignment, m_soliderType, m_birthPoint->Position(), m_birthPoint->Rotation());
    }
    // Sound and effect play once a run, however many soldiers it makes.
    m_audioSource->Play();
    if (m_birthPs) {
        m_birthPs->Play();
    }
}

}  // namespace dralm
