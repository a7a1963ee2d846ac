/*
 * Declares the message numbers shared with the host and the component that sends and receives
 * them. Most requests are thin wrappers that choose a SendAndroid number and pass it to
 * SendMessageToAndroid, with text where the request carries some. Answers enter through
 * recieveMessageFromAndroid, which Expose registers under a name for the host, and leave through
 * one of four listeners.
 */
#pragma once

#include <string>

#include "services/channel/Listeners.h"

namespace dralm {

/// The bridge to the store channel in the host's activity: numbered messages both ways, and a few
/// questions that are answered at once.
class VostReceive final : public Component {
public:
    /// By which the host finds the bridge.
    static constexpr const char* ObjectName = "VostReceive";

    // These values cross to the host as plain integers, so they must match its side: renumbering
    // or reusing one changes what the host does. Gaps such as 2 and 7 are part of the numbering
    // and must stay.
    enum class SendAndroid : std::int32_t {
        InitSDK = 0,
        Login = 1,
        ShowInterVideo = 3,
        BannerAD = 4,
        ShowRewardedVideo = 5,
        Gift = 6,
        Exit = 8,
        ShowSplash = 11,
        queryGameData = 12,
        OpenMoment = 13,
        HideBanner = 14,
        getBigNativeFlag = 15,
        hideBigNative = 16,
        checkBigNative = 17,
        OpenMoreGame = 18,
        showBigNative = 19,
        reqeustChannelValue = 20,
        reportPointEvent = 21,
        getNavigatePasterFlag = 22,
        showNavigatePaster = 23,
        hideNavigatePaster = 24,
        openProtocol = 25,
    };

    // Numbered apart from SendAndroid, so the same integer differs by direction: 1 sent is Login,
    // while 1 received is InitSDKFail.
    enum class FromAndroid : std::int32_t {
        InitSDKSuccessful = 0,
        InitSDKFail = 1,
        LoginSuccess = 2,
        LoginFail = 3,
        Exit = 4,
        onRedeemResult = 6,
        onResult = 7,
        onResourceResult = 8,
    };

    // Null when the scenes hold no object of that name.
    static Ref<VostReceive> GetInstance();

    void Expose(Operations& operations) override;

    // One listener is held for each kind, so a second call replaces the first. A null listener is
    // allowed, since each is checked before it is called.
    void initADListener(Ref<ADListener> listener) { adListener = listener; }
    void initLoginListener(Ref<LoginListener> listener) { loginListener = listener; }
    void initGiftListener(Ref<GiftListener> listener) { giftListener = listener; }
    void initQueryGameDataListener(Ref<QueryGameDataListener> listener) {
        queryGameDataListener = listener;
    }

    // The host's method gets a number and a text every time; a request without text sends an empty
    // one.
    void SendMessageToAndroid(SendAndroid type, const std::string& msg = "");
    void Login();
    /// Sends nothing unless an interstitial is ready.
    void ShowInters();
    void ShowBanner(const std::string& code) { SendMessageToAndroid(SendAndroid::BannerAD, code); }
    void HideBanner() { SendMessageToAndroid(SendAndroid::HideBanner); }
    /// False, with nothing sent, unless a video is ready.
    bool ShowReward();
    void Gift(const std::string& text) { SendMessageToAndroid(SendAndroid::Gift, text); }
    void Exit() { SendMessageToAndroid(SendAndroid::Exit); }
    void ShowSplash() { SendMessageToAndroid(SendAndroid::ShowSplash); }
    void queryGameData(const std::string& url) {
        SendMessageToAndroid(SendAndroid::queryGameData, url);
    }
    // Goes out under the number named OpenMoment.
    void Openforum() { SendMessageToAndroid(SendAndroid::OpenMoment); }
    void showBigNative() { SendMessageToAndroid(SendAndroid::showBigNative); }
    void hideBigNative() { SendMessageToAndroid(SendAndroid::hideBigNative); }
    void checkBigNative() { SendMessageToAndroid(SendAndroid::checkBigNative); }
    void OpenMoreGame() { SendMessageToAndroid(SendAndroid::OpenMoreGame); }
    void openProtocol() { SendMessageToAndroid(SendAndroid::openProtocol); }

    bool getIntersFlag() const;
    bool getVideoFlag() const;
    bool getBigNativeFlag() const;
    std::string getChannelName() const;
    bool isSupportExit() const;

    /// Takes {"type": number, "msg": text}, and throws for anything else.
    void recieveMessageFromAndroid(const std::string& data);
    // Dispatches a message already taken apart; msg is plain text or nested JSON depending on the
    // type.
    void Dowork(FromAndroid type, const std::string& msg);

    bool isgebug = true;
    bool isLogin = false;
    Ref<ADListener> adListener;

private:
    void OnCreate() override;
    // Takes the listener's method as a pointer, so the four login and start-up answers share one
    // log-and-check path.
    void TellLoginListener(const std::string& line, void (LoginListener::*operation)());

    // Holds the result of the latest GetInstance call and is replaced by the next one.
    static inline Ref<VostReceive> instance;

    Ref<LoginListener> loginListener;
    Ref<GiftListener> giftListener;
    Ref<QueryGameDataListener> queryGameDataListener;
};

}  // namespace dralm
