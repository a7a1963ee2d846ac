// Those who hear from the store channel, through VostReceive.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dralm {

class ADListener : public Component {
public:
    /// "0" for a video that was broken off; anything else earns the reward.
    virtual void RewardVideo(const std::string& code) = 0;
};

class LoginListener : public Component {
public:
    virtual void InitSDKSuccessful() = 0;
    virtual void InitSDKFail() = 0;
    virtual void LoginSuccess() = 0;
    virtual void LoginFail() = 0;
};

class GiftListener : public Component {
public:
    virtual void onRedeemResult(int propNumber, const std::string& propType,
                                const std::string& msg) = 0;
};

class QueryGameDataListener : public Component {
public:
    virtual void onResourceResult(const std::string& msg) = 0;
};

}  // namespace dralm
