#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace dralm {

/// Shadows fall on the level ground. What receives them is that ground, and casts none.
DRALM_ENUM(ShadowMode, Cast, Receive, None);

/// Growth shows only against bare soil, so no tuft pokes through a road or a pond laid over it.
DRALM_ENUM(GroundRole, None, Soil, Growth);

/// Draws a model in one call.
///
///     MeshRenderer: {model: Figures/Footman, team: "#3D8BFF"}
class MeshRenderer final : public Renderer {
public:
    /// Sets the poses, which come at rest, one for each of the mesh's bones.
    using Poser = Callback<void(const Mesh&, std::span<BonePose>)>;

    void Describe(Fields& fields) override;
    Extent Bounds() const override;

    const std::shared_ptr<Mesh>& Model() const { return m_model; }
    void SetModel(std::shared_ptr<Mesh> model) { m_model = std::move(model); }
    /// The colour of the parts that the recipe paints "team".
    Color Team() const { return m_team; }
    void SetTeam(Color team) { m_team = team; }
    /// Multiplies all colours.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }
    /// Where other models hide it, it shows through them as a flat wash of this colour, with this
    /// colour's alpha. The ground hides it as usual.
    std::optional<Color> SeenThrough() const { return m_seenThrough; }
    void SetSeenThrough(std::optional<Color> color) { m_seenThrough = color; }
    ShadowMode Shadow() const { return m_shadow; }
    GroundRole Ground() const { return m_ground; }

    /// Sets a value of this renderer's material. The one value is "_Threshold": once it is set the
    /// model is pale stone that has its colours from the bottom up to that share of its height.
    void SetFloat(std::string_view name, float value);
    std::optional<float> Threshold() const { return m_threshold; }

    /// The poser is asked only when the model is really drawn or a bone's place is wanted.
    void SetPoser(Poser poser) { m_poser = std::move(poser); }
    /// For each bone, the matrix from the model at rest to the world.
    void ComputePalette(std::span<Mat4> palette) const;
    /// Where a bone's pivot is now, in the world.
    Vec3 BonePosition(int bone) const;

private:
    std::shared_ptr<Mesh> m_model;
    Color m_team = Color::FromHex(0x3D8BFF);
    Color m_tint;
    std::optional<Color> m_seenThrough;
    ShadowMode m_shadow = ShadowMode::Cast;
    GroundRole m_ground = GroundRole::None;
    std::optional<float> m_threshold;
    Poser m_poser;
};

}  // namespace dralm
