#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "frame/root/Singleton.h"

namespace dralm {

namespace AudioClipNameConst {
inline constexpr const char* ButtonClick = "ButtonClick";
inline constexpr const char* Error = "Error";
inline constexpr const char* Star = "Star";
}  // namespace AudioClipNameConst

struct AudioClipResourceData {
    void Describe(Fields& fields);

    std::string m_audioName;
    std::shared_ptr<AudioClip> m_audioClip;
};

class AudioClipResource {
public:
    void Describe(Fields& fields);

    /// Of two entries with one name the later counts.
    void LoadClipDict();
    /// An unknown name is logged and null.
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& audioName) const;

private:
    std::vector<AudioClipResourceData> m_clips;
    std::map<std::string, std::shared_ptr<AudioClip>> m_clipDict;
};

/// The interface's clips by name, as its scene object lists them.
class AudioClipManager final : public MonoSingleton<AudioClipManager> {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<AudioClip> GetAudioClip(const std::string& audioName) const;
    void PlayAudio(const std::string& audioName) const;

private:
    void OnAwaked() override { m_resource.LoadClipDict(); }

    AudioClipResource m_resource;
};

}  // namespace dralm
