/*
 * Checks the desktop host through the service calls that the game uses: how reward videos are
 * answered, and which addresses reach the browser command.
 */
#include <filesystem>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "services/BrenvikInterface.h"
#include "services/utilities/Device.h"
#include "services/views/PopupView.h"
#include "support/GameTest.h"

namespace dralm {
namespace {

class DesktopHostTest : public GameTest {
protected:
    void AskForVideo() {
        BrenvikInterface::ShowRewardVideo([this](bool watched) { results.push_back(watched); }, "");
    }

    std::vector<bool> results;
};

TEST_F(DesktopHostTest, GrantsEachVideoOnceUnlessItsScriptSaysOtherwise) {
    Boot();
    EXPECT_EQ(CountLogged("server Dralm"), 1);
    AskForVideo();
    // The answer needs frames to run; it does not come within the call.
    EXPECT_TRUE(results.empty());
    RunSeconds(1);
    EXPECT_EQ(results, std::vector{true});
    EXPECT_FALSE(PopupView::Instance());

    host->SetVideoScript([] { return DesktopHost::VideoOutcome{false, 3}; });
    AskForVideo();
    // Taking the script away leaves the video already asked for as it was: the answers are false,
    // then true.
    host->SetVideoScript({});
    AskForVideo();
    // The scripted video lasts 3 seconds, so game time still stands at 2.9 and runs again at 3.1.
    RunSeconds(2.9);
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(results, (std::vector{true, false, true}));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(PopupView::Instance());
}

TEST_F(DesktopHostTest, OnlyWebAddressesReachTheBrowserAndNeverAShell) {
    const std::string browser = TempFolder() + "/browser";
    // This browser appends its argument count and first argument to a log beside itself.
    Files::Replace(browser, "#!/bin/sh\necho \"$# $1\" >> \"$0.log\"\n");
    // The file needs the right to execute, or the host could not start it.
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    Host::Install(std::make_shared<DesktopHost>(browser));
    for (const char* address :
         {"--help", "/etc/passwd", "market://details?id=x", "https://example.org/?a=$(id); b"}) {
        Device::OpenAddress(address);
    }
    const auto opened = [&] { return Files::Read(browser + ".log").value_or(""); };
    // The browser is a process of its own, so its log is polled, for 3000 times 10 ms or about 30
    // seconds at most.
    for (int tries = 0; tries < 3000 && opened().find("https") == std::string::npos; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The count of 1 shows that the address stayed one argument despite its space, and the
    // unexpanded $(id) that no shell read it.
    EXPECT_EQ(opened(), "1 https://example.org/?a=$(id); b\n");
}

}  // namespace
}  // namespace dralm
