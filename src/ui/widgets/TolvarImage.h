#pragma once

#include "engine/canvas/Image.h"
#include "ui/widgets/TolvarUIBase.h"

namespace dralm {

class TolvarText;

class TolvarImage final : public TolvarUIBase {
public:
    TolvarImage() : TolvarUIBase("TolvarBase - Image") {}

    Ref<Image> GetImage() { return Element(m_image, UIElementType::Image); }

    // Both ignore ".png", and leave the image without a sprite when there is no such picture.
    void CreateSprite(const std::string& atlasName, const std::string& spriteName);
    /// False for an empty path.
    bool CreateSprite(const std::string& path);

private:
    void OnCreate() override { GetImage(); }

    Ref<Image> m_image;
};

/// The picture of an item with its name, count and level. Each label may be left out.
class TolvarIcon final : public TolvarUIBase {
public:
    TolvarIcon() : TolvarUIBase("TolvarLogic - Icon") {}
    void Describe(Fields& fields) override;

    const std::string& Name() const { return m_itemName; }
    void SetName(const std::string& name);
    int Count() const { return m_itemCount; }
    void SetCount(int count);
    int Level() const { return m_itemLevel; }
    void SetLevel(int level);
    void CreateSprite(const std::string& atlasName, const std::string& spriteName) {
        m_icon->CreateSprite(atlasName, spriteName);
    }

    Ref<TolvarText> m_nameLabel;
    Ref<TolvarText> m_countLabel;
    Ref<TolvarText> m_levelLabel;
    Ref<TolvarImage> m_icon;
    Ref<TolvarImage> m_border;

private:
    std::string m_itemName;
    int m_itemCount = 0;
    int m_itemLevel = 0;
};

}  // namespace dralm
