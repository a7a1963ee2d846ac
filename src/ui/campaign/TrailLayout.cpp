/*
 * Places children along a repeating list of stops.
 */
#include "ui/campaign/TrailLayout.h"

#include <stdexcept>

namespace dralm {

DRALM_COMPONENT(TrailLayout);

void TrailLayout::Describe(Fields& fields) {
    fields("m_stops", m_stops);
    fields("m_step", m_step);
}

void TrailLayout::Validate() {
    // Arrange divides by the number of stops.
    if (m_stops.empty()) {
        throw std::invalid_argument("a trail needs at least one stop");
    }
}

void TrailLayout::Arrange() {
    const Vec2 top(0.5f, 1);
    const int stops = static_cast<int>(m_stops.size());
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (Rect* rect = Object().Child(i).FindComponent<Rect>()) {
            // With 3 stops, child 7 is in round 2 at stop 1, so it is moved by two steps. A child
            // without a Rect still uses up its place.
            const int round = i / stops;
            rect->SetPivot(Vec2(0.5f));
            rect->SetAnchors(top, top);
            rect->SetAnchoredPosition(m_stops[i % stops] + m_step * static_cast<float>(round));
        }
    }
}

}  // namespace dralm
