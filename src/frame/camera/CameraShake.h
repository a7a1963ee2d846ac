#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// A damped spring that swings its object about its parent's origin after a kick. It belongs on a
/// node of its own, between whatever places the camera and the camera.
class YurkCameraShake final : public Component {
public:
    static constexpr float cminPos = 0.001f;
    static constexpr float cminRot = 0.001f;

    void Describe(Fields& fields) override;

    /// Everything but the delay.
    void CopyFrom(const YurkCameraShake& other);

    void doShake();
    void doShake(const Vec3& _speed, float _hooke, const Vec3& _rotspeed, float _hookerot);
    /// In random directions.
    void doRandomShake(float _speed, float _hooke, float _rotspeed, float _hookerot);
    /// Along the directions that it started with, either way, and scaled.
    void doRandomShake(float minScale, float maxScale);
    static int randSign();

    bool isDone() const { return posover && rotover; }

    Ref<YurkCameraShake> copyFromOther;
    Vec3 posSpeed{0, 100, 0};
    Vec3 rotSpeed;    // degrees a second
    float Hooke = 0;  // the spring constants; left at 0 they follow from the kick
    float HookeRot = 0;
    float posDamping = 0.9f;
    float rotDamping = 0.9f;
    bool shakeOnStart = false;  // a note for whoever builds the scene; it starts nothing
    float delay = 0;

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnPhysicsStep() override;
    void StepPosition();
    void StepRotation();

    Vec3 posSpeed0;
    Vec3 rotSpeed0;
    float delay0 = 0;
    bool posover = true;
    bool rotover = true;
    Vec3 axis;
    Vec3 axisRot;
    float curPos = 0;
    float curRot = 0;
    float curPosSpeed = 0;
    float curRotSpeed = 0;
    float curDelay = 0;
};

/// Kicks several shakes together, pass after pass.
class CameraShakeManager final : public Component {
public:
    void Describe(Fields& fields) override;

    void AddCameraShake(Ref<YurkCameraShake> shake) { m_shakes.push_back(shake); }
    /// The first pass starts whatever the count is.
    void doShake(int count);
    void doShake();
    bool isAllDone() const;

private:
    void OnFrame() override;

    int m_count = 0;
    int m_idx = 0;  // passes started
    std::vector<Ref<YurkCameraShake>> m_shakes;
};

}  // namespace dralm
