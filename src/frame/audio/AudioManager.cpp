/*
 * Plays music on one looping source and sound effects on a shared source, at a point in space, or
 * on a source of their own. Volumes are a master ratio times a ratio for music or effects, each
 * clamped to 0..1; setters apply a change and store it in Preferences, from which OnAwaked
 * restores it. Overloads that take a name load the clip from the matching folder and pass it to
 * the overload that takes a clip.
 */
#include "frame/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "frame/log/Debugger.h"
#include "frame/resources/ResLoader.h"

namespace dralm {
namespace {

constexpr const char* VolumeKey = "VolumeRatio";
constexpr const char* MusicVolumeKey = "BGMVolumeRatio";
constexpr const char* EffectVolumeKey = "SoundEffectVolumeRatio";
constexpr const char* MusicSwitchKey = "BGMSwitch";
constexpr const char* EffectSwitchKey = "SoundEffectSwitch";

std::string NormalizeFolder(const std::string& text) {
    std::string folder(Trim(text));
    // LoadAudioClip puts in the separator itself, so trailing ones are cut. The double backslash
    // has to be tried first: with the single one first, a folder ending in two would keep one of
    // them.
    for (const std::string_view ending : {"\\\\", "\\"}) {
        if (folder.ends_with(ending)) {
            folder = Trim(folder.substr(0, folder.size() - ending.size()));
        }
    }
    return folder;
}

/// The manager works out the volume of its own sources.
Ref<AudioSource> MakeSource(const std::string& name, Ref<SceneObject> parent) {
    const Ref<AudioSource> source = SceneObject::Create(name, parent)->AddComponent<AudioSource>();
    source->SetIgnoresEffectLevel(true);
    return source;
}

}  // namespace

DRALM_COMPONENT(AudioManager);

void AudioManager::Describe(Fields& fields) {
    fields("m_audioSourceGo", m_audioSourceGo);
    fields("m_BGMAudio", m_BGMAudio);
}

// Each setter also writes its value back, but only under its own key, so the keys still to be read
// are untouched. Without stored values all ratios are 1 and both switches are on.
void AudioManager::OnAwaked() {
    SetBGMFolderPath("Audios/BGM");
    SetSoundEffectPath("Audios/Sounds");
    SetVolumeRatio(Preferences::GetFloat(VolumeKey, 1));
    SetBGMVolumeRatio(Preferences::GetFloat(MusicVolumeKey, 1));
    SetSoundEffectVolumeRatio(Preferences::GetFloat(EffectVolumeKey, 1));
    SetBGMSwitch(Preferences::GetInt(MusicSwitchKey, 1) == 1);
    SetSoundEffectSwitch(Preferences::GetInt(EffectSwitchKey, 1) == 1);
}

void AudioManager::Destroy() {
    Preferences::SetFloat(VolumeKey, m_volumeRatio);
    Preferences::SetFloat(MusicVolumeKey, m_BGMVolumeRatio);
    Preferences::SetFloat(EffectVolumeKey, m_soundEffectVolumeRatio);
    Preferences::SetInt(MusicSwitchKey, BGMSwitch());
    Preferences::SetInt(EffectSwitchKey, m_soundEffectSwitch);
}

Ref<SceneObject> AudioManager::AudioSourceGo() {
    // Made on first use, and made again if the reference has become empty. Being a child of this
    // object, it shares its fate.
    if (!m_audioSourceGo) {
        m_audioSourceGo = SceneObject::Create("AudioSources", &Object());
    }
    return m_audioSourceGo;
}

Ref<AudioSource> AudioManager::BGMAudio() {
    if (!m_BGMAudio) {
        m_BGMAudio = MakeSource("BGM Audio", AudioSourceGo());
        m_BGMAudio->SetLoop(true);
    }
    return m_BGMAudio;
}

Ref<AudioSource> AudioManager::SoundEffectAudio() {
    if (!m_soundEffectAudio) {
        m_soundEffectAudio = MakeSource("SoundEffect Audio", AudioSourceGo());
    }
    return m_soundEffectAudio;
}

void AudioManager::SetBGMSwitch(bool on) {
    // Muted, not stopped, so switching the music back on does not need another Play().
    BGMAudio()->SetMute(!on);
    Preferences::SetInt(MusicSwitchKey, on);
}

void AudioManager::SetSoundEffectSwitch(bool on) {
    // Must be set before ShareEffectLevel, which reads it.
    m_soundEffectSwitch = on;
    Preferences::SetInt(EffectSwitchKey, on);
    ShareEffectLevel();
}

void AudioManager::SetSoundEffectVolume(float volume) {
    // This is the finished product of master and effect ratio; the manager's own effects are
    // played with it directly.
    m_soundEffectVolume = Clamp01(volume);
    ShareEffectLevel();
}

/// Footsteps, camps and skills have sources of their own, and must obey the player too.
void AudioManager::ShareEffectLevel() const {
    Audio::SetEffectLevel(m_soundEffectSwitch ? m_soundEffectVolume : 0);
}

void AudioManager::SetBGMFolderPath(const std::string& folder) {
    m_BGMFolderPath = NormalizeFolder(folder);
}

void AudioManager::SetSoundEffectPath(const std::string& folder) {
    m_SoundEffectPath = NormalizeFolder(folder);
}

void AudioManager::SetVolumeRatio(float ratio) {
    // The clamped ratio is stored before the products are formed. A master of 0.5 with music at
    // 0.8 and effects at 0.6 gives volumes of 0.4 and 0.3, while the two ratios themselves stay as
    // they were.
    m_volumeRatio = Clamp01(ratio);
    SetBGMVolume(m_volumeRatio * m_BGMVolumeRatio);
    SetSoundEffectVolume(m_volumeRatio * m_soundEffectVolumeRatio);
    Preferences::SetFloat(VolumeKey, m_volumeRatio);
}

void AudioManager::SetBGMVolumeRatio(float ratio) {
    m_BGMVolumeRatio = Clamp01(ratio);
    SetBGMVolume(m_volumeRatio * m_BGMVolumeRatio);
    Preferences::SetFloat(MusicVolumeKey, m_BGMVolumeRatio);
}

void AudioManager::SetSoundEffectVolumeRatio(float ratio) {
    m_soundEffectVolumeRatio = Clamp01(ratio);
    SetSoundEffectVolume(m_volumeRatio * m_soundEffectVolumeRatio);
    Preferences::SetFloat(EffectVolumeKey, m_soundEffectVolumeRatio);
}

// With folder Audios/Sounds and name Click the loader is asked for Audios/Sounds\Click; with an
// empty folder, for the name alone. A clip that is not found is logged and returned as null, so
// callers have to allow for that.
AudioManager::Clip AudioManager::LoadAudioClip(const std::string& audioName,
                                               const std::string& audioFolder) const {
    Clip clip = ResLoader::Load<AudioClip>(
        audioFolder.empty() ? audioName : Format("{0}\\{1}", audioFolder, audioName));
    if (!clip) {
        Debugger::LogError("[pruv] AudioManager.LoadAudioClip() AudioClip Is Not Exist! "
                           "AudioName: {0}   Folder: {1}",
                           audioName, audioFolder);
    }
    return clip;
}

void AudioManager::PlayBGM(const std::string& audioName) {
    PlayBGM(LoadAudioClip(audioName, m_BGMFolderPath));
}

void AudioManager::PlayBGM(const Clip& clip) {
    // A null clip from a failed load is set as well and so replaces the former music.
    BGMAudio()->SetClip(clip);
    BGMAudio()->SetLoop(true);
    BGMAudio()->Play();
}

void AudioManager::StopBGM() {
    BGMAudio()->Stop();
}

void AudioManager::Play2DSoundEffect(const Clip& clip, float delay) {
    // A delayed effect comes back here without a delay once the wait is over, so the switch and
    // the volume that count are those at the time of playing, not of the request.
    if (delay > 0) {
        StartRoutine(PlayLater(clip, delay));
    } else if (clip && m_soundEffectSwitch) {
        SoundEffectAudio()->PlayOneShot(clip, m_soundEffectVolume);
    }
}

void AudioManager::Play2DSoundEffect(const std::string& audioName, float delay) {
    // The clip is loaded at once, even when it is to be played later.
    Play2DSoundEffect(LoadAudioClip(audioName, m_SoundEffectPath), delay);
}

// Takes the clip by value: the coroutine outlives the call that started it, and a reference could
// dangle after the wait.
Routine AudioManager::PlayLater(Clip clip, float delay) {
    co_await WaitSeconds(delay);
    Play2DSoundEffect(clip);
}

void AudioManager::Play3DSoundEffect(const Clip& clip, const Vec3& position) {
    if (clip && m_soundEffectSwitch) {
        Audio::PlayAt(clip, position, m_soundEffectVolume);
    }
}

void AudioManager::Play3DSoundEffect(const std::string& audioName, const Vec3& position) {
    Play3DSoundEffect(LoadAudioClip(audioName, m_SoundEffectPath), position);
}

// Gives the effect an object of its own, named after the clip and without a parent, and returns
// the source so that the caller can control it. The result is empty when the clip is null or
// effects are switched off, so it must be checked before use.
Ref<AudioSource> AudioManager::PlaySoundEffect(const Clip& clip) {
    if (!clip || !m_soundEffectSwitch) {
        return {};
    }
    const Ref<AudioSource> source = MakeSource(clip->Name(), {});
    source->SetClip(clip);
    // Taken once, when the sound starts.
    source->SetVolume(m_soundEffectVolume);
    source->Play();
    return source;
}

Ref<AudioSource> AudioManager::PlaySoundEffect(const std::string& audioName) {
    return PlaySoundEffect(LoadAudioClip(audioName, m_SoundEffectPath));
}

}  // namespace dralm
