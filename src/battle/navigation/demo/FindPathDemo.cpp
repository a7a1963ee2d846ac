/*
 * Wires two buttons to a crowd of walkers that grows with each press of the first and is not
 * thinned out here. Both handlers end in the walkers' own FindFreeDestination, so this class picks
 * no points itself.
 */
#include "battle/navigation/demo/FindPathDemo.h"

#include "battle/navigation/demo/MoveAgent.h"
#include "engine/canvas/Button.h"
#include "engine/core/Format.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(FindPathDemo);

void FindPathDemo::Describe(Fields& fields) {
    fields("m_createPeople", m_createPeople);
    fields("m_changeDestination", m_changeDestination);
    fields("m_createPeopleCount", m_createPeopleCount);
    fields("m_peoplePrefab", m_peoplePrefab);
    fields("m_birthPoint", m_birthPoint);
}

void FindPathDemo::OnFirstRun() {
    m_createPeople->onClick.Add(this, &FindPathDemo::CreatePeople);
    m_changeDestination->onClick.Add(this, &FindPathDemo::ChangeDestination);
}

void FindPathDemo::CreatePeople() {
    for (int i = 0; i < m_createPeopleCount; ++i) {
        const Ref<MoveAgent> walker =
            Instantiate(m_peoplePrefab, m_birthPoint->Position(), m_birthPoint->Rotation());
        m_people.push_back(walker);
        // The size is read after the push, so names count from 1 and run on: with five per press,
        // the second press names 6 to 10.
        walker->Object().SetName(ToText(m_people.size()));
        walker->FindFreeDestination();
    }
}

void FindPathDemo::ChangeDestination() {
    for (const Ref<MoveAgent>& walker : m_people) {
        walker->FindFreeDestination();
    }
}

}  // namespace dralm
