// Turns the recipes in content/models/ into meshes. docs/models.md describes them.
#include <algorithm>
#include <map>

#include "bake/Bake.h"
#include "bake/models/Placement.h"
#include "bake/models/Portrait.h"
#include "bake/models/Solids.h"
#include "engine/core/Format.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneSource.h"

namespace dralm::bake {
namespace {

// The model itself counts as the first level, so 16 levels pass and the next one fails.
constexpr int DeepestInclude = 16;
constexpr float SmoothCrease = 80;
constexpr float FlatCrease = 1;
/// A solid that is smaller than this in every direction casts no shadow.
constexpr float SmallestCaster = 0.6f;

using Recipes = std::map<std::string, DataNode>;

/// What a group hands down to its parts. A paint is a colour and a share of the team's colour.
struct Style {
    Mat4 matrix;
    // True below an odd number of mirrors across x. Bone names then change between R and L.
    bool swapsSides = false;
    Vec4 bottomPaint{0.8f, 0.8f, 0.8f, 0};
    Vec4 topPaint = bottomPaint;
    float shade = 1;
    float glow = 0;
    // x is the sway at the bottom of a solid, y the one at its top.
    Vec2 sway;
    DataNode bone;
    // While unset, the solid itself decides whether it is rounded.
    std::optional<bool> smooth;
    int sides = 0;
    bool shadow = true;
    int depth = 0;
};

// The fourth number is the team's share: "team" has no colour of its own and a share of 1, any
// other paint a share of 0.
Vec4 ReadPaint(const DataNode& node) {
    if (node.Text() == "team") {
        return {0, 0, 0, 1};
    }
    const Color color = ReadAs<Color>(node);
    return {color.r, color.g, color.b, 0};
}

// Up to 1 it darkens, beyond 1 it moves towards white. At 1.5 the team paint (0, 0, 0, 1) becomes
// (0.5, 0.5, 0.5, 0.5), so the team's share fades along.
Vec4 Shaded(const Vec4& paint, float shade) {
    return shade <= 1 ? paint * shade : Lerp(paint, Vec4(1, 1, 1, 0), shade - 1);
}

// Starts from a copy of the inherited style and replaces what the part names; a shade is not
// multiplied with the group's. Taking a key removes it from the part, on which RefuseLeftovers
// depends.
Style TakeStyle(DataNode& part, Style style) {
    if (const DataNode color = part.Take("color"); !color.IsNull()) {
        if (color.IsList() && color.items.size() != 2) {
            color.Fail("a gradient is [bottom, top]");
        }
        style.bottomPaint = ReadPaint(color.IsList() ? color.items[0] : color);
        style.topPaint = ReadPaint(color.IsList() ? color.items[1] : color);
    }
    if (DataNode bone = part.Take("bone"); !bone.IsNull()) {
        style.bone = std::move(bone);
    }
    style.shade = TakeOr(part, "shade", style.shade);
    style.glow = TakeOr(part, "glow", style.glow);
    style.sway = TakeOr(part, "sway", style.sway);
    style.smooth = TakeOr(part, "smooth", style.smooth);
    style.sides = TakeOr(part, "sides", style.sides);
    style.shadow = TakeOr(part, "shadow", style.shadow);
    return style;
}

// "HandR" becomes "HandL" and the reverse. A name with another ending belongs to both sides and
// stays.
std::string OtherSide(std::string name) {
    if (name.ends_with('R') || name.ends_with('L')) {
        name.back() = name.back() == 'R' ? 'L' : 'R';
    }
    return name;
}

// Known keys have been taken by now, so whatever remains is misspelt or out of place.
void RefuseLeftovers(const DataNode& map) {
    for (const DataNode& entry : map.Map()) {
        entry.Fail(Format("\"{0}\" means nothing here", entry.key));
    }
}

Extent ExtentOf(const std::vector<Vec3>& points) {
    Extent extent;
    for (const Vec3& point : points) {
        extent.Include(point);
    }
    return extent;
}

// Builds one mesh while walking down a recipe. AddRecipe sets the bones and passes the rest to
// AddPart, which calls itself for groups and AddRecipe for includes, until AddSolid and AddShadow
// append triangles. Styles travel down by value, so siblings do not affect each other.
class ModelBuilder {
public:
    ModelBuilder(const Recipes& recipes, const std::string& path) : m_recipes(recipes) {
        // Must be bone 0, which BoneIndex returns for a part or bone that names none.
        m_mesh.bones.push_back({"Root"});
        AddRecipe(DataNode::FromText(path), {}, {});
        // Indices have 16 bits. AppendIndices cuts them without a test while the model grows, so
        // this check afterwards is what keeps a wrapped index from being written.
        if (std::max(m_mesh.vertices.size(), m_mesh.shadowVertices.size()) > UINT16_MAX) {
            recipes.at(path).Fail("the model has too many vertices");
        }
    }

    const Mesh& Result() const { return m_mesh; }

private:
    void AddRecipe(const DataNode& path, const DataNode& arguments, Style style) {
        if (!m_recipes.contains(path.Text())) {
            path.Fail(Format("there is no model \"{0}\"", path.Text()));
        }
        // Counted in this call's own copy of the style, so it measures nesting and not the number
        // of includes.
        if (++style.depth > DeepestInclude) {
            path.Fail(Format("the model \"{0}\" includes itself", path.Text()));
        }
        DataNode recipe = SceneSource::WithArguments(m_recipes.at(path.Text()), path, arguments);
        const DataNode bones = recipe.Take("bones");
        // Bones come before parts, because a part looks up its bone by name at once.
        for (const DataNode& bone : bones.List()) {
            AddBone(bone, style.matrix);
        }
        if (!recipe.Map().empty()) {
            AddPart(recipe, style);
        }
    }

    void AddBone(DataNode node, const Mat4& matrix) {
        const DataNode name = node.At("name");
        node.Take("name");
        const DataNode parent = node.Take("parent");
        const Vec3 pivot = TakeOr(node, "at", Vec3());
        const bool mirrored = TakeOr<std::string>(node, "mirror", "") == "x";
        RefuseLeftovers(node);
        // The parent is looked up right away and must therefore be listed before its children.
        SetBone(name, {name.Text(), BoneIndex(parent, false), matrix * Vec4(pivot, 1)});
        if (mirrored) {
            // With mirror: x, "ArmR" at x = 0.5 below "ShoulderR" also yields "ArmL" at x = -0.5
            // below "ShoulderL". That parent must exist too.
            SetBone(name, {OtherSide(name.Text()), BoneIndex(parent, true),
                           matrix * Vec4(-pivot.x, pivot.y, pivot.z, 1)});
        }
    }

    void SetBone(const DataNode& place, const Bone& bone) {
        // A known name only moves its pivot. Its index and parent stay, so vertices already bound
        // to it remain right.
        if (const int known = m_mesh.FindBone(bone.name); known >= 0) {
            m_mesh.bones[known].pivot = bone.pivot;
        } else if (m_mesh.bones.size() < Mesh::MostBones) {
            m_mesh.bones.push_back(bone);
        } else {
            place.Fail(Format("a model has at most {0} bones", Mesh::MostBones));
        }
    }

    int BoneIndex(const DataNode& name, bool swapsSides) const {
        if (name.IsNull()) {
            return 0;
        }
        const std::string wanted = swapsSides ? OtherSide(name.Text()) : name.Text();
        const int index = m_mesh.FindBone(wanted);
        if (index < 0) {
            name.Fail(Format("there is no bone \"{0}\"", wanted));
        }
        return index;
    }

    void AddPart(DataNode part, const Style& inherited) {
        const Style own = TakeStyle(part, inherited);
        const std::vector<Placement> placements = TakePlacements(part);
        const DataNode include = part.Take("include");
        // Left in place when there is no include, so that RefuseLeftovers rejects a stray "with".
        const DataNode arguments = include.IsNull() ? DataNode() : part.Take("with");
        const DataNode group = part.Take("parts");
        const bool isSolid = include.IsNull() && group.IsNull();
        // TakeSolid removes the keys it reads, so the coarse solid for the shadow needs a copy
        // that still has them.
        DataNode spare = part;
        const Solid solid = isSolid ? TakeSolid(part, own.sides, false) : Solid();
        const Solid coarse = isSolid && own.shadow ? TakeSolid(spare, own.sides, true) : Solid();
        RefuseLeftovers(part);

        for (const Placement& placement : placements) {
            Style style = own;
            // The group's matrix stands on the left: the part is first placed within its group,
            // then moves with it.
            style.matrix = own.matrix * placement.matrix;
            // Acts as an exclusive or: a mirror within a mirror gives back the original sides.
            style.swapsSides = own.swapsSides != placement.swapsSides;
            if (isSolid) {
                AddSolid(solid, style);
                AddShadow(coarse.surface, style);
            }
            if (!include.IsNull()) {
                AddRecipe(include, arguments, style);
            }
            for (const DataNode& member : group.List()) {
                AddPart(member, style);
            }
        }
    }

    // Paint and sway follow the height within the unposed solid, so a gradient turns with its
    // part. For a solid from y = 0 to 2, a corner at 0.5 has height 0.25, a quarter of the way
    // from bottom to top. In a flat solid the small divisor avoids 0 / 0, and the height is 0.
    void AddSolid(const Solid& solid, const Style& style) {
        const std::vector<Vec3>& unposed = solid.surface.Points();
        const Extent extent = ExtentOf(unposed);
        Surface surface = solid.surface;
        surface.Transform(style.matrix);
        const Surface::Triangles triangles =
            surface.Triangulate(style.smooth.value_or(solid.rounded) ? SmoothCrease : FlatCrease);
        // Has to precede the loop: the number of vertices so far is the offset of the new ones.
        AppendIndices(m_mesh.indices, triangles, m_mesh.vertices.size());
        for (const Surface::Corner& corner : triangles.corners) {
            const float height =
                (unposed[corner.point].y - extent.min.y) / std::max(extent.Size().y, 1e-6f);
            const Vec4 paint = Shaded(Lerp(style.bottomPaint, style.topPaint, height), style.shade);
            MeshVertex& vertex = m_mesh.vertices.emplace_back();
            vertex.position = surface.Points()[corner.point];
            for (int i = 0; i < 3; ++i) {
                // Maps -1 to 1 onto -127 to 127, which a signed byte can hold.
                vertex.normal[i] = static_cast<std::int8_t>(RoundToInt(corner.normal[i] * 127));
            }
            for (int i = 0; i < 4; ++i) {
                vertex.color[i] = Color32::ToByte(paint[i]);
            }
            vertex.bone = static_cast<std::uint8_t>(BoneIndex(style.bone, style.swapsSides));
            vertex.glow = Color32::ToByte(style.glow);
            vertex.sway = Color32::ToByte(Lerp(style.sway.x, style.sway.y, height));
        }
    }

    void AddShadow(Surface surface, const Style& style) {
        surface.Transform(style.matrix);
        // Measured after the transform, so the scale counts: a cube of 0.5 casts no shadow, but at
        // scale 2 it does.
        const Vec3 size = ExtentOf(surface.Points()).Size();
        if (std::max({size.x, size.y, size.z}) < SmallestCaster) {
            return;
        }
        const auto bone = static_cast<std::uint32_t>(BoneIndex(style.bone, style.swapsSides));
        // No angle between faces exceeds 180, so no edge counts as a crease. The shadow keeps only
        // positions and bones, not normals.
        const Surface::Triangles triangles = surface.Triangulate(180);
        AppendIndices(m_mesh.shadowIndices, triangles, m_mesh.shadowVertices.size());
        for (const Surface::Corner& corner : triangles.corners) {
            m_mesh.shadowVertices.push_back({surface.Points()[corner.point], bone});
        }
    }

    static void AppendIndices(std::vector<std::uint16_t>& indices,
                              const Surface::Triangles& triangles, std::size_t firstVertex) {
        for (const std::uint32_t index : triangles.indices) {
            indices.push_back(static_cast<std::uint16_t>(firstVertex + index));
        }
    }

    // Only a reference, so the recipes must outlive the builder.
    const Recipes& m_recipes;
    Mesh m_mesh;
};

void WriteModels(Bake& bake) {
    Recipes recipes;
    // Reads all the recipes first, as any of them may be included by another.
    bake.ForEach("models", ".yaml",
                 [&](const Source& source) { recipes[source.path] = source.Yaml(); });
    bake.ForEach("models", ".yaml", [&](const Source& source) {
        // The slash put in front lets "Parts/Wheel" match as well as "Figures/Parts/Wheel". Such
        // recipes are used through includes and get no mesh of their own.
        if (recipes.contains(source.path) &&
            ("/" + source.path).find("/Parts/") == std::string::npos) {
            const ModelBuilder builder(recipes, source.path);
            bake.Write(source.path + std::string(Mesh::Extension), builder.Result().Encode());
            if (source.path.starts_with("Figures/")) {
                AddPortrait(bake, source.path.substr(source.path.rfind('/') + 1), builder.Result());
            }
        }
    });
}

DRALM_BAKE_STEP(Write, WriteModels);

}  // namespace
}  // namespace dralm::bake
