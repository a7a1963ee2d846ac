// The icons of items, units, skills, chapters and shop tabs, by id.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "tables/icons/IconExcelData.h"

namespace dralm {

class Image;
class SpriteRenderer;

DRALM_ENUM(EIconId, NoItem = 1020101, Soldier_Infantry = 1020201, Soldier_Archer = 1020202,
           Soldier_Magician = 1020203);

/// Making one fills the icon registry, the first time in a run.
struct ExcelDataHelper {
    ExcelDataHelper();
};

namespace IconHelper {

/// Registers the icons of the seven tables that have them. The first row of an id wins.
void Init();

void AddIconData(int id, const std::string& icon, const std::string& atlas);
void AddIconData(int id, std::shared_ptr<IconExcelData> icon);
/// Lets `key` share the record of `existsKey`.
void AddIconData(int key, int existsKey);

/// Null for 0, and with a warning for any other unknown id.
std::shared_ptr<IconExcelData> GetIcon(int id);

// Each leaves its target as it is when there is no such icon or it cannot be loaded.
void LoadSprite(Ref<Image> image, int iconId);
void LoadSprite(Ref<Image> image, EIconId iconId);
void LoadSprite(Ref<Image> image, const std::shared_ptr<IconExcelData>& icon);
/// Does nothing on an inactive object.
void LoadSprite(Ref<SpriteRenderer> renderer, const std::shared_ptr<IconExcelData>& icon);

std::shared_ptr<Sprite> LoadSpriteFromAssetBundle(const std::string& iconName,
                                                  const std::string& spriteAtlasABPath);

}  // namespace IconHelper
}  // namespace dralm
