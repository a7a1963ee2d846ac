#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace dralm {

DRALM_ENUM(BrenvikVideoStatus, NONET, NOREADY, SUCCESS, FAIL, CANCEL, SHOW, CLOSE);
DRALM_ENUM(BrenvikIntersitialStatus, SHOW, FAIL, CLOSE);

using AdLoadCallback = Callback<void(bool)>;
using VideoCallback = Callback<void(BrenvikVideoStatus)>;
using IntersitialCallback = Callback<void(BrenvikIntersitialStatus)>;

/// Where the publisher's ad manager gets its adverts. One request of each kind can be pending: a
/// second takes the place of the first, whose caller is never answered.
class IBrenvikAdInterface {
public:
    virtual ~IBrenvikAdInterface() = default;

    virtual void Init() = 0;

    virtual void LoadBanner(AdLoadCallback callback) = 0;
    virtual void LoadInterstitial(AdLoadCallback callback, const std::string& interId) = 0;
    virtual void LoadVideo(AdLoadCallback callback) = 0;
    virtual void LoadNative(AdLoadCallback callback, float width, float height) = 0;

    virtual void ShowVideo(const std::string& eventPosition, VideoCallback callback) = 0;
    virtual void ShowIntersitial(IntersitialCallback callback, const std::string& interId) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual void ShowNative(float x, float y, float w, float h) = 0;
    virtual void RemoveNative(bool clean) = 0;
    virtual void ShowCrossPromotion(const std::string& url, Action callback) = 0;

    virtual bool IsReadyVideo() = 0;
    virtual bool IsReadyIntersitial(const std::string& interId) = 0;
    virtual bool IsReadyBanner() = 0;
    virtual bool IsReadyNative() = 0;
};

}  // namespace dralm
