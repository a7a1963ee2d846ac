#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleShapes.h"
#include "engine/render/Renderer.h"

namespace dralm {

DRALM_ENUM(ParticleFacing, Camera, Ground, Velocity);

/// One emitter; an effect is an object with one of these and more on its children. docs/effects.md
/// explains the fields.
///
/// Whether it plays is a matter of the clock alone. The particles themselves are made when a frame
/// is drawn, so a run without a picture pays nothing for them.
class ParticleSystem final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    bool HasTriangles() const override { return IsPlaying() || !m_particles.empty(); }
    void AddTriangles(const View& view, DrawList& list) override;

    /// Starts from the beginning; particles that are under way live on. Nothing when hidden.
    void Play(bool withChildren = true);
    /// Emits no more; particles that are under way live on.
    void Stop(bool withChildren = true);
    /// Stops, and removes the particles at once.
    void Clear(bool withChildren = true);
    /// True while this emitter emits or its last particles may live.
    bool IsPlaying() const;

    /// The seconds of one round of emission. An effect's root gives the length of the whole effect.
    float Duration() const { return m_duration; }
    bool Loop() const { return m_loop; }
    /// Switched off, it finishes the round that it is in.
    void SetLoop(bool loop);

private:
    struct Particle {
        double birth = 0;
        float life = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        Vec3 origin;
        Vec3 velocity;
    };

    /// A particle as it is in this frame, in the world.
    struct Look {
        Vec3 position;
        Vec3 velocity;
        float size = 0;
        float angle = 0;
        Color color;
    };

    void OnActivate() override;
    void OnDeactivate() override;

    void ForEachEmitter(bool withChildren, void (ParticleSystem::*action)());
    void Begin();
    void End();
    void Reset();
    void CatchUp();
    void Emit(double birth, const Vec3& shift);
    Look LookOf(const Particle& particle) const;
    void AddPicture(const Look& look, const View& view, DrawList& list) const;
    void AddModel(const Look& look, const View& view, DrawList& list) const;

    float m_duration = 1;
    float m_delay = 0;
    bool m_loop = false;
    bool m_playOnShow = false;
    int m_burst = 0;
    float m_rate = 0;
    bool m_follow = false;
    Vec3 m_area;
    float m_ring = 0;
    Vec2 m_life{0.5f, 0.5f};
    Vec3 m_velocity;
    Vec2 m_speed;
    Vec2 m_elevation{-90, 90};
    float m_gravity = 0;
    float m_drag = 0;
    Vec2 m_size{1, 1};
    std::vector<float> m_sizes{1};
    std::vector<Color> m_colors{Color()};
    float m_spin = 0;
    float m_stretch = 1;
    ParticleShape m_shape = ParticleShape::Soft;
    ParticleFacing m_facing = ParticleFacing::Camera;
    bool m_additive = false;
    std::shared_ptr<Mesh> m_model;

    std::optional<double> m_start;  // in game time, the delay included
    double m_end = 0;               // of the emission
    double m_emittedUntil = 0;
    double m_lastDrawn = 0;
    Vec3 m_lastPosition;
    RandomSource m_random{Id()};
    std::vector<Particle> m_particles;
};

}  // namespace dralm
