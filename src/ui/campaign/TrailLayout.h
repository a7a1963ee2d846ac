#pragma once

#include <vector>

#include "engine/canvas/Layouts.h"

namespace dralm {

/// Sets its children on the stops of a trail, measured from the middle of its top edge. When the
/// stops run out, the same trail begins again a `step` further on.
class TrailLayout final : public LayoutRule {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void Measure() override {}
    void Arrange() override;

private:
    std::vector<Vec2> m_stops;
    Vec2 m_step;
};

}  // namespace dralm
