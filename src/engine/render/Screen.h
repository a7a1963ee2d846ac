// The picture that the game draws, in real pixels. It has a size with and without a window.
#pragma once

#include "engine/core/Math.h"

namespace dralm::Screen {

inline constexpr int DefaultWidth = 540;
inline constexpr int DefaultHeight = 960;

int Width();
int Height();
Vec2 Size();

/// The picture fills the window up to a shape of 3:4; a wider window gets a bar on each side.
void SetWindowSize(int width, int height);
/// The width of the left bar.
int SideBar();

}  // namespace dralm::Screen
