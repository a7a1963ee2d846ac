#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dralm {

/// What the buttons that offer something for a rewarded video share.
namespace VideoOffer {

/// Shows or hides the button, and reports one impression for each appearance. `reported` is the
/// caller's memory of that.
void SetShown(Ref<SceneObject> button, bool shown, bool& reported, const std::string& word);

/// Plays a video; `onWatched` runs only if it was watched to the end.
void Play(const std::string& word, Action onWatched);

}  // namespace VideoOffer

}  // namespace dralm
