/*
 * Works out the screen rectangle reserved for a native advert. The four getters go through
 * Measured, which computes the rectangle on the first request and returns the stored one
 * afterwards, so later layout changes have no effect.
 */
#include "services/views/NativeAd.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"
#include "services/utilities/LogTool.h"

namespace dralm {
namespace {

constexpr float WidestShape = 1.2f;

}  // namespace

DRALM_COMPONENT(NativeAd);
DRALM_COMPONENT(Impression);

Ref<NativeAd> NativeAd::Instance() {
    // The empty reference is still returned after the error, so callers have to test it.
    if (!s_instance) {
        Log::Error("s_instance == null ");
    }
    return s_instance;
}

void NativeAd::ShowNativeAd() {
    Log::Info("show native");
}

const NativeAd::Place& NativeAd::Measured() {
    // Static, hence shared by all instances: the first one asked settles the place for the others
    // too.
    static PerRun<std::optional<Place>> measured;
    if (*measured) {
        return **measured;
    }
    const Area area = Canvas::ScreenArea(Object());
    // The area counts upwards from the bottom and the place downwards from the top. On a screen
    // 1000 high, a top edge at 900 gives y = 100.
    Place place{area.min.x, static_cast<float>(Screen::Height()) - area.max.y,
                area.max.x - area.min.x, area.max.y - area.min.y};
    LogTool::DebugLog(Format("native x={0} y={1} w={2} h={3}", place.m_x, place.m_y, place.m_width,
                             place.m_height));
    if (horizontal) {
        // 400 by 200 becomes 240 by 200 with x moved right by 80; 200 by 300 becomes a square of
        // 200. The top edge stays, so lost height comes off the bottom.
        place.m_height = std::min(place.m_height, place.m_width);
        const float width = std::min(place.m_width, WidestShape * place.m_height);
        place.m_x += (place.m_width - width) / 2;
        place.m_width = width;
        LogTool::DebugLog(
            Format("horizontal x={0} w={1} h={2}", place.m_x, place.m_width, place.m_height));
    }
    // Returns the stored copy, not the local one, so the reference outlives this call.
    return measured->emplace(place);
}

void Impression::Describe(Fields& fields) {
    fields("sort", sort);
    fields("position", position);
}

}  // namespace dralm
