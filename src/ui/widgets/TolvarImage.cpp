/*
 * Puts sprites on images, from an atlas or from a path, and fills the labels of an item icon. Both
 * ways of loading cut ".png" out of the name before the lookup and log an error for empty names.
 * The icon's setters keep the plain value beside the label's text, so that it can be read back.
 */
#include "ui/widgets/TolvarImage.h"

#include "engine/core/Strings.h"
#include "frame/log/Debugger.h"
#include "frame/resources/ResLoader.h"
#include "ui/widgets/TolvarText.h"

namespace dralm {

DRALM_COMPONENT(TolvarImage);
DRALM_COMPONENT(TolvarIcon);

void TolvarImage::CreateSprite(const std::string& atlasName, const std::string& spriteName) {
    // Cleared first, so that the error branches leave no old picture behind. GetImage also fills
    // m_image, which the atlas branch uses directly.
    GetImage()->SetSprite(nullptr);
    if (atlasName.empty()) {
        Debugger::LogError("[TolvarUI] TolvarImage atlasName is Null Or Empty!");
    } else if (spriteName.empty()) {
        Debugger::LogError("[TolvarUI] TolvarImage spriteName is Null Or Empty!");
    } else if (const auto atlas = ResLoader::Load<SpriteAtlas>(atlasName)) {
        m_image->SetSprite(atlas->GetSprite(ReplaceAll(spriteName, ".png", "")));
    } else {
        Debugger::LogError(Format("[TolvarUI] TolvarImage atlas {0} is Not Existed!", atlasName));
    }
}

bool TolvarImage::CreateSprite(const std::string& path) {
    if (path.empty()) {
        Debugger::LogError(Format("[TolvarUI] TolvarImage path = {0} is error!", path));
        return false;
    }
    // "icons/sword.png" is loaded as "icons/sword". The result true says that the path was not
    // empty, not that a sprite was found; an empty path has returned above with the earlier sprite
    // still in place.
    GetImage()->SetSprite(ResLoader::Load<Sprite>(ReplaceAll(path, ".png", "")));
    return true;
}

void TolvarIcon::Describe(Fields& fields) {
    fields("m_nameLabel", m_nameLabel);
    fields("m_countLabel", m_countLabel);
    fields("m_levelLabel", m_levelLabel);
    fields("m_icon", m_icon);
    fields("m_border", m_border);
}

void TolvarIcon::SetName(const std::string& name) {
    m_itemName = name;
    CommonHelper::SetText(m_nameLabel, name);
}

void TolvarIcon::SetCount(int count) {
    m_itemCount = count;
    CommonHelper::SetText(m_countLabel, ToText(count));
}

void TolvarIcon::SetLevel(int level) {
    m_itemLevel = level;
    CommonHelper::SetText(m_levelLabel, ToText(level));
}

}  // namespace dralm
