#pragma once

#include <deque>

#include "engine/core/Callback.h"
#include "engine/platform/Host.h"

namespace dralm {

/// Answers on a desktop in the phone's place. It has no adverts, but grants every rewarded video;
/// the publisher's bridge and the analytics services take their calls and send nothing anywhere.
class DesktopHost final : public Host, public Tracked {
public:
    struct VideoOutcome {
        bool watched = true;
        double seconds = 0.1;  // of real time, since game time stands still meanwhile
    };

    /// The browser is the program that is given a web address; without one, none is opened.
    explicit DesktopHost(std::string browser = "");

    /// For tests and tools: asked once for each video. Answers keep the order of the requests.
    void SetVideoScript(Callback<VideoOutcome()> script) { m_videoScript = std::move(script); }
    void SetVideoReady(bool ready) { m_videoReady = ready; }
    bool IsVideoPending() const { return !m_videos.empty(); }

    bool Offers(const std::string& /*target*/) const override { return true; }
    HostValue Call(const HostCall& call) override;

private:
    struct Video {
        bool watched = true;
        double endsAt = 0;
    };

    HostValue CallActivity(const HostCall& call);
    void OpenAddress(std::string address) const;
    void AnswerVideos();

    std::string m_browser;
    Callback<VideoOutcome()> m_videoScript;
    bool m_videoReady = true;
    std::deque<Video> m_videos;
};

}  // namespace dralm
