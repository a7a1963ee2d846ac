#pragma once

#include "engine/scene/Component.h"

namespace dralm {

class Camera;

/// One sun, light from the sky and the ground, and haze. The defaults leave level ground in the
/// colour that its recipe gives it.
struct Light {
    Vec3 toSun{-0.3f, 0.77f, 0.56f};
    Color sun = Color::FromHex(0x75663F);
    Color sky = Color::FromHex(0xA6B0CC);
    Color bounce = Color::FromHex(0xB5ABA8);
    /// What a shadow multiplies the ground with.
    Color shadow = Color::FromHex(0xAAB8CF);
    /// Also what a camera clears to.
    Color haze = Color::FromHex(0x5CCFDB);
    /// The level distances from `center` at which the haze begins and is complete.
    Vec2 hazeRange{1e5f, 2e5f};
    Vec3 center;

    /// The light on a surface with that normal; the models' shader does the same.
    Vec3 On(const Vec3& normal) const;
};

/// Lights what the cameras that see its layer draw. Of several, the one shown last holds.
class Lighting final : public Component {
public:
    /// A camera that sees no lighting, such as that of a shop's preview, has a sun over its
    /// shoulder.
    static Light For(const Camera& camera);

    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    Light m_light;
};

}  // namespace dralm
