#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Holds what is to be done when one of the host's advert screens opens and closes.
class BrenvikAdClient final : public Component {
public:
    static Ref<BrenvikAdClient> Instance();

    Action m_vcPresentCallback;
    Action m_vcDismissCallback;
};

}  // namespace dralm
