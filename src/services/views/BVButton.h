// The publisher's buttons.
#pragma once

#include "engine/canvas/Button.h"

namespace dralm {

/// Takes over the clicks of its object's button, which it adds if there is none.
class BVButton : public Component {
protected:
    void OnFirstRun() override;
    virtual void OnClick() {}

    Ref<Button> button;
};

/// Opens the game's store page. Never shown in this game.
class FeedbackButton final : public BVButton {
    void OnActivate() override { Object().SetActive(false); }
    void OnClick() override;
};

/// Shown only when the publisher's web site is set.
class FollowUsButton final : public BVButton {
    void OnActivate() override;
    void OnClick() override;
};

/// Shown only when the policy's address is set.
class PrivacyPolicyButton final : public BVButton {
    void OnActivate() override;
    void OnClick() override;
};

/// Never shown in this game.
class MoreGameButton final : public BVButton {
public:
    void Describe(Fields& fields) override { fields("red", red); }

private:
    void OnActivate() override { Object().SetActive(false); }
    void OnClick() override;

    Ref<SceneObject> red;
};

}  // namespace dralm
