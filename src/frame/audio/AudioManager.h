#pragma once

#include "engine/audio/AudioSource.h"
#include "frame/root/Singleton.h"

namespace dralm {

/// Plays music and effects at the player's volumes, and keeps those and the two switches in the
/// preferences.
class AudioManager final : public MonoSingleton<AudioManager> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    void Describe(Fields& fields) override;

    // Each of these three is made when it is first needed.
    Ref<SceneObject> AudioSourceGo();
    Ref<AudioSource> BGMAudio();
    Ref<AudioSource> SoundEffectAudio();
    void SetBGMAudio(Ref<AudioSource> source) { m_BGMAudio = source; }

    /// Music that is switched off plays on in silence.
    bool BGMSwitch() { return !BGMAudio()->Mute(); }
    void SetBGMSwitch(bool on);
    /// Keeps new effects from starting; those that are playing go on.
    bool SoundEffectSwitch() const { return m_soundEffectSwitch; }
    void SetSoundEffectSwitch(bool on);

    const std::string& BGMFolderPath() const { return m_BGMFolderPath; }
    void SetBGMFolderPath(const std::string& folder);
    const std::string& SoundEffectPath() const { return m_SoundEffectPath; }
    void SetSoundEffectPath(const std::string& folder);

    // The player's three sliders, from 0 to 1.
    float VolumeRatio() const { return m_volumeRatio; }
    void SetVolumeRatio(float ratio);
    float BGMVolumeRatio() const { return m_BGMVolumeRatio; }
    void SetBGMVolumeRatio(float ratio);
    float SoundEffectVolumeRatio() const { return m_soundEffectVolumeRatio; }
    void SetSoundEffectVolumeRatio(float ratio);

    // What the sliders come to.
    float BGMVolume() { return BGMAudio()->Volume(); }
    void SetBGMVolume(float volume) { BGMAudio()->SetVolume(volume); }
    float SoundEffectVolume() const { return m_soundEffectVolume; }
    void SetSoundEffectVolume(float volume);

    /// A missing clip is logged and null.
    Clip LoadAudioClip(const std::string& audioName, const std::string& audioFolder) const;

    void PlayBGM(const std::string& audioName);
    void PlayBGM(const Clip& clip);
    void StopBGM();

    /// The delay is in game time; switch and volume are those of the moment the sound starts.
    void Play2DSoundEffect(const Clip& clip, float delay = 0);
    void Play2DSoundEffect(const std::string& audioName, float delay = 0);
    void Play3DSoundEffect(const Clip& clip, const Vec3& position);
    void Play3DSoundEffect(const std::string& audioName, const Vec3& position);
    /// On a new object of the active scene; empty when nothing plays.
    Ref<AudioSource> PlaySoundEffect(const Clip& clip);
    Ref<AudioSource> PlaySoundEffect(const std::string& audioName);

    /// Stores the ratios and the switches.
    void Destroy();

private:
    void OnAwaked() override;
    void ShareEffectLevel() const;
    Routine PlayLater(Clip clip, float delay);

    Ref<SceneObject> m_audioSourceGo;
    Ref<AudioSource> m_BGMAudio;
    Ref<AudioSource> m_soundEffectAudio;
    bool m_soundEffectSwitch = false;
    std::string m_BGMFolderPath;
    std::string m_SoundEffectPath;
    float m_volumeRatio = 0;
    float m_BGMVolumeRatio = 0;
    float m_soundEffectVolumeRatio = 0;
    float m_soundEffectVolume = 0;
};

}  // namespace dralm
