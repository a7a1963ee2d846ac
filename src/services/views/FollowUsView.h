#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Invites the player to the publisher's web site.
class FollowUsView final : public Component {
public:
    static void Show();

    void Describe(Fields& fields) override { fields("m_siteButton", m_siteButton); }
    void Expose(Operations& operations) override;

    void OnOK();
    void OpenBrenvikURL();

private:
    void OnCreate() override;

    Ref<SceneObject> m_siteButton;
};

}  // namespace dralm
