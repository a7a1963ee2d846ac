/*
 * Stands between the game and the store channel's host bridge, VostReceive. OnFirstRun adds the
 * bridge, then LearnChannel asks it for the channel and derives from that the debug mode and the
 * switches for the contact and open-game controls. Advert requests go to the bridge, or to
 * placeholders and the log in debug mode. Video requests wait in RewardCallback, in the order they
 * were sent, until RewardVideo receives a result.
 */
#include "services/channel/SDK.h"

#include "engine/canvas/Text.h"
#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/platform/Host.h"
#include "services/utilities/Terms.h"
#include "services/views/ChannelControls.h"
#include "services/views/PopupView.h"

namespace dralm {
namespace {

constexpr int Understood = 100;
constexpr int NotUnderstood = 200;
constexpr float InterstitialDelay = 0.8f;
constexpr float ToastSeconds = 1.5f;
constexpr int LongToast = 1;  // the host's LENGTH_LONG

// Kept outside the component so that the static functions can read it without an SDK instance.
struct Channel {
    std::string honornumber;
    bool S_contact = false;
    bool S_openGame = false;
};

PerRun<Channel> g_channel;

void LogInsteadOfShowing(const std::string& what) {
    Log::Info(std::string(73, '-') + ">" + what);
}

void ShowNotice(const std::string& term) {
    PopupView::Show({}, false, Terms::Translate(term), true);
}

}  // namespace

DRALM_COMPONENT(SDK);
DRALM_COMPONENT(AReward);

const std::string& SDK::AndroidHonor::honornumber() {
    return g_channel->honornumber;
}

std::string SDK::AndroidHonor::DHonor(Honor honor) {
    switch (honor) {
    case Honor::XIAOMI:
        return XIAOMI;
    case Honor::VIVO:
        return VIVO;
    case Honor::HUAWEI:
        return HUAWEI;
    case Honor::OTHER:
        return OTHER;
    // Values without a case of their own are treated as OPPO.
    default:
        return OPPO;
    }
}

bool SDK::Contact() {
    return g_channel->S_contact;
}

void SDK::SetContact(bool contact) {
    g_channel->S_contact = contact;
}

bool SDK::OpenGame() {
    return g_channel->S_openGame;
}

void SDK::SetOpenGame(bool openGame) {
    g_channel->S_openGame = openGame;
}

void SDK::Describe(Fields& fields) {
    fields("_honor", _honor);
    fields("isAd", isAd);
    fields("video", video);
    fields("tips", tips);
    fields("banner_", banner_);
    fields("native_", native_);
    fields("inter_", inter_);
}

// The newest component wins: an earlier instance's object is destroyed and this one takes its
// place.
void SDK::OnCreate() {
    if (s_instance) {
        Destroy(&s_instance->Object());
    }
    s_instance = this;
}

void SDK::OnFirstRun() {
    // Has to precede vostInit, which looks the component up on this object. LearnChannel comes
    // last because it puts its question to the bridge found there.
    Object().AddComponent<VostReceive>();
    vostInit(s_instance);
    close();
    if (!ruzReceive) {
        vostInit(s_instance);
    }
    LearnChannel();
}

// Finds the bridge and names the listener for its results, which in OnFirstRun is this component
// itself. If the bridge is missing, it returns before anything is handed over.
void SDK::vostInit(Ref<ADListener> adListener) {
    ruzReceive = GetComponent<VostReceive>();
    if (!ruzReceive) {
        Log::Info("Error! VostReceive initialization failed");
        return;
    }
    ruzReceive->initADListener(adListener);
    if (!ruzReceive->adListener) {
        Log::Info("adListener is null");
    }
    ruzReceive->isgebug = isdebug;
    ruzReceive->isLogin = isLogin;
}

void SDK::LearnChannel() {
    const std::string number = ruzReceive->getChannelName();
    g_channel->honornumber = number;
    // The default channel name is what turns on debug mode, so no separate switch has to be set.
    isdebug = number == AndroidHonor::DefHonor;
    if (isdebug) {
        Log::Info("SDK: debug mode, no real adverts");
        Log::Info("SDK: channel " + number);
    }
    // The XIAOMI channel gets neither contact nor open game, while OPPO gets both.
    SetContact(number != AndroidHonor::XIAOMI && number != AndroidHonor::HUAWEI);
    SetOpenGame(number == AndroidHonor::OPPO);
    // The controls may not exist yet. The values stored above remain readable through OpenGame and
    // Contact.
    if (openGame::instance) {
        openGame::instance->SwitchOpenGame(OpenGame());
    }
    if (Contanct::instance) {
        Contanct::instance->SwitchContanct(Contact());
    }
}

void SDK::OnFrame() {
    if (!Input::BackPressed()) {
        return;
    }
    // The host's own exit is preferred where it is supported; otherwise the program quits
    // directly.
    if (ruzReceive->isSupportExit()) {
        ruzReceive->Exit();
    } else {
        App::Quit();
    }
}

// The codes "0" and "1" show a banner and "2" hides it. Outside debug mode another code, such as
// "7", gives 200 and never reaches the bridge; in debug mode each code gives 100.
int SDK::Banner(const std::string& code) {
    if (isdebug) {
        ShowPlaceholder(banner_);
        LogInsteadOfShowing("Banner:" + code);
        return Understood;
    }
    if (code != "0" && code != "1" && code != "2") {
        return NotUnderstood;
    }
    // A screen that is loaded with the facade may ask before there is a bridge.
    if (ruzReceive && code == "2") {
        ruzReceive->HideBanner();
    } else if (ruzReceive) {
        ruzReceive->ShowBanner(code);
    }
    return Understood;
}

void SDK::Inters() {
    if (isdebug) {
        ShowPlaceholder(inter_);
        LogInsteadOfShowing("Inters");
    } else {
        // The flag is read in intes, after the 0.8 seconds, so what counts is whether an advert is
        // ready at that moment.
        StartRoutine(After(InterstitialDelay, &SDK::intes));
    }
}

void SDK::intes() {
    if (ruzReceive->getIntersFlag()) {
        ruzReceive->ShowInters();
    }
}

bool SDK::Video(const AReward::ADData& record) {
    if (isdebug) {
        LogInsteadOfShowing("Vides");
        // The record must be queued before RewardVideo, which takes it out again at once. One of
        // the actions has therefore already run when this branch returns.
        RewardCallback.push(record);
        RewardVideo(std::to_string(static_cast<int>(video)));
        return video == Video_::Finish;
    }
    // The bridge asks again, and the answer may have changed: only what was sent is waited for.
    if (!ruzReceive || !ruzReceive->getVideoFlag() || !ruzReceive->ShowReward()) {
        ShowNotice("AD/NOREADY");
        return false;
    }
    RewardCallback.push(record);
    return true;
}

void SDK::RewardVideo(const std::string& code) {
    // A result with no request waiting is ignored, so a repeated message cannot run an action
    // twice when only one video was asked for.
    if (RewardCallback.empty()) {
        return;
    }
    // The record is taken out before its action runs, because the action may ask for another
    // video. The new request then joins the queue without disturbing this one.
    const AReward::ADData record = std::move(RewardCallback.front());
    RewardCallback.pop();
    if (code == "0") {
        ShowNotice("AD/BREAK");
        record.FailedCallback();
    } else {
        record.SuccesscCallback();
    }
}

// True means that the command was carried out or, in debug mode, logged. Other channels than
// XIAOMI and OPPO give false at once.
bool SDK::NativeAd(const std::string& funname) {
    const std::string& number = AndroidHonor::honornumber();
    if (number != AndroidHonor::XIAOMI && number != AndroidHonor::OPPO) {
        return false;
    }
    if (isdebug) {
        ShowPlaceholder(native_);
        LogInsteadOfShowing("原生:" + funname);
    } else if (funname == "show" && ruzReceive->getBigNativeFlag()) {
        ruzReceive->showBigNative();
    } else if (funname == "hide") {
        ruzReceive->hideBigNative();
    } else if (funname == "click") {
        ruzReceive->checkBigNative();
    } else {
        return false;
    }
    return true;
}

void SDK::OpenMoreGame() {
    if (isdebug) {
        LogInsteadOfShowing("OpenMoreGame:更多游戏");
    } else {
        ruzReceive->OpenMoreGame();
    }
}

void SDK::OpenProtocol() {
    if (isdebug) {
        LogInsteadOfShowing("OpenProtocol:隐私协议");
    } else {
        ruzReceive->openProtocol();
    }
}

void SDK::AndroidToast(const std::string& info) {
    tips->SetActive(true);
    tips->Find("Text")->GetComponent<Text>()->SetText(info);
    // The routine runs on its own, so the host's toast below is made without waiting for the 1.5
    // seconds.
    StartRoutine(After(ToastSeconds, &SDK::close));
    if (!isdebug) {
        // The host moves these to its interface thread, and `show` acts on the toast just made.
        const HostObject toast("android.widget.Toast");
        toast.Call("makeText", std::string(Host::Activity), info, LongToast);
        toast.Call("show");
    }
}

void SDK::close() {
    if (tips) {
        tips->SetActive(false);
    }
}

void SDK::ShowPlaceholder(Ref<SceneObject> placeholder) const {
    // Nothing is shown when isAd is off or the scene has no such object; the caller's log line
    // then is the only sign of the request.
    if (isAd && placeholder) {
        placeholder->SetActive(true);
    }
}

// The arguments are taken by value, so they live in the routine and outlast the call that started
// it.
Routine SDK::After(float seconds, void (SDK::*operation)()) {
    co_await WaitSeconds(seconds);
    (this->*operation)();
}

}  // namespace dralm
