#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace dralm {

/// Hears when an object's pose or layer changes, at least once between two readings of its world
/// pose. It may only take note.
class MoveWatcher {
public:
    virtual void OnMoved() = 0;

protected:
    ~MoveWatcher() = default;
};

/// The pose of a scene object relative to its parent. World values are worked out on demand.
class Transform final : public Component {
public:
    void Describe(Fields& fields) override;

    const Vec3& LocalPosition() const { return m_localPosition; }
    const Quat& LocalRotation() const { return m_localRotation; }
    const Vec3& LocalScale() const { return m_localScale; }
    Vec3 LocalEuler() const { return ToEuler(m_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales up to the root; exact unless a rotated parent is stretched.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void SetWorldScale(const Vec3& scale);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    /// A zero direction changes nothing.
    void SetForward(const Vec3& direction, const Vec3& up = Axis::Up);
    void LookAt(const Vec3& point, const Vec3& up = Axis::Up) {
        SetForward(point - Position(), up);
    }

    const Mat4& WorldMatrix() const {
        if (m_stale) {
            Refresh();
        }
        return m_worldMatrix;
    }
    Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(const Vec3& worldPoint) const;

    /// Differs from its last value whenever the world pose may have changed.
    std::uint32_t Version() const;

    void AddWatcher(MoveWatcher& watcher) { m_watchers.push_back(&watcher); }
    void RemoveWatcher(MoveWatcher& watcher) { std::erase(m_watchers, &watcher); }

    Ref<Transform> Parent() const { return ParentOrNull(); }

private:
    friend class SceneObject;

    Transform* ParentOrNull() const;
    void Invalidate();
    void Refresh() const;

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1, 1, 1};
    std::vector<MoveWatcher*> m_watchers;

    mutable Mat4 m_worldMatrix;
    mutable Quat m_worldRotation;
    mutable std::uint32_t m_version = 0;
    mutable bool m_stale = true;           // then so are all transforms below
    mutable bool m_hasFreshChild = false;  // or else a move need not visit the children
};

}  // namespace dralm
