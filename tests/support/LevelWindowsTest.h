#pragma once

#include <gmock/gmock.h>

#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "support/ScreenTest.h"

namespace dralm {

/// The real game, steered through the windows of its levels.
class LevelWindowsTest : public ScreenTest {
protected:
    static bool IsShown(std::string_view name) {
        return static_cast<bool>(Scenes::FindObject(name));
    }
    static bool CanPress(std::string_view name) {
        return IsShown(name) && Canvas::CanPress(Shown(name));
    }
    static std::string TextOf(std::string_view name) { return TextsOf(name).at(0); }
    static double Gold() { return Player().GetItemCount(EItemId::Gold); }

    void Await(const std::string& control) {
        if (!RunUntil([&] { return CanPress(control); }, 15)) {
            throw std::runtime_error(control + " never came within reach");
        }
    }

    /// Waits for the control and clicks it; one frame has passed since.
    void Click(const std::string& control) {
        Await(control);
        PostClick(Shown(control));
        RunFrames();
    }

    void StartBattle() {
        Click("Start");
        RunSeconds(3.6);
    }

    /// From the prepare window to the first frame of the win window.
    void Win() {
        StartBattle();
        Hub().GameOver(true);
        Await("DoubleReward");
    }

    /// Keeps the event reports from now on, as "sort:type:position".
    void RecordReports() {
        Debugger::SetLogSwitch(true);
        Log::Written().Add(this, [this](const std::string& line, const std::string&, LogKind) {
            const std::string_view mark = "BrenvikEvent ";
            if (const std::size_t found = line.find(mark); found != std::string::npos) {
                const std::size_t start = found + mark.size();
                reports.push_back(line.substr(start, line.rfind('<') - start));
            }
        });
    }

    std::vector<std::string> reports;
};

}  // namespace dralm
