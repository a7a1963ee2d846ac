#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Keeps an object of a canvas over a point of the world, as the main camera sees it.
class WorldLabel final : public Component {
public:
    void Describe(Fields& fields) override { fields("m_point", m_point); }

private:
    void OnCreate() override;
    void Follow();

    Ref<Transform> m_point;
};

}  // namespace dralm
