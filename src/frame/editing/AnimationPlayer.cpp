/*
 * Plays clips on a model by name, loading a missing one first. Both play functions go through
 * GetClip, which asks the model and falls back on LoadModelAnim. LoadAssetBundle stands apart from
 * that path: it hands its clip to the caller and adds it to no model.
 */
#include "frame/editing/AnimationPlayer.h"

#include "engine/core/Strings.h"
#include "engine/platform/Settings.h"
#include "frame/log/Debugger.h"
#include "frame/resources/ResLoader.h"

namespace dralm::AnimationPlayer {

void LoadAndPlay(ClipPlayer& model, const std::string& newAni) {
    // Called for its effect: a loaded clip is added to the model under this name, which is how
    // Play then asks for it.
    GetClip(model, newAni);
    model.Play(newAni);
}

void LoadAndCrossFade(ClipPlayer& model, const std::string& newAni, float fadeLength, ClipStop mode,
                      float speed) {
    GetClip(model, newAni);
    model.State(newAni)->speed = speed;
    model.CrossFade(newAni, fadeLength, mode);
}

std::shared_ptr<AnimationClip> GetClip(ClipPlayer& model, const std::string& clipName) {
    const auto clip = model.GetClip(clipName);
    return clip ? clip : LoadModelAnim(model, clipName);
}

std::shared_ptr<AnimationClip> LoadModelAnim(ClipPlayer& model, const std::string& newAni) {
    // A copy named "cat(Clone)" shares the clips of "cat", in "animations/cat/".
    const std::string name = ReplaceAll(model.Object().Name(), "(Clone)", "");
    const auto clip = ResLoader::Load<AnimationClip>("animations/" + name + "/" + newAni);
    model.AddClip(clip, newAni);
    return clip;
}

std::shared_ptr<AnimationClip> LoadAssetBundle(const std::string& path) {
    const auto file = ResLoader::Load<TextAsset>("animations/" + path);
    if (!file) {
        return nullptr;
    }
    // The same call scrambles and restores, as XOR is its own inverse: with key 3, byte 5 becomes
    // 6 and 6 becomes 5 again.
    const auto bundle = AssetBundle::FromBytes(Scramble(file->bytes));
    if (!bundle) {
        Debugger::Log("[zaph]Anim is Not Found model ani path {0} ", path);
        return nullptr;
    }
    const auto clips = bundle->LoadAll<AnimationClip>();
    return clips.empty() ? nullptr : clips.front();
}

std::string Scramble(std::string bytes) {
    const auto key = static_cast<char>(Settings::Number("animation_bundle_key"));
    for (char& byte : bytes) {
        byte ^= key;
    }
    return bytes;
}

}  // namespace dralm::AnimationPlayer
