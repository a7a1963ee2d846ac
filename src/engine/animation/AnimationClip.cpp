/*
 * Reads clips from data nodes and evaluates their curves. FromNode reads the fields, checks length
 * and events, sorts the events and turns each entry of the track map into a track. Each curve of a
 * track goes through the codec here, which guarantees the rising key times that KeyCurve::At
 * relies on. Bad input ends in a Fail on the node at fault.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace dralm {
namespace {

/// A key is written "TIME: value" or "TIME EASE: value".
KeyCurve::Key ReadKey(const DataNode& node) {
    const std::vector<std::string> words = Split(node.key, " ");
    const std::optional<float> time = ParseFloat(words[0]);
    // Without a second word the default ease is used; a word that is no ease leaves this empty and
    // fails below.
    const std::optional<TweenEase> ease =
        words.size() > 1 ? ParseEnum<TweenEase>(words[1]) : KeyCurve::Key().ease;
    // Written as a negated range so that a NaN is refused too.
    if (!time || !(*time >= 0 && *time <= 1) || !ease || words.size() > 2) {
        node.Fail("a key is a time from 0 to 1, and may be followed by the name of an ease");
    }
    return {*time, ReadAs<Vec3>(node), *ease};
}

}  // namespace

Vec3 KeyCurve::At(float time) const {
    // Finds the first key later than the time. Before the first key and after the last the curve
    // holds their values.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = next[-1];
    if (next == keys.end()) {
        return last.value;
    }
    // The ease is that of the later key. Between keys at 0.2 and 0.6, time 0.3 gives 0.25 before
    // easing. The times differ, so nothing is divided by zero.
    const float fraction = ApplyEase(next->ease, (time - last.time) / (next->time - last.time));
    return last.value + (next->value - last.value) * fraction;  // an ease may overshoot
}

void FieldCodec<KeyCurve>::Read(KeyCurve& value, const DataNode& node, const FieldScope&) {
    value.keys.clear();
    if (!node.IsMap()) {
        // A bare value instead of a map is a curve that stays constant.
        value.keys.push_back({0, ReadAs<Vec3>(node)});
        return;
    }
    for (const DataNode& item : node.Map()) {
        const KeyCurve::Key key = ReadKey(item);
        // The curve converts to false while it has no keys, which lets the first one through.
        // Equal times are refused as well.
        if (value && key.time <= value.keys.back().time) {
            item.Fail("the keys must be in order of time");
        }
        value.keys.push_back(key);
    }
}

void ClipTrack::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("alpha", alpha);
}

void ClipEvent::Describe(Fields& fields) {
    fields("time", time);
    fields("call", call);
    fields("with", with);
}

std::shared_ptr<AnimationClip> AnimationClip::Decode(std::string_view bytes,
                                                     const std::string& path) {
    return FromNode(DataNode::FromBytes(bytes, path));
}

std::shared_ptr<AnimationClip> AnimationClip::FromNode(const DataNode& node) {
    auto clip = std::make_shared<AnimationClip>();
    // Kept as a raw node because its keys are the names of the targets, which ClipTrack::Describe
    // does not read.
    DataNode tracks;
    Fields fields;
    fields("length", clip->m_length);
    fields("wrap", clip->m_wrapMode);
    fields("events", clip->m_events);
    fields("tracks", tracks);
    fields.Read(node, {});

    if (!(clip->m_length >= 0.01f)) {
        node.Fail("a clip lasts at least 0.01 seconds");
    }
    for (const ClipEvent& event : clip->m_events) {
        if (!(event.time >= 0 && event.time <= 1) || event.call.empty()) {
            node.At("events").Fail("an event needs a call and a time from 0 to 1");
        }
    }
    // SendEvents walks this list in order. Being stable, the sort keeps events of the same time in
    // the order they were written.
    std::ranges::stable_sort(clip->m_events, {}, &ClipEvent::time);
    for (const DataNode& item : tracks.Map()) {
        clip->m_tracks.emplace_back(ReadAs<ClipTrack>(item)).target = item.key;
    }
    return clip;
}

}  // namespace dralm
