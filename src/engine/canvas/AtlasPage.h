// An atlas file is a sequence of pages, each followed by its sprites.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Area.h"
#include "engine/render/Bitmap.h"

namespace dralm {

class BinaryReader;
class BinaryWriter;
class Texture;

struct SpritePlace {
    Vec2 size;
    Insets border;
    Area uv;
};

/// One texture of an atlas. Its pixels are stored as runs, which unpack far faster than a PNG.
class AtlasPage {
public:
    static void Write(BinaryWriter& writer, const Bitmap& pixels);
    explicit AtlasPage(BinaryReader& reader);

    const Texture* GetTexture();

private:
    int m_width = 0;
    int m_height = 0;
    std::string m_runs;  // each a count byte and a colour
    std::shared_ptr<Texture> m_texture;
};

}  // namespace dralm
