/*
 * Finds clips by name: the entries in m_clips are turned into a map by LoadClipDict when the
 * manager awakes, and PlayAudio looks a name up there and hands the clip to AudioManager. Before
 * that step every lookup fails.
 */
#include "frame/audio/AudioClipManager.h"

#include "frame/audio/AudioManager.h"
#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(AudioClipManager);

void AudioClipResourceData::Describe(Fields& fields) {
    fields("m_audioName", m_audioName);
    fields("m_audioClip", m_audioClip);
}

void AudioClipResource::Describe(Fields& fields) {
    fields("m_clips", m_clips);
}

void AudioClipResource::LoadClipDict() {
    for (const AudioClipResourceData& entry : m_clips) {
        m_clipDict[entry.m_audioName] = entry.m_audioClip;
    }
}

std::shared_ptr<AudioClip> AudioClipResource::GetAudioClip(const std::string& audioName) const {
    const auto found = m_clipDict.find(audioName);
    if (found == m_clipDict.end()) {
        Debugger::LogError("[pruv] 无法找到AudioClip引用 AudioName :{0}", audioName);
        return nullptr;
    }
    // Can be null without a log entry, when the name is listed but its entry has no clip.
    return found->second;
}

void AudioClipManager::Describe(Fields& fields) {
    fields("m_resource", m_resource);
}

std::shared_ptr<AudioClip> AudioClipManager::GetAudioClip(const std::string& audioName) const {
    return m_resource.GetAudioClip(audioName);
}

void AudioClipManager::PlayAudio(const std::string& audioName) const {
    // A null clip, for either reason, plays nothing.
    if (const std::shared_ptr<AudioClip> clip = GetAudioClip(audioName)) {
        AudioManager::Instance()->PlaySoundEffect(clip);
    }
}

}  // namespace dralm
