/*
 * Decodes atlases and finds single pictures in them. A sprite's own file leads to its atlas, which
 * is loaded through Resources and asked for the picture by name, so the Sprite handed out is the
 * same object that the atlas holds. Sprites of one page share ownership of it.
 */
#include "engine/canvas/Sprite.h"

#include "engine/canvas/AtlasPage.h"
#include "engine/core/Binary.h"

namespace dralm {

/// The file holds only the atlas's path: it is there so that a sprite loads like any other asset.
std::shared_ptr<Sprite> Sprite::Decode(std::string_view bytes, const std::string& path) {
    const std::string atlasPath(bytes);
    const auto atlas = Resources::Load<SpriteAtlas>(atlasPath);
    // Separates an atlas that is there but does not load from one whose file cannot be read, which
    // ends in the runtime_error below.
    if (!atlas && Resources::ReadFile(atlasPath + std::string(SpriteAtlas::Extension))) {
        throw NeedRefused("its atlas cannot be loaded");
    }
    // "Camp/Tree" asks for "Tree"; without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    auto sprite = atlas ? atlas->GetSprite(path.substr(path.rfind('/') + 1)) : nullptr;
    if (!sprite) {
        throw std::runtime_error("its atlas does not hold it");
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::StandIn() {
    return std::make_shared<Sprite>();
}

const Texture* Sprite::GetTexture() const {
    return page.get();
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(std::string_view bytes, const std::string& path) {
    auto atlas = std::make_shared<SpriteAtlas>();
    // Pages follow one another up to the end of the bytes, each with a count and that many names
    // and places.
    for (BinaryReader reader(bytes); !reader.AtEnd();) {
        const auto page = AtlasPage::Read(reader);
        for (int count = reader.Read<int>(); count > 0; --count) {
            const std::string name(reader.ReadText());
            const auto place = reader.Read<SpritePlace>();
            auto sprite = std::make_shared<Sprite>();
            sprite->SetPath(path + "/" + name);
            sprite->size = place.size;
            sprite->border = place.border;
            sprite->uv = place.uv;
            sprite->page = page;
            // A repeated name replaces the earlier sprite.
            atlas->m_sprites[name] = std::move(sprite);
        }
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : found->second;
}

}  // namespace dralm
