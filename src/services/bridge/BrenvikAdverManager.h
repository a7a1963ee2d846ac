/*
 * Declares the advert messages that the host can send and the component that passes them on. An
 * enumerator's value serves twice: as the index of its event in m_events, and as the template
 * argument that gives its operation a handler of its own. A message runs from Receive through
 * Raise to the subscribers of that one event.
 */
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace dralm {

// The spelling matters as much as the order, because the operation names that the host calls are
// built from these names. Renaming an enumerator renames its operation.
DRALM_ENUM(AdverEvent, onSetBannerListener_onAdLoaded, onSetBannerListener_onAdFailedToLoad,
           onSetBannerListener_onAdOpened, onSetBannerListener_onAdLeftApplication,
           onSetBannerListener_onAdClosed, onSetBannerListener_onClick,
           onSetBannerListener_onRequestAd, onSetBannerListener_onReadyAd,
           onSetBannerListener_onShowFailed, onSetBannerListener_onShowSuccess,
           onSetInterstitialListener_onAdLoaded, onSetInterstitialListener_onAdFailedToLoad,
           onSetInterstitialListener_onAdOpened, onSetInterstitialListener_onAdLeftApplication,
           onSetInterstitialListener_onAdClosed, onSetInterstitialListener_onClick,
           onSetInterstitialListener_onRequestAd, onSetInterstitialListener_onReadyAd,
           onSetInterstitialListener_onShowFailed, onSetInterstitialListener_onShowSuccess,
           onSetNativeListener_onAdLoaded, onSetNativeListener_onAdFailedToLoad,
           onSetNativeListener_onAdOpened, onSetNativeListener_onAdLeftApplication,
           onSetNativeListener_onAdClosed, onSetNativeListener_onClick,
           onSetNativeListener_onRequestAd, onSetNativeListener_onReadyAd,
           onSetNativeListener_onShowFailed, onSetNativeListener_onShowSuccess,
           onSetRewardListener_onRewarded, onSetRewardListener_onRewardedVideoAdLeftApplication,
           onSetRewardListener_onRewardedVideoAdClosed,
           onSetRewardListener_onRewardedVideoAdFailedToLoad,
           onSetRewardListener_onRewardedVideoAdLoaded, onSetRewardListener_onRewardedVideoAdOpened,
           onSetRewardListener_onRewardedVideoStarted, onSetRewardListener_onRewardedVideoCompleted,
           onSetRewardListener_onRewardedVideoClickAd, onSetRewardListener_onRewardedReadyAd,
           onSetRewardListener_onRewardedVideoAdOpenFailed, onReceiveSettingData,
           onReceiveExtraData);

/// Receives the messages of the publisher's SDK on the host, and raises each as an event.
class BrenvikAdverManager final : public Component {
public:
    /// The first use makes the object to which the host sends.
    static Event<const std::string&>& On(AdverEvent event);

    void Expose(Operations& operations) override;

private:
    // Correct only while onReceiveExtraData stays last. Counted from 0 it is 42, which gives 43
    // events; an enumerator added after it would get neither an operation nor a place in the
    // array.
    static constexpr int EventCount = static_cast<int>(AdverEvent::onReceiveExtraData) + 1;

    // The host delivers only a text, so the event is fixed in the template argument, and each
    // instance can be registered as a separate operation.
    template <AdverEvent Which> void Receive(const std::string& msg) { Raise(Which, msg); }
    void Raise(AdverEvent event, const std::string& msg) const;

    std::array<Event<const std::string&>, EventCount> m_events;
};

}  // namespace dralm
