/*
 * Passes what a source asks on to the current Mixer, which holds the playing voices; the component
 * itself keeps just its settings. The mixer reads volume, mute, loop and blend from it while a
 * voice plays.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace dralm {

DRALM_COMPONENT(AudioSource);
DRALM_COMPONENT(AudioListener);

void AudioSource::Describe(Fields& fields) {
    fields("clip", m_clip);
    fields("loop", m_loop);
    fields("playOnActivate", m_playOnActivate);
    fields("volume", m_volume);
    fields("mute", m_mute);
    fields("spatialBlend", m_spatialBlend);
    fields("ignoresEffectLevel", m_ignoresEffectLevel);
}

void AudioSource::Play() {
    // Passing false spares the one-shots. This comes before the IsRunning check, so Play on a
    // source that isn't running still ends its earlier clip.
    Mixer::Current().Stop(*this, false);
    if (IsRunning()) {
        Mixer::Current().Start({.clip = m_clip, .source = this, .oneShot = false});
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (IsRunning()) {
        Mixer::Current().Start({.clip = clip, .source = this, .volume = Clamp01(volume)});
    }
}

void AudioSource::Stop() {
    Mixer::Current().Stop(*this, true);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Current().IsPlaying(*this);
}

void AudioSource::OnActivate() {
    if (m_playOnActivate) {
        Play();
    }
}

void AudioListener::OnActivate() {
    Mixer::Current().AddListener(*this);
}

}  // namespace dralm
