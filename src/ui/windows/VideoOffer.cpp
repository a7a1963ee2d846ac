/*
 * Shows the button of a video offer, reports its appearances and plays the video.
 */
#include "ui/windows/VideoOffer.h"

#include "frame/utilities/CommonHelper.h"
#include "services/BrenvikInterface.h"

namespace dralm {

void VideoOffer::SetShown(Ref<SceneObject> button, bool shown, bool& reported,
                          const std::string& word) {
    CommonHelper::SetObjActive(button, shown);
    if (shown && !reported) {
        BrenvikInterface::BrenvikEvent(BrenvikEvent::Ad, BrenvikEvent::Impression, word);
    }
    // Hiding clears the memory: shown, shown, hidden, shown reports two impressions.
    reported = shown;
}

void VideoOffer::Play(const std::string& word, Action onWatched) {
    // Holds its own copy of onWatched, since the answer can come after Play has returned.
    const auto onAnswer = [onWatched](bool watched) {
        if (watched) {
            onWatched();
        }
    };
    BrenvikInterface::ShowRewardVideo(onAnswer, word);
}

}  // namespace dralm
