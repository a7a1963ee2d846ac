/*
 * Keeps the list of playing voices and times them by Time::Real, so IsPlaying answers the same
 * whether or not there is an output. Start adds a voice and hands it to the output under its
 * number. Update then renews loops, sends fresh settings and drops what has ended, while Stop
 * removes voices early and lets the output fade them.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

/// A sound is at its full volume up to this far away, and at half of it twice as far.
constexpr float FullVolumeDistance = 5;

bool Loops(const Mixer::Voice& voice) {
    return !voice.oneShot && voice.source && voice.source->Loop();
}

float VolumeOf(const Mixer::Voice& voice) {
    const AudioSource* source = voice.source.Get();
    return !source ? voice.volume : source->Mute() ? 0 : voice.volume * source->Volume();
}

}  // namespace

Mixer& Mixer::Current() {
    static PerRun<Mixer> mixer;
    return *mixer;
}

Mixer::Mixer() {
    Engine::At(Phase::Audio).Add(this, &Mixer::Update);
    Engine::PauseChanged().Add(this, &Mixer::OnPause);
}

bool Mixer::Open(AudioOutput::Kind kind) {
    // Lets go of the old output first; the assignment alone would open the new one while the old
    // still existed.
    m_output.reset();
    m_output = AudioOutput::Open(kind);
    for (const Voice& voice : m_voices) {
        // Other voices stay unheard on the new output but still run to their end in the list.
        if (m_output && Loops(voice)) {
            m_output->Start(voice.number, voice.clip, SettingOf(voice));
        }
    }
    return m_output != nullptr;
}

void Mixer::AddListener(AudioListener& listener) {
    // A listener added again moves to the end, because SettingOf takes the last one running.
    std::erase_if(m_listeners, [&](Ref<AudioListener> old) { return !old || old == &listener; });
    m_listeners.emplace_back(&listener);
}

void Mixer::Start(Voice voice) {
    if (!voice.clip || voice.clip->samples.empty()) {
        return;
    }
    if (voice.source && !voice.source->IgnoresEffectLevel()) {
        // Applied once, so a later change of the level leaves voices already started as they are.
        voice.volume *= effectLevel;
    }
    // Incremented before use, since the output needs numbers above 0.
    voice.number = ++m_lastNumber;
    voice.endsAt = Time::Real() + voice.clip->Length();
    m_voices.push_back(voice);
    if (m_output) {
        m_output->Start(voice.number, voice.clip, SettingOf(voice));
    }
    started.Raise(*voice.clip, VolumeOf(voice));
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(m_voices, [&](const Voice& voice) {
        const bool stops = voice.source == &source && (oneShotsToo || !voice.oneShot);
        if (stops && m_output) {
            m_output->FadeOut(voice.number);
        }
        return stops;
    });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(m_voices, [&](const Voice& voice) {
        return voice.source == &source && (Loops(voice) || Time::Real() < voice.endsAt);
    });
}

void Mixer::Update() {
    for (Voice& voice : m_voices) {
        if (const double late = Time::Real() - voice.endsAt; late >= 0 && Loops(voice)) {
            // Adds whole rounds, so the loop keeps its phase after a long frame. With a clip of 2
            // s that is 5 s late, floor(2.5) + 1 = 3 rounds move the end by 6 s, to 1 s from now.
            voice.endsAt += (std::floor(late / voice.clip->Length()) + 1) * voice.clip->Length();
        }
        if (m_output) {
            m_output->Adjust(voice.number, SettingOf(voice));
        }
    }
    // Must follow the renewal above, or loops would be dropped at the end of their round.
    std::erase_if(m_voices, [](const Voice& voice) { return Time::Real() >= voice.endsAt; });
    if (m_output) {
        m_output->Update();
    }
}

void Mixer::SetHeld(bool held) {
    m_held = held;
    OnPause(m_inBackground);
}

void Mixer::OnPause(bool paused) {
    m_inBackground = paused;
    if (m_output) {
        m_output->SetPaused(paused || m_held);
    }
}

AudioOutput::Setting Mixer::SettingOf(const Voice& voice) const {
    AudioOutput::Setting setting{.gain = VolumeOf(voice), .loop = Loops(voice)};
    const float blend = voice.source ? voice.source->SpatialBlend() : 1;
    if (blend == 0) {
        return setting;
    }
    setting.inWorld = true;
    const Ref<Camera> camera = Camera::Main();
    const Transform* ears = camera ? &camera->GetTransform() : nullptr;
    for (const Ref<AudioListener>& listener : m_listeners) {
        // No break here: the last running listener wins.
        if (listener && listener->IsRunning()) {
            ears = &listener->GetTransform();
        }
    }
    if (ears) {
        const Vec3 place = voice.source ? voice.source->GetTransform().Position() : voice.position;
        const Vec3 offset = place - ears->Position();
        // The lower bound avoids a division by zero and keeps the gain from rising nearby. At
        // distance 10 the factor is 5 / 10 = 0.5, or 0.75 with a blend of 0.5. A sound 1 to the
        // right pans by just 1 / 5 = 0.2.
        const float distance = std::max(glm::length(offset), FullVolumeDistance);
        const Vec3 right = camera ? camera->GetTransform().Right() : ears->Right();
        setting.gain *= Lerp(1.0f, FullVolumeDistance / distance, blend);
        setting.pan = glm::dot(offset, right) / distance * blend;
    }
    return setting;
}

}  // namespace dralm
