#pragma once

#include "engine/scene/Transform.h"

namespace dralm {

/// The points of a unit's model that bars, projectiles and carried stones attach to.
class Node : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Transform> m_top;
    Ref<Transform> m_hit;
    Ref<Transform> m_back;
};

}  // namespace dralm
