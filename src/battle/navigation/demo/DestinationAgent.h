// Places to stand around a building, each of which holds one walker.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace dralm {

class MoveAgent;

struct DestinationData {
    /// An empty walker frees the point.
    void SetVistor(Ref<MoveAgent> walker);
    float GetDistanceFrom(const Vec3& position) const {
        return glm::distance(position, m_position);
    }

    bool m_hasVistor = false;
    Vec3 m_position;
    Ref<MoveAgent> m_moveAgent;
};

/// Shared, because a walker may hold on to a point that its owner has replaced.
using Destination = std::shared_ptr<DestinationData>;

class DestinationAgent : public Component {
public:
    /// Lays the points out anew around the object.
    virtual void UpdateShape() = 0;
    void SetPoints(const std::vector<Vec3>& positions);
    int DestinationCount() const { return static_cast<int>(m_destinationDatas.size()); }

    bool HasFreePoint() const { return GetFreeDestination() != nullptr; }
    Destination GetFreeDestination() const;
    /// The nearest free point; the first of equals.
    Destination GetNearestDestination(const Vec3& position) const;

    /// Takes the whole building out of use.
    void RemoveDestination();

protected:
    void OnFirstRun() override;

private:
    std::vector<Destination> m_destinationDatas;
};

class DestinationAgent_Circle final : public DestinationAgent {
public:
    void Describe(Fields& fields) override;
    void UpdateShape() override;

private:
    float m_radius = 2;
    float m_delta = 0.1f;  // radians from point to point
};

class DestinationAgent_Rect final : public DestinationAgent {
public:
    void Describe(Fields& fields) override;
    void UpdateShape() override;

private:
    Vec2 m_size;
    float m_delta = 0.1f;  // from point to point
};

}  // namespace dralm
