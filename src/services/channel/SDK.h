#pragma once

#include <queue>
#include <string>

#include "services/channel/AReward.h"
#include "services/channel/VostReceive.h"

namespace dralm {

/// The facade over the store channel: its adverts, its pages and the back key. On the debug channel
/// placeholders and log lines stand in for all of them.
class SDK final : public ADListener {
public:
    DRALM_MEMBER_ENUM(Honor, XIAOMI, OPPO, VIVO, HUAWEI, OTHER);
    DRALM_MEMBER_ENUM(Video_, fail, Finish);

    /// The numbers of the store channels.
    struct AndroidHonor {
        static constexpr const char* DefHonor = "1000";  // the debug channel
        static constexpr const char* XIAOMI = "1005";
        static constexpr const char* OPPO = "1007";
        static constexpr const char* VIVO = "1008";
        static constexpr const char* HUAWEI = "1012";
        static constexpr const char* OTHER = "1238";

        /// This run's, from the facade's first run on.
        static const std::string& honornumber();
        static std::string DHonor(Honor honor);
    };

    /// Empty in a run without the boot scene.
    static Ref<SDK> Instance() { return s_instance; }

    /// Whether this channel shows the contact entry.
    static bool Contact();
    static void SetContact(bool contact);
    /// Whether this channel shows the more-games entry.
    static bool OpenGame();
    static void SetOpenGame(bool openGame);

    void Describe(Fields& fields) override;

    void vostInit(Ref<ADListener> adListener);

    /// "0" and "1" show the banner and "2" hides it. Gives 100, or 200 for any other code.
    int Banner(const std::string& code);
    /// Asks for an interstitial a moment later.
    void Inters();
    /// False when no video is ready, which the player is told. Results come in request order.
    bool Video(const AReward::ADData& record);
    void RewardVideo(const std::string& code) override;
    /// "show", "hide" or "click". False when nothing was done.
    bool NativeAd(const std::string& funname);

    void OpenMoreGame();
    void OpenProtocol();
    void AndroidToast(const std::string& info);
    Ref<SceneObject> Tips() const { return tips; }
    void SetTips(Ref<SceneObject> toast) { tips = toast; }

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;

    void LearnChannel();
    void ShowPlaceholder(Ref<SceneObject> placeholder) const;
    Routine After(float seconds, void (SDK::*operation)());
    void intes();
    void close();

    static inline Ref<SDK> s_instance;

    Honor _honor = Honor::OPPO;
    bool isdebug = false;
    bool isLogin = true;
    Ref<SceneObject> tips;
    Ref<VostReceive> ruzReceive;
    std::queue<AReward::ADData> RewardCallback;

    // For the debug channel.
    bool isAd = false;            // shows the placeholders
    Video_ video = Video_::fail;  // how every video ends
    Ref<SceneObject> banner_;
    Ref<SceneObject> native_;
    Ref<SceneObject> inter_;
};

}  // namespace dralm
