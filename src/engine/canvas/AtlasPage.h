// An atlas file is a sequence of pages, each followed by its sprites.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Area.h"
#include "engine/render/Texture.h"

namespace dralm {

class BinaryReader;
class BinaryWriter;

struct SpritePlace {
    Vec2 size;
    Insets border;
    Area uv;
};

/// One texture of an atlas. Its pixels stay packed as runs, which unpack far faster than a PNG.
class AtlasPage final : public Texture {
public:
    static void Write(BinaryWriter& writer, const Bitmap& pixels);
    /// Equal pages are one object, so an atlas that comes both from a bundle and from the resources
    /// needs its textures only once.
    static std::shared_ptr<AtlasPage> Read(BinaryReader& reader);
    explicit AtlasPage(BinaryReader& reader);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    Bitmap Pixels() const override;

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_runs;  // each a count byte and a colour
};

}  // namespace dralm
