// Plays a model's clips by name, and fetches those that it lacks.
#pragma once

#include "engine/animation/ClipPlayer.h"

namespace dralm::AnimationPlayer {

void LoadAndPlay(ClipPlayer& model, const std::string& newAni);
/// Throws when the clip can be neither found nor loaded.
void LoadAndCrossFade(ClipPlayer& model, const std::string& newAni, float fadeLength, ClipStop mode,
                      float speed);
std::shared_ptr<AnimationClip> GetClip(ClipPlayer& model, const std::string& clipName);
/// Adds the clip "animations/<the model's name>/<newAni>" to the model, if there is one.
std::shared_ptr<AnimationClip> LoadModelAnim(ClipPlayer& model, const std::string& newAni);

/// The first clip of the scrambled bundle in the text asset "animations/<path>"; else null.
std::shared_ptr<AnimationClip> LoadAssetBundle(const std::string& path);
/// Combines each byte with the setting "animation_bundle_key". Doing so twice undoes it.
std::string Scramble(std::string bytes);

}  // namespace dralm::AnimationPlayer
