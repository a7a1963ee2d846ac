/*
 * Emits particles and turns them into blended triangles, but does its work only when drawn. Begin,
 * End and Reset merely move the times between which births fall; AddTriangles then calls CatchUp,
 * which makes the births that are due and drops the dead. A particle keeps its values from birth,
 * and LookOf derives its present state from its age alone, so frames that were not drawn cost no
 * accuracy.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();

/// The keys are spread evenly from 0 to 1.
template <class T> T Sample(const std::vector<T>& keys, float share) {
    // With three keys a share of 0.75 gives place 1.5, halfway between the last two. At a share of
    // 1 the following key is capped to the last one. The list must not be empty.
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)],
                place - static_cast<float>(before));
}

}  // namespace

DRALM_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    fields("duration", m_duration);
    fields("delay", m_delay);
    fields("loop", m_loop);
    fields("playOnShow", m_playOnShow);
    fields("burst", m_burst);
    fields("rate", m_rate);
    fields("follow", m_follow);
    fields("area", m_area);
    fields("ring", m_ring);
    fields("life", m_life);
    fields("velocity", m_velocity);
    fields("speed", m_speed);
    fields("elevation", m_elevation);
    fields("gravity", m_gravity);
    fields("drag", m_drag);
    fields("size", m_size);
    fields("sizes", m_sizes);
    fields("colors", m_colors);
    fields("spin", m_spin);
    fields("stretch", m_stretch);
    fields("shape", m_shape);
    fields("facing", m_facing);
    fields("additive", m_additive);
    fields("model", m_model);
}

void ParticleSystem::Validate() {
    // Later code divides by the duration and by each particle's life, takes y as the longest life
    // and samples both lists, so none of this may slip through.
    if (m_duration <= 0 || m_life.x <= 0 || m_life.y < m_life.x) {
        throw std::runtime_error("duration and life must be above 0, the shorter life first");
    }
    if (m_sizes.empty() || m_colors.empty()) {
        throw std::runtime_error("sizes and colors need at least one entry");
    }
}

void ParticleSystem::OnActivate() {
    Renderer::OnActivate();
    if (m_playOnShow) {
        Begin();
    }
}

void ParticleSystem::OnDeactivate() {
    Renderer::OnDeactivate();
    Reset();
}

void ParticleSystem::Play(bool withChildren) {
    ForEachEmitter(withChildren, &ParticleSystem::Begin);
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachEmitter(withChildren, &ParticleSystem::End);
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachEmitter(withChildren, &ParticleSystem::Reset);
}

bool ParticleSystem::IsPlaying() const {
    // Stays true for the longest life after the last birth, so particles still in the air count as
    // playing. A delay that has not run out counts too.
    return m_start && Time::Now() < m_end + m_life.y;
}

void ParticleSystem::SetLoop(bool loop) {
    // Turning the loop on does not revive an emitter that has already ended.
    if (std::exchange(m_loop, loop) == loop || !m_start || Time::Now() >= m_end) {
        return;
    }
    const double rounds = std::floor(std::max(Time::Now() - *m_start, 0.0) / m_duration);
    // Without the loop the current round is still finished. Started at 10 with a duration of 2, at
    // 15 two rounds are over and the end becomes 10 + 3 * 2 = 16.
    m_end = loop ? Forever : *m_start + (rounds + 1) * m_duration;
}

void ParticleSystem::ForEachEmitter(bool withChildren, void (ParticleSystem::*action)()) {
    if (!withChildren || Object().ChildCount() == 0) {
        (this->*action)();
        return;
    }
    for (const Ref<ParticleSystem>& emitter : GetComponentsInChildren<ParticleSystem>()) {
        (emitter.Get()->*action)();
    }
}

void ParticleSystem::Begin() {
    // A call on a hidden object is dropped, not kept for later.
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    m_start = Time::Now() + m_delay;
    m_end = m_loop ? Forever : *m_start + m_duration;
    // Marks that nothing has been emitted since this start, so CatchUp accepts a birth at the very
    // start and does not spread births along an earlier path. Particles from before live on.
    m_emittedUntil = -Forever;
}

void ParticleSystem::End() {
    // Only ever brings the end forward. Living particles play out, and births due before now are
    // still made at the next drawing.
    m_end = std::min(m_end, Time::Now());
}

void ParticleSystem::Reset() {
    m_start.reset();
    m_particles.clear();
}

/// Makes the particles that were due since the last drawn frame and are still alive.
void ParticleSystem::CatchUp() {
    const double now = Time::Now();
    const Vec3 position = GetTransform().Position();
    // A second view in the same frame finds no time passed: no birth is newer than the last
    // catch-up, and the division by the time between frames is avoided.
    const bool wasMoving = m_emittedUntil != -Forever && now > m_lastDrawn;
    // Anything born more than the longest life ago is dead by now, which bounds the work after a
    // long time unseen.
    const double from = std::max(m_emittedUntil, now - m_life.y);
    const double to = std::min(now, m_end);
    const auto emitEvery = [&](double interval, int count) {
        // Rounding down may give a step that was already done, which the check on birth below
        // rejects. With a start of 0, an interval of 0.5 and from at 1.2, it begins at 1.0, skips
        // that and emits at 1.5.
        const double first = std::max(std::floor((from - *m_start) / interval), 0.0);
        for (double step = first; *m_start + step * interval <= to; ++step) {
            const double birth = *m_start + step * interval;
            // The share of the way back to the last drawn position. If the last frame was 0.1
            // seconds ago, a birth 0.025 seconds ago is placed a quarter of the way back, so a
            // fast emitter leaves an even trail and not clumps.
            const double behind = wasMoving ? (now - birth) / (now - m_lastDrawn) : 0;
            // A birth exactly at the end is left out, so a single round makes one burst at its
            // start and no second one when it closes.
            for (int i = 0; i < count && birth > from && birth < m_end; ++i) {
                Emit(birth, (m_lastPosition - position) * Clamp01(static_cast<float>(behind)));
            }
        }
    };
    if (m_start) {
        emitEvery(m_duration, m_burst);
        if (m_rate > 0) {
            emitEvery(1.0 / m_rate, 1);
        }
    }
    m_emittedUntil = now;
    m_lastDrawn = now;
    m_lastPosition = position;
    // Comes after the emitting, because a late birth may have drawn a short life and be over
    // already.
    std::erase_if(m_particles, [&](const Particle& each) { return now - each.birth >= each.life; });
}

void ParticleSystem::Emit(double birth, const Vec3& shift) {
    const auto between = [&](const Vec2& range) { return m_random.Range(range.x, range.y); };
    const Quat heading = FromAngleAxis(m_random.Range(0.0f, 360.0f), Axis::Up);
    // The elevation is negated because a positive turn about x tips forward down. 0 is level and
    // 90 straight up.
    const Vec3 direction = heading * FromEuler({-between(m_elevation), 0, 0}) * Axis::Forward;

    Particle particle;
    particle.birth = birth;
    particle.life = between(m_life);
    particle.size = between(m_size);
    particle.spin = between({-m_spin, m_spin});
    particle.angle = m_spin == 0 ? 0 : between({0, 360});
    // The ring uses the same heading as the direction, so particles with a positive speed leave it
    // outwards.
    particle.origin = m_random.InsideUnitSphere() * m_area + heading * Axis::Forward * m_ring;
    particle.velocity = m_velocity + direction * between(m_speed);
    // A particle that does not follow is fixed in the world at birth, and later moves of the
    // object leave it alone. One that follows stays in local space, where LookOf transforms it
    // each time and the shift has no use.
    if (!m_follow) {
        const Mat4& world = GetTransform().WorldMatrix();
        particle.origin = Vec3(world * Vec4(particle.origin, 1)) + shift;
        particle.velocity = world * Vec4(particle.velocity, 0);
    }
    m_particles.push_back(particle);
}

ParticleSystem::Look ParticleSystem::LookOf(const Particle& particle) const {
    const Mat4& world = GetTransform().WorldMatrix();
    const float scale = glm::length(Vec3(world[1]));
    const auto age = static_cast<float>(Time::Now() - particle.birth);
    // Drag makes the speed decay exponentially, and the way covered is its integral, (1 - slowed)
    // / drag. With a drag of 2, one second covers about 0.43 of the velocity. Without drag that
    // would be 0 / 0, so the age is used directly.
    const float slowed = std::exp(-m_drag * age);

    Look look;
    look.position =
        particle.origin + particle.velocity * (m_drag > 0 ? (1 - slowed) / m_drag : age);
    look.velocity = particle.velocity * slowed;
    if (m_follow) {
        look.position = world * Vec4(look.position, 1);
        look.velocity = world * Vec4(look.velocity, 0);
    }
    // Applied after the change to world space, so the fall is straight down however the object is
    // turned. Drag does not slow it.
    look.position.y -= m_gravity * scale * age * age / 2;
    look.velocity.y -= m_gravity * scale * age;
    look.size = particle.size * scale * Sample(m_sizes, age / particle.life);
    look.angle = particle.angle + particle.spin * age;
    look.color = Sample(m_colors, age / particle.life);
    return look;
}

void ParticleSystem::AddTriangles(const View& view, DrawList& list) {
    CatchUp();
    std::vector<Look> looks;
    for (const Particle& particle : m_particles) {
        const Look look = LookOf(particle);
        // Wider than a picture's farthest corner, as a model's vertices may lie more than half a
        // unit from its centre.
        const Vec3 reach(look.size * std::max(m_stretch, 1.0f) * 2);
        if (view.MaySee({look.position - reach, look.position + reach})) {
            looks.push_back(look);
        }
    }
    // Farthest first along the view, since triangles blend in the order of adding.
    std::ranges::sort(looks, std::greater(),
                      [&](const Look& look) { return glm::dot(look.position, view.forward); });
    for (const Look& look : looks) {
        if (m_model) {
            AddModel(look, view, list);
        } else {
            AddPicture(look, view, list);
        }
    }
}

void ParticleSystem::AddPicture(const Look& look, const View& view, DrawList& list) const {
    const bool flat = m_facing == ParticleFacing::Ground;
    const Vec3 normal = flat ? Axis::Up : view.forward;
    // Taking out the part of the velocity along the normal leaves its direction within the
    // picture's plane, so a stretched spark lies along its visible path.
    const Vec3 along = m_facing == ParticleFacing::Velocity
                           ? Normalized(look.velocity - normal * glm::dot(look.velocity, normal))
                           : FromAngleAxis(look.angle, normal) * (flat ? Axis::Forward : view.up);
    const Vec3 up = along * (look.size * m_stretch / 2);
    const Vec3 side = glm::cross(along, normal) * (look.size / 2);
    const Vec4 region = ParticleShapes::Region(m_shape);
    const Color32 color = look.color;
    list.AddQuad({.texture = &ParticleShapes::Sheet(), .additive = m_additive},
                 {look.position - side + up, {region.x, region.y}, color},
                 {look.position + side + up, {region.z, region.y}, color},
                 {look.position + side - up, {region.z, region.w}, color},
                 {look.position - side - up, {region.x, region.w}, color});
}

/// Blended triangles write no depth, so those that face away are left out here.
void ParticleSystem::AddModel(const Look& look, const View& view, DrawList& list) const {
    // For velocity the extra 90 degrees lay the model's y axis, the one that is stretched, along
    // the flight. Otherwise it tumbles, turning about y at 0.7 of the rate about x.
    const Quat rotation = m_facing == ParticleFacing::Ground ? FromEuler({0, look.angle, 0})
                          : m_facing == ParticleFacing::Velocity
                              ? LookRotation(look.velocity) * FromEuler({90, 0, 0})
                              : FromEuler({look.angle, look.angle * 0.7f, 0});
    const Vec3 scale = Vec3(1, m_stretch, 1) * look.size;
    // With one white point of the sheet for all corners, models share the pictures' style and can
    // share their batches.
    const Vec2 solid = ParticleShapes::Solid();
    std::vector<DrawVertex> corners;
    corners.reserve(m_model->vertices.size());
    for (const MeshVertex& vertex : m_model->vertices) {
        const Vec3 normal = Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]) / 127.0f;
        // A glow of 255 replaces the light by plain white, which leaves the vertex colour as it
        // is.
        const Vec3 lit = Vec3(vertex.color[0], vertex.color[1], vertex.color[2]) / 255.0f *
                         Lerp(view.light.On(rotation * normal), Vec3(1), vertex.glow / 255.0f);
        corners.push_back({look.position + rotation * (vertex.position * scale), solid,
                           look.color * Color{lit.x, lit.y, lit.z}});
    }
    std::vector<DrawVertex> triangles;
    const std::vector<std::uint16_t>& indices = m_model->indices;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const DrawVertex& a = corners[indices[i]];
        const DrawVertex& b = corners[indices[i + 1]];
        const DrawVertex& c = corners[indices[i + 2]];
        const Vec3 outwards = glm::cross(b.position - a.position, c.position - a.position);
        // Tested from the eye's position, not the view's direction, so the choice also holds for
        // triangles off to the side in perspective. Those seen edge on drop out.
        if (glm::dot(outwards, view.position - a.position) > 0) {
            triangles.insert(triangles.end(), {a, b, c});
        }
    }
    list.AddTriangles({.texture = &ParticleShapes::Sheet(), .additive = m_additive}, triangles);
}

}  // namespace dralm
