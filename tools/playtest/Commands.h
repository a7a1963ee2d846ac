// The commands of the playtest tool, each in a file of its own. They return the exit status.
#pragma once

#include <string>
#include <vector>

#include "playtest/Session.h"

namespace dralm::playtest {

struct ViewOptions {
    std::vector<std::string> scenes;
    /// Without a file the scenes are shown in a window.
    std::string shotFile;
    double seconds = 1;
    /// How many more frames to draw against the clock.
    int timedFrames = 0;
};

/// Loads just some scenes, to look at them.
int View(const SessionOptions& sessionOptions, const ViewOptions& options);

}  // namespace dralm::playtest
