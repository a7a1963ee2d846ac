#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dralm {

class Button;
class MoveAgent;

/// Two buttons for trying out the walkers: one makes a handful, the other sends all of them on.
class FindPathDemo final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstRun() override;

    void CreatePeople();
    void ChangeDestination();

    Ref<Button> m_createPeople;
    Ref<Button> m_changeDestination;
    int m_createPeopleCount = 5;
    Ref<MoveAgent> m_peoplePrefab;
    Ref<Transform> m_birthPoint;
    std::vector<Ref<MoveAgent>> m_people;
};

}  // namespace dralm
