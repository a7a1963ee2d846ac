#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace dralm {

/// Plays clips, flat or from where its object is. Hiding or disabling it stops them. Sounds run on
/// real time, whatever the time scale is, and take as long when nothing can be heard.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    /// For the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = Clamp01(volume); }
    /// A muted source plays on in silence.
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    /// From 0, flat, to 1, wholly placed in the world.
    float SpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend) { m_spatialBlend = Clamp01(blend); }
    /// See Audio::SetEffectLevel.
    bool IgnoresEffectLevel() const { return m_ignoresEffectLevel; }
    void SetIgnoresEffectLevel(bool ignores) { m_ignoresEffectLevel = ignores; }

    /// Starts the clip from its beginning; without one it only stops.
    void Play();
    /// Plays a clip once, over whatever else this source plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);
    void Stop();
    /// Whether anything that this source started has not ended yet.
    bool IsPlaying() const;

private:
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    bool m_playOnActivate = false;
    float m_volume = 1;
    bool m_mute = false;
    float m_spatialBlend = 0;
    bool m_ignoresEffectLevel = false;
};

/// The place from which positioned sounds are heard; the one shown last counts, and without any the
/// main camera. Left and right are always those of the screen when there is a main camera.
class AudioListener final : public Component {
private:
    void OnActivate() override;
};

}  // namespace dralm
