#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "progress/items/ObjItem.h"
#include "ui/text/UIItemTextEffect.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// Shows one item: its picture, count and name.
class UIItem final : public UIBase {
public:
    void Describe(Fields& fields) override;

    void SetData(const ObjItem& item);
    void UpdateCount(const ObjItem& item);
    /// Whether the bag holds what is shown; never for a count of 0.
    bool IsItemEnough() const;
    void SetUIGray(bool gray);
    void ChangeFontColor(Ref<Text> text, const UIItemTextColorData& data);

    // Colours that content keeps ready for ChangeFontColor.
    bool m_useCustomColor = false;
    UIItemTextColorData m_goldColor;
    UIItemTextColorData m_diamondColor;
    UIItemTextColorData m_productionColor;

private:
    void OnAwaked() override;

    ObjItem m_data;
    Ref<Image> m_icon;
    Ref<Text> m_countTx;
    Ref<Text> m_nameTx;
    Ref<UIItemTextEffect> m_textEffect;
    GraphicMaterial m_gray = GraphicMaterial::Grey;
    std::vector<Ref<Graphic>> m_graphics;
};

}  // namespace dralm
