/*
 * Reads and writes the binary form of a mesh. Encode and Decode must keep the same fields in the
 * same order. Decode checks what later code takes for granted, and works out the bounds, which are
 * not stored, from the vertices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Binary.h"

namespace dralm {
namespace {

template <class Vertex>
bool IsSound(const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices,
             std::size_t boneCount) {
    // Whole triangles only, with each index inside the vertex list and each bone inside the bone
    // list. An empty shape passes.
    return indices.size() % 3 == 0 &&
           std::ranges::all_of(indices, [&](auto index) { return index < vertices.size(); }) &&
           std::ranges::all_of(vertices, [&](const auto& each) { return each.bone < boneCount; });
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Decode(std::string_view bytes, const std::string&) {
    BinaryReader reader(bytes);
    auto mesh = std::make_shared<Mesh>();
    const int boneCount = reader.Read<std::uint8_t>();
    // The upper limit lets arrays of MostBones entries hold any decoded mesh's bones. A bad count
    // is only noted here; the throw comes after the lists are read.
    bool sound = boneCount >= 1 && boneCount <= MostBones;
    for (int i = 0; i < boneCount; ++i) {
        // Braces evaluate their entries from left to right, which keeps the three reads in the
        // order of the bytes. The arguments of an ordinary call have no such order.
        mesh->bones.push_back(
            {std::string(reader.ReadText()), reader.Read<int>(), reader.Read<Vec3>()});
        // A parent must come before its child, so palettes can be computed in one pass. The first
        // bone can only have a negative parent, which means none.
        sound = sound && mesh->bones.back().parent < i;
    }
    mesh->vertices = reader.ReadList<MeshVertex>();
    mesh->indices = reader.ReadList<std::uint16_t>();
    mesh->shadowVertices = reader.ReadList<ShadowVertex>();
    mesh->shadowIndices = reader.ReadList<std::uint16_t>();
    if (!sound || !IsSound(mesh->vertices, mesh->indices, boneCount) ||
        !IsSound(mesh->shadowVertices, mesh->shadowIndices, boneCount)) {
        throw std::runtime_error("the mesh is damaged");
    }
    for (const MeshVertex& vertex : mesh->vertices) {
        mesh->bounds.Include(vertex.position);
    }
    return mesh;
}

std::string Mesh::Encode() const {
    BinaryWriter writer;
    writer.Write(static_cast<std::uint8_t>(bones.size()));
    for (const Bone& bone : bones) {
        writer.WriteText(bone.name);
        writer.Write(bone.parent);
        writer.Write(bone.pivot);
    }
    writer.WriteList(vertices);
    writer.WriteList(indices);
    writer.WriteList(shadowVertices);
    writer.WriteList(shadowIndices);
    return writer.Bytes();
}

int Mesh::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace dralm
