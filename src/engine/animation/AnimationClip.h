#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

namespace dralm {

/// What happens at a clip's end: it stops, starts over, runs back, or holds its last pose.
DRALM_ENUM(WrapMode, Once, Loop, PingPong, Hold);

/// One value over time. Times are fractions of the clip's length.
struct KeyCurve {
    struct Key {
        float time = 0;
        Vec3 value;
        TweenEase ease = TweenEase::InOutSine;  // of the way from the key before
    };

    /// Needs at least one key.
    Vec3 At(float time) const;
    explicit operator bool() const { return !keys.empty(); }

    std::vector<Key> keys;
};
DRALM_FIELD_TYPE(KeyCurve);

/// The motion of one bone or object, relative to its rest pose.
struct ClipTrack {
    void Describe(Fields& fields);

    std::string target;
    KeyCurve position;
    KeyCurve rotation;
    KeyCurve scale;
    KeyCurve alpha;  // of an interface object's group
};

/// A call by name on the animated object.
struct ClipEvent {
    void Describe(Fields& fields);

    float time = 0;  // a fraction of the clip's length
    std::string call;
    std::string with;
};

/// A short motion with its events, from content/clips.
class AnimationClip : public Asset {
public:
    static constexpr std::string_view Extension = ".clip";
    static std::shared_ptr<AnimationClip> Decode(std::string_view bytes, const std::string& path);
    static std::shared_ptr<AnimationClip> FromNode(const DataNode& node);

    /// In seconds.
    float Length() const { return m_length; }
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }
    const std::vector<ClipTrack>& Tracks() const { return m_tracks; }
    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return m_events; }

private:
    float m_length = 1;
    WrapMode m_wrapMode = WrapMode::Once;
    std::vector<ClipTrack> m_tracks;
    std::vector<ClipEvent> m_events;
};

}  // namespace dralm
