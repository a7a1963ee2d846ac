/*
 * Loads the named scenes into one session and either shows them in the window or saves a picture.
 * For a picture, View runs most of the game time without drawing, then the last stretch through
 * DrawFrames, which follows each step of the game with a draw. DrawFrames can run again after the
 * picture, that time for its timings.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/render/Drawing.h"
#include "engine/scene/Scenes.h"
#include "frame/editing/BoneFile.h"
#include "playtest/Commands.h"

namespace dralm::playtest {
namespace {

/// Trails grow only in frames that are drawn, so those just before a picture are.
constexpr double DrawnSeconds = 0.2;

/// The milliseconds that drawing each of that many frames took.
std::vector<double> DrawFrames(Session& session, int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        session.RunSeconds(Session::FrameTime);
        // The clock starts after the game step, so the time covers the draw alone.
        const auto start = std::chrono::steady_clock::now();
        session.GetWindow().Draw();
        const std::chrono::duration<double, std::milli> time =
            std::chrono::steady_clock::now() - start;
        times.push_back(time.count());
    }
    return times;
}

}  // namespace

int View(const SessionOptions& sessionOptions, const ViewOptions& options) {
    Session session(sessionOptions);
    BoneFile::SetResourcesFolder(DRALM_CONTENT_FOLDER "/texts");
    for (const std::string& scene : options.scenes) {
        Scenes::Load(scene, LoadMode::Additive);
    }
    // Without a file the seconds and the timed frames go unused.
    if (options.shotFile.empty()) {
        session.Show();
        return session.Finish();
    }
    // Of 3 seconds, 2.8 run first and 0.2 are drawn. The lower bound of one frame time means that
    // at least one frame is drawn before the picture.
    const double drawn = std::clamp(options.seconds, Session::FrameTime, DrawnSeconds);
    session.RunSeconds(options.seconds - drawn);
    DrawFrames(session, RoundToInt(drawn / Session::FrameTime));
    session.SaveScreenshot(options.shotFile);

    const Drawing::Statistics statistics = Drawing::LastFrame();
    std::printf("%d draw calls, %d triangles\n", statistics.drawCalls, statistics.triangles);
    // With no frames to time the list is empty, and front() and back() below must not be reached.
    if (std::vector<double> times = DrawFrames(session, options.timedFrames); !times.empty()) {
        std::ranges::sort(times);
        // For an even count this takes the upper of the two middle times: of 4, index 2, the third
        // smallest.
        std::printf("drawing a frame: least %.1f ms, median %.1f ms, most %.1f ms\n", times.front(),
                    times[times.size() / 2], times.back());
    }
    return session.Finish();
}

}  // namespace dralm::playtest
