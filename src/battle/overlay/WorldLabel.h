#pragma once

#include "engine/canvas/Area.h"
#include "engine/scene/Component.h"

namespace dralm {

/// Keeps an object of a canvas over a point of the world, as the main camera sees it. It hides
/// while any of it would be cut by an edge of the screen, and it can keep clear of a band along the
/// screen's top, where the battle's displays are: it hides while any of it would reach into that.
class WorldLabel final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("m_point", m_point);
        fields("m_clearOfTop", m_clearOfTop);
    }

private:
    void OnCreate() override;
    void Follow();

    /// The pixels that the object and its children cover.
    Area Covered() const;

    Ref<Transform> m_point;
    float m_clearOfTop = 0;  // in canvas units
};

}  // namespace dralm
