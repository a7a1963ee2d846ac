#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dralm {

/// Keeps the figures and effects below its object busy where no battle does: in a backdrop or the
/// gallery.
class Rehearsal final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;

    Routine Perform();

    bool m_march = false;
    std::string m_state;  // that the figures play, if any
    float m_delay = 0;
    float m_every = 2;
};

}  // namespace dralm
