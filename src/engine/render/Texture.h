#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"

namespace dralm {

/// A picture to draw with. Its pixels reach the graphics card when it is first drawn and again
/// after a change, so it works without a window. The coordinate (0, 0) is its top left corner.
class Texture : public Asset, public Tracked {
public:
    static constexpr std::string_view Extension = ".png";
    /// A loaded texture has mipmaps.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& path);

    explicit Texture(Bitmap bitmap, bool mipmaps = false)
        : m_bitmap(std::move(bitmap)), m_mipmaps(mipmaps) {}

    virtual int Width() const { return m_bitmap.width; }
    virtual int Height() const { return m_bitmap.height; }
    bool HasMipmaps() const { return m_mipmaps; }

    virtual Bitmap Pixels() const { return m_bitmap; }
    /// For changing the pixels or replacing the bitmap. Ask again for each change.
    Bitmap& EditPixels() {
        ++m_version;
        return m_bitmap;
    }
    int Version() const { return m_version; }

private:
    Bitmap m_bitmap;
    bool m_mipmaps = false;
    int m_version = 0;
};

/// A texture that a camera draws into, in the frames in which the interface shows it. It has no
/// pixels in memory: Drawing::Read fetches them.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(Bitmap()), m_width(width), m_height(height) {}

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }

private:
    int m_width = 0;
    int m_height = 0;
};

}  // namespace dralm
