/*
 * Describes an advert request as a kind and two outcomes. SDK::Video takes such a record and runs
 * one of its actions when the result is known.
 */
#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Requests for adverts.
class AReward final : public Component {
public:
    enum class ADtype : std::int32_t { Banner, Native, Inters, Vides };

    struct ADData {
        ADtype adtype{};
        Action SuccesscCallback;
        Action FailedCallback;
    };

    // Takes the kind last, whereas ADData holds it first. Both actions have the same type, so
    // swapping them would compile and reverse the outcomes.
    static ADData ADStructure(Action success, Action failure, ADtype type) {
        return {type, std::move(success), std::move(failure)};
    }
    static void Tapper(const Action& action) { action(); }
};

}  // namespace dralm
