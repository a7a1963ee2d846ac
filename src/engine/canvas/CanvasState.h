#pragma once

#include <optional>

#include "engine/canvas/Area.h"

namespace dralm {

/// What an object of a canvas inherits from the objects above it.
struct CanvasState {
    int order = 0;
    std::uint64_t fadeOut = 0;  // the id of the nearest FadeOut
    Color tint;
    bool grey = false;
    bool interactable = true;
    bool takesPointer = true;
    std::optional<Area> clip;  // in pixels

    // Moves the picture only, in pixels: a pressed button sinks without slipping from the finger.
    float zoom = 1;
    Vec2 shift;

    void ClipTo(const Area& pixels) { clip = clip ? clip->Overlap(pixels) : pixels; }
};

/// A component that changes the state for its own object and all below it.
class CanvasModifier {
public:
    virtual void Modify(CanvasState& state) const = 0;

protected:
    ~CanvasModifier() = default;
};

}  // namespace dralm
