#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/render/Extent.h"

namespace dralm {

/// A joint of a model. At rest no bone is turned, so its axes are the model's.
struct Bone {
    std::string name;
    int parent = -1;  // always earlier in the list
    Vec3 pivot;       // in model space
};

/// How a bone differs from rest: scaled and turned about its pivot, then moved. The bones below it
/// follow.
struct BonePose {
    Vec3 offset;
    Quat rotation;
    Vec3 scale{1, 1, 1};
};

struct MeshVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal{};
    std::array<std::uint8_t, 4> color{};  // the fourth is how much of the team's colour is added
    std::uint8_t bone = 0;
    std::uint8_t glow = 0;  // 255 ignores the light
    std::uint8_t sway = 0;  // 255 moves by one unit in the wind
    std::uint8_t unused = 0;
};

/// A vertex of the coarser shape that casts a model's shadow.
struct ShadowVertex {
    Vec3 position;
    std::uint32_t bone = 0;
};

/// A baked model: coloured triangles, each vertex bound to one bone. docs/models.md has the recipe.
struct Mesh : Asset, Tracked {
    static constexpr std::string_view Extension = ".mesh";
    static constexpr int MostBones = 24;

    static std::shared_ptr<Mesh> Decode(std::string_view bytes, const std::string& path);
    std::string Encode() const;

    /// -1 when there is none of that name.
    int FindBone(std::string_view name) const;

    std::vector<Bone> bones;  // the first is always "Root", at the origin
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<ShadowVertex> shadowVertices;
    std::vector<std::uint16_t> shadowIndices;
    Extent bounds;  // at rest
};

}  // namespace dralm
