#pragma once

#include <memory>
#include <string>

namespace dralm {

class Sprite;

/// Where an icon is found, and its sprite once that has been needed.
class IconExcelData {
public:
    IconExcelData(int id, std::string icon, std::string atlas)
        : m_id(id), m_icon(std::move(icon)), m_atlas(std::move(atlas)) {}

    /// Null when the atlas or the sprite is missing; the next call tries again.
    std::shared_ptr<Sprite> GetSprite();

    int m_id = 0;
    std::string m_icon;   // the sprite's name
    std::string m_atlas;  // the atlas's path in the bundles

private:
    std::shared_ptr<Sprite> m_sprite;
};

}  // namespace dralm
