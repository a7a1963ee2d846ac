#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dralm {

class UnitMono;

/// The area in which a skill does damage.
class SkillTrigger : public Component {
public:
    /// Each unit once, whatever its camp.
    virtual std::vector<Ref<UnitMono>> GetTargetsInRange() const = 0;
};

/// A capsule that runs from its object's position along its up axis.
class CapsuleSkillTrigger final : public SkillTrigger {
public:
    void Describe(Fields& fields) override;
    std::vector<Ref<UnitMono>> GetTargetsInRange() const override;

private:
    float m_height = 0;
    float m_radius = 0;
};

}  // namespace dralm
