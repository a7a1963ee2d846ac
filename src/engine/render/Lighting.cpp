/*
 * Keeps a list of the active lightings in the order of their activation and picks for a camera the
 * latest one whose layer it sees. For hands out a copy with the direction normalized and the
 * centre filled in, so the described values stay as they were set.
 */
#include "engine/render/Lighting.h"

#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

PerRun<std::vector<Ref<Lighting>>> g_lightings;

Vec3 Channels(const Color& color) {
    return {color.r, color.g, color.b};
}

}  // namespace

DRALM_COMPONENT(Lighting);

Vec3 Light::On(const Vec3& normal) const {
    // A normal straight up takes all of the sky's colour, straight down all of the bounce, and a
    // level one half of each. The sun gives 0.96 when faced, still 0.16 side on, and nothing once
    // the dot product is -0.2 or less.
    return Lerp(Channels(bounce), Channels(sky), normal.y * 0.5f + 0.5f) +
           Channels(sun) * Clamp01(glm::dot(normal, toSun) * 0.8f + 0.16f);
}

Light Lighting::For(const Camera& camera) {
    // From the back, in a plain loop: clang 14 cannot compile views::reverse with libstdc++ 12.
    for (auto each = g_lightings->rbegin(); each != g_lightings->rend(); ++each) {
        const Ref<Lighting>& lighting = *each;
        if (camera.CullingMask().Contains(lighting->Object().Layer())) {
            Light light = lighting->m_light;
            light.toSun = Normalized(light.toSun);
            light.center = lighting->GetTransform().Position();
            return light;
        }
    }
    Light studio;
    // The direction is given in the camera's own space: to the left, above and behind it, as it
    // looks along +z.
    studio.toSun = camera.GetTransform().Rotation() * Normalized(Vec3(-0.45f, 0.55f, -0.7f));
    return studio;
}

void Lighting::Describe(Fields& fields) {
    fields("toSun", m_light.toSun);
    fields("sun", m_light.sun);
    fields("sky", m_light.sky);
    fields("bounce", m_light.bounce);
    fields("shadow", m_light.shadow);
    fields("haze", m_light.haze);
    fields("hazeRange", m_light.hazeRange);
}

void Lighting::OnActivate() {
    g_lightings->emplace_back(this);
}

void Lighting::OnDeactivate() {
    std::erase(*g_lightings, Ref(this));
}

}  // namespace dralm
