/*
 * Answers the game's calls to the phone by target and method name, and gives an empty value for
 * what it does not know. A rewarded video becomes a queue entry with the real time at which it
 * ends. The request returns at once, and AnswerVideos, run in the engine's input phase, posts the
 * outcome as a message when that time has come. Web addresses go to a browser in a process of its
 * own.
 */
#include "app/host/DesktopHost.h"

#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "services/channel/SDK.h"
#include "services/utilities/Device.h"

namespace dralm {

DesktopHost::DesktopHost(std::string browser) : m_browser(std::move(browser)) {
    Engine::At(Phase::Input).Add(this, &DesktopHost::AnswerVideos);
}

HostValue DesktopHost::Call(const HostCall& call) {
    if (call.target == Activity) {
        return CallActivity(call);
    }
    if (call.target == Device::Target && call.method == "openAddress") {
        OpenAddress(std::get<std::string>(call.arguments.at(0)));
    }
    return {};  // which also says that there is no network
}

HostValue DesktopHost::CallActivity(const HostCall& call) {
    const std::string& method = call.method;
    if (method == "reqeustChannelValue") {
        return std::string(SDK::AndroidHonor::OTHER);
    }
    if (method == "getVideoFlag") {
        return m_videoReady;
    }
    if (method == "getIntersFlag" || method == "getBigNativeFlag" || method == "isSupportExit") {
        return false;
    }
    const HostValue showVideo = static_cast<int>(VostReceive::SendAndroid::ShowRewardedVideo);
    // Both sides are host values, so a message whose first argument holds another type does not
    // match, and falls through to the empty answer.
    if (method == "ReciveMessageFromGlimt" && call.arguments.at(0) == showVideo) {
        const VideoOutcome outcome = m_videoScript ? m_videoScript() : VideoOutcome();
        // Without a script a video asked for at 12.0 ends at 12.1 and counts as watched.
        m_videos.push_back({outcome.watched, Time::Real() + outcome.seconds});
    }
    return {};
}

void DesktopHost::AnswerVideos() {
    // Only the front is examined, which keeps the answers in order: if the first video ends at 5.0
    // and the second at 3.0, both are answered at 5.0.
    while (!m_videos.empty() && m_videos.front().endsAt <= Time::Real()) {
        Post(VostReceive::ObjectName, "recieveMessageFromAndroid",
             m_videos.front().watched ? R"({"type":7,"msg":"1"})" : R"({"type":7,"msg":"0"})");
        m_videos.pop_front();
    }
}

void DesktopHost::OpenAddress(std::string address) const {
    // A desktop has no store pages, and anything else could be taken for a file or an option.
    if (m_browser.empty() || !(address.starts_with("https://") || address.starts_with("http://"))) {
        return;
    }
    // The argument array takes pointers to writable characters, hence this copy and the address
    // passed by value. The array must end with a null pointer.
    std::string program = m_browser;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning(program + " cannot be started to open " + address);
        return;
    }
    // A child that has ended stays in the process table until someone waits for it. The detached
    // thread does so, and the game need not stand still while the browser runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace dralm
