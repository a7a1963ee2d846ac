/*
 * Shakes a transform by giving damped springs a starting speed and stepping them in OnPhysicsStep.
 * Position and rotation are separate springs, each a single number along a fixed axis: doShake
 * splits a kick into axis and speed, and the step methods move the number and write it to the
 * local transform. The manager starts its whole list again from OnFrame once every shake in it is
 * at rest, until the requested number of passes has started.
 */
#include "frame/camera/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

constexpr float WeakestSpring = 0.001f;

Vec3 RandomDirection() {
    const auto draw = [] { return Random().Range(-1.0f, 1.0f); };
    return Normalized(Vec3{draw(), draw(), draw()});  // braces, so that they are drawn in order
}

Vec3 RandomlyScaled(const Vec3& kick, float minScale, float maxScale) {
    const auto sign = static_cast<float>(YurkCameraShake::randSign());
    return sign * kick * Random().Range(minScale, maxScale);
}

}  // namespace

DRALM_COMPONENT(YurkCameraShake);
DRALM_COMPONENT(CameraShakeManager);

void YurkCameraShake::Describe(Fields& fields) {
    fields("copyFromOther", copyFromOther);
    fields("posSpeed", posSpeed);
    fields("rotSpeed", rotSpeed);
    fields("Hooke", Hooke);
    fields("HookeRot", HookeRot);
    fields("posDamping", posDamping);
    fields("rotDamping", rotDamping);
    fields("shakeOnStart", shakeOnStart);
    fields("delay", delay);
}

// A spring constant left near 0 is derived from the kick: a posSpeed of length 100 gives a Hooke
// of 1000.
void YurkCameraShake::OnCreate() {
    if (Hooke < WeakestSpring) {
        Hooke = glm::length(posSpeed) * 10;
    }
    if (HookeRot < WeakestSpring) {
        HookeRot = glm::length(rotSpeed) * 0.5f;
    }
}

void YurkCameraShake::OnFirstRun() {
    if (copyFromOther) {
        CopyFrom(*copyFromOther);
    }
    // Stored after the copy, so that doRandomShake scales the copied kick. It scales these and not
    // posSpeed and rotSpeed, which it overwrites, so repeated calls do not compound.
    posSpeed0 = posSpeed;
    rotSpeed0 = rotSpeed;
    delay0 = delay;
}

void YurkCameraShake::CopyFrom(const YurkCameraShake& other) {
    posSpeed = other.posSpeed;
    rotSpeed = other.rotSpeed;
    Hooke = other.Hooke;
    HookeRot = other.HookeRot;
    posDamping = other.posDamping;
    rotDamping = other.rotDamping;
}

void YurkCameraShake::doShake() {
    curDelay = delay;
    axis = Normalized(posSpeed);
    axisRot = Normalized(rotSpeed);
    curPosSpeed = glm::length(posSpeed);
    curRotSpeed = glm::length(rotSpeed);
    curPos = 0;
    curRot = 0;
    posover = false;
    rotover = false;
}

void YurkCameraShake::doShake(const Vec3& _speed, float _hooke, const Vec3& _rotspeed,
                              float _hookerot) {
    posSpeed = _speed;
    Hooke = _hooke;
    rotSpeed = _rotspeed;
    HookeRot = _hookerot;
    doShake();
}

void YurkCameraShake::doRandomShake(float _speed, float _hooke, float _rotspeed, float _hookerot) {
    // Drawn in a statement of its own, because C++ leaves the order in which arguments are
    // evaluated open and the two directions could swap their draws.
    const Vec3 kick = RandomDirection() * _speed;
    doShake(kick, _hooke, RandomDirection() * _rotspeed, _hookerot);
}

void YurkCameraShake::doRandomShake(float minScale, float maxScale) {
    posSpeed = RandomlyScaled(posSpeed0, minScale, maxScale);
    rotSpeed = RandomlyScaled(rotSpeed0, minScale, maxScale);
    if (delay0 > 0) {
        delay = delay0 * Random().Range(minScale, maxScale);
    }
    doShake();
}

int YurkCameraShake::randSign() {
    return Random().Range(0, 2) == 0 ? -1 : 1;
}

void YurkCameraShake::OnPhysicsStep() {
    if (curDelay > 0) {
        curDelay -= Time::PhysicsStep;
    }
    // The step that uses up the delay already moves: with steps of 0.02 s, a delay of 0.05 s
    // starts the shake on the third.
    if (curDelay > 0) {
        return;
    }
    if (!posover) {
        StepPosition();
    }
    if (!rotover) {
        StepRotation();
    }
}

// The speed is updated before the position, and the position then uses the new speed, which keeps
// the spring stable. With steps of 0.02 s, a kick of 100, Hooke 1000 and damping 0.9, the first
// step shows 0 and leaves speed 90 and position 1.8; the second shows 1.8 and leaves 48.6 and
// 2.772.
void YurkCameraShake::StepPosition() {
    if (std::abs(curPos) < cminPos && std::abs(curPosSpeed) < cminPos) {
        GetTransform().SetLocalPosition({});
        curPos = 0;
        curPosSpeed = 0;
        posover = true;
        return;
    }
    GetTransform().SetLocalPosition(axis * curPos);
    curPosSpeed = posDamping * (curPosSpeed - Time::PhysicsStep * curPos * Hooke);
    curPos += Time::PhysicsStep * curPosSpeed;
}

void YurkCameraShake::StepRotation() {
    if (std::abs(curRotSpeed) < cminRot) {
        GetTransform().SetLocalRotation(Quat());
        curRot = 0;
        curRotSpeed = 0;
        rotover = true;
        return;
    }
    GetTransform().SetLocalEuler(axisRot * curRot);
    curRotSpeed = rotDamping * (curRotSpeed - Time::PhysicsStep * curRot * HookeRot);
    curRot += Time::PhysicsStep * curRotSpeed;
}

void CameraShakeManager::Describe(Fields& fields) {
    fields("m_shakes", m_shakes);
}

// The call below raises m_idx to 1, so a count of 3 leaves two passes to OnFrame, and a count of 0
// or 1 leaves none.
void CameraShakeManager::doShake(int count) {
    m_count = count;
    m_idx = 0;
    doShake();
}

void CameraShakeManager::doShake() {
    ++m_idx;
    for (const Ref<YurkCameraShake>& shake : m_shakes) {
        shake->doShake();
    }
}

bool CameraShakeManager::isAllDone() const {
    return std::ranges::all_of(m_shakes,
                               [](Ref<YurkCameraShake> shake) { return shake->isDone(); });
}

void CameraShakeManager::OnFrame() {
    if (m_idx < m_count && isAllDone()) {
        doShake();
    }
}

}  // namespace dralm
