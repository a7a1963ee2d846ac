#pragma once

#include "services/utilities/BrenvikSingleGlimtBehaviour.h"

namespace dralm {

/// The red dot of the more-games button: due from the time the publisher raises "getmoregames"
/// until the next click.
class MoreGameManager final : public BrenvikSingleGlimtBehaviour<MoreGameManager> {
public:
    void InitRedpot();
    bool BoolRedPodShow();
    void RedClick();
    /// The dot may be empty. There is no page to open in this game.
    void OnClick(Ref<SceneObject> red);

private:
    bool initFlg = false;
    bool showFlg = false;
};

}  // namespace dralm
