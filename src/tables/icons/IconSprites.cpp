// The half of the icon registry that loads sprites and puts them on display.
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/log/Debugger.h"
#include "frame/resources/ResourceManager.h"
#include "frame/utilities/CommonHelper.h"
#include "tables/icons/IconHelper.h"

namespace dralm {
namespace {

// Common end of the LoadSprite overloads for images and renderers. A missing record or an empty
// name returns quietly, and the display changes only once a sprite has been obtained, so a failed
// load keeps the old picture.
template <class Display> void Show(Display& display, const std::shared_ptr<IconExcelData>& icon) {
    if (!icon || icon->m_icon.empty() || icon->m_atlas.empty()) {
        return;
    }
    // Compares names to avoid loading and setting a sprite that is already on display. With the
    // icon "sword", a shown "sword" or "sword(Clone)" both count as the same.
    if (const auto& shown = display.GetSprite();
        shown && (shown->Name() == icon->m_icon ||
                  ReplaceAll(shown->Name(), "(Clone)", "") == icon->m_icon)) {
        return;
    }
    if (auto sprite = icon->GetSprite()) {
        display.SetSprite(std::move(sprite));
    } else {
        Debugger::LogError(
            "[pruv] 加载Sprite错误 iconName = {0} spriteAtlasABPath = {1} stageObject = {2}",
            icon->m_icon, icon->m_atlas, CommonHelper::GetHierarchyPath(&display.GetTransform()));
    }
}

}  // namespace

std::shared_ptr<Sprite> IconExcelData::GetSprite() {
    // Only a success is kept, and it is shared by all holders of this record.
    if (!m_sprite) {
        m_sprite = IconHelper::LoadSpriteFromAssetBundle(m_icon, m_atlas);
    }
    return m_sprite;
}

void IconHelper::LoadSprite(Ref<Image> image, int iconId) {
    // For id 0 GetIcon returns null without a warning, and Show then does nothing.
    LoadSprite(image, GetIcon(iconId));
}

void IconHelper::LoadSprite(Ref<Image> image, EIconId iconId) {
    // The cast selects the int overload; without it this method would call itself.
    LoadSprite(image, static_cast<int>(iconId));
}

void IconHelper::LoadSprite(Ref<Image> image, const std::shared_ptr<IconExcelData>& icon) {
    if (image) {
        Show(*image, icon);
    }
}

void IconHelper::LoadSprite(Ref<SpriteRenderer> renderer,
                            const std::shared_ptr<IconExcelData>& icon) {
    // An inactive object is left out before GetSprite, so no atlas is loaded for it.
    if (renderer && renderer->Object().IsActive()) {
        Show(*renderer, icon);
    }
}

std::shared_ptr<Sprite>
IconHelper::LoadSpriteFromAssetBundle(const std::string& iconName,
                                      const std::string& spriteAtlasABPath) {
    // The reference is never given back: icons are needed until the end.
    const auto atlas = ResourceManager::Instance()->LoadResource<SpriteAtlas>(spriteAtlasABPath);
    return atlas ? atlas->GetSprite(iconName) : nullptr;
}

}  // namespace dralm
