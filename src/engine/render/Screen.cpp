/*
 * Keeps the size of the game's picture within the window and the width of the bar beside it, which
 * SetWindowSize works out together.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace dralm {
namespace {

struct Layout {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    int sideBar = 0;
};

PerRun<Layout> g_layout;

}  // namespace

int Screen::Width() {
    return g_layout->width;
}

int Screen::Height() {
    return g_layout->height;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

void Screen::SetWindowSize(int width, int height) {
    g_layout->height = std::max(height, 1);
    // A window of 1000 by 960 gives a width of 720 and bars of 140.
    g_layout->width = std::max(std::min(width, CeilToInt(height * 0.75)), 1);
    g_layout->sideBar = std::max(width - g_layout->width, 0) / 2;
}

int Screen::SideBar() {
    return g_layout->sideBar;
}

}  // namespace dralm
