/*
 * Passes a request for a rewarded video on to the SDK component, with the two outcomes packed into
 * one record.
 */
#include "services/channel/BVRewardAd.h"

#include "services/channel/SDK.h"

namespace dralm {

DRALM_COMPONENT(BVRewardAd);

bool BVRewardAd::ShowRV(const std::string& /*position*/, Action success, Action not_success,
                        int /*showPop*/) {
    const Ref<SDK> sdk = SDK::Instance();
    // Without an SDK instance the result is false and neither action runs.
    return sdk && sdk->Video(AReward::ADStructure(std::move(success), std::move(not_success),
                                                  AReward::ADtype::Vides));
}

}  // namespace dralm
