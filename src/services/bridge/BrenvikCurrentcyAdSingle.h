/*
 * Gives the host's advert manager a typed C++ face. Each method forwards its arguments, in the
 * order given, to a host method found by name at run time: actions go through Call, and questions
 * through Ask. The compiler checks the C++ side only, so names, argument order and argument types
 * have to agree with the host class. An object made without a class name holds no host object.
 */
#pragma once

#include "engine/platform/Settings.h"
#include "services/bridge/HostBridge.h"

namespace dralm {

/// The publisher's advert manager on the host, method for method. A unit is an advert unit's name.
class BrenvikCurrentcyAdSingle final : public HostBridge {
    using Name = const std::string&;

public:
    // Not applied by the constructors: whoever creates the bridge passes it in, and a default-made
    // bridge stays without a host object.
    static constexpr const char* ClassName = "com.brenvik.glimtbridge.GlimtAdManager";

    using HostBridge::HostBridge;

    void init(Name appID, Name userType, Name unit) const { Call("init", appID, userType, unit); }

    void initBanner(Name unit, int position) const { Call("initBanner", unit, position); }
    void setBannerListener(Name unit) const { Call("setBannerListener", unit); }
    // The direction comes before the unit here, unlike in initBanner, where the unit is first.
    // Unit and position are both texts, so swapping them would still compile.
    void loadBanner(int direction, Name unit, Name position) const {
        Call("loadBanner", direction, unit, position);
    }
    // False has two meanings: the host said no, or there is no host object to ask. Exists tells
    // them apart.
    bool isReadyBanner(Name unit) const { return Ask<bool>("isReadyBanner", unit); }
    void showBanner(Name unit) const { Call("showBanner", unit); }
    void hideBanner() const { Call("hideBanner"); }
    void destroyBanner() const { Call("destroyBanner"); }

    void initInterstitial(Name unit) const { Call("initInterstitial", unit); }
    void setInterstitialListener(Name unit) const { Call("setInterstitialListener", unit); }
    void loadInterstitial(Name unit) const { Call("loadInterstitial", unit); }
    bool isReadyInterstitial(Name unit) const { return Ask<bool>("isReadyInterstitial", unit); }
    void showInterstitial(Name unit) const { Call("showInterstitial", unit); }
    void closeInterstitial() const { Call("closeInterstitial"); }
    void destroyInterstitial() const { Call("destroyInterstitial"); }

    void initReward(Name unit) const { Call("initReward", unit); }
    void setRewardListener(Name unit) const { Call("setRewardListener", unit); }
    void loadReward(Name unit) const { Call("loadReward", unit); }
    // The question for rewarded videos; its host name carries no kind, unlike those for the other
    // adverts.
    bool isReady(Name unit) const { return Ask<bool>("isReady", unit); }
    void showReward(Name unit, Name eventPosition) const {
        Call("showReward", unit, eventPosition);
    }
    void destroyReward() const { Call("destroyReward"); }

    void initNative(Name unit) const { Call("initNative", unit); }
    void setNativeListener(Name unit) const { Call("setNativeListener", unit); }
    void loadNative(Name unit) const { Call("loadNative", unit); }
    bool isReadyNative(Name unit) const { return Ask<bool>("isReadyNative", unit); }
    // The host receives four floats in the order left, top, width, height, not two corners.
    void showNative(Name unit, float left, float top, float width, float height) const {
        Call("showNative", unit, left, top, width, height);
    }
    void hideNative() const { Call("hideNative"); }
    void destroyNative() const { Call("destroyNative"); }

    void brenvikEventLog(Name sort, Name type, Name position, Name extra) const {
        Call("brenvikEventLog", sort, type, position, extra);
    }
    void ReceiveGameGroupId(Name groupId) const { Call("ReceiveGameGroupId", groupId); }
    std::string GetDeviceID() const { return Ask<std::string>("GetDeviceID"); }
    // The host method's name is read from the settings at each call, so it can differ from the
    // name of this method.
    void ReceiveAttributionData(const std::string& json) const {
        Call(Settings::Text("attribution_data_method"), json);
    }
};

}  // namespace dralm
