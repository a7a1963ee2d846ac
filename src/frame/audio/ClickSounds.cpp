/*
 * Both components end in PlayClick, which asks the clip manager for the clip on each click and
 * plays it as a 2D effect without delay.
 */
#include "frame/audio/ClickSounds.h"

#include "engine/canvas/Control.h"
#include "frame/audio/AudioClipManager.h"
#include "frame/audio/AudioManager.h"

namespace dralm {
namespace {

void PlayClick() {
    AudioManager::Instance()->Play2DSoundEffect(
        AudioClipManager::Instance()->GetAudioClip(AudioClipNameConst::ButtonClick));
}

}  // namespace

DRALM_COMPONENT(AudioSourceClick);
DRALM_COMPONENT(ControlClickSound);

void AudioSourceClick::OnPointerClick(const PointerEvent&) {
    PlayClick();
}

void ControlClickSound::OnCreate() {
    Control::AnyClicked().Add(Action(this, &PlayClick));
}

}  // namespace dralm
