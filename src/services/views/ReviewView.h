#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Asks for a review. The game's stores offer no way to one, so Show opens nothing.
class ReviewView final : public Component {
public:
    /// Calls back at once, unless a review has been recorded.
    static void Show(Action closeCallback);

    void Expose(Operations& operations) override;

    void OnGoReivew();
    void OnCancel();
};

}  // namespace dralm
