#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/canvas/Area.h"

namespace dralm {

class AtlasPage;
class Texture;

/// One picture of an atlas. Its path is "<Atlas>/<Sprite>", and Name() its name in the atlas.
class Sprite final : public Asset {
public:
    static constexpr std::string_view Extension = ".sprite";
    static std::shared_ptr<Sprite> Decode(std::string_view bytes, const std::string& path);
    /// For a damaged picture: one of no size and no texture, which is left out where it is shown.
    static std::shared_ptr<Sprite> StandIn();

    /// Null for the stand-in.
    const Texture* GetTexture() const;

    Vec2 size;      // in canvas units
    Insets border;  // what keeps its size when the picture is stretched
    Area uv;        // of the lower left and the upper right corner
    std::shared_ptr<AtlasPage> page;
};

/// All pictures of one folder of content/pictures/, in one self-contained file.
class SpriteAtlas final : public Asset {
public:
    static constexpr std::string_view Extension = ".atlas";
    static std::shared_ptr<SpriteAtlas> Decode(std::string_view bytes, const std::string& path);

    /// Null when there is none of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<Sprite>> m_sprites;
};

}  // namespace dralm
