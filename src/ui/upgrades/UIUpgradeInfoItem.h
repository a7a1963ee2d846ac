#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dralm {

class Image;
class Text;

struct UpgradeInfoData {
    int m_iconID = 0;
    std::string m_title;
    std::string m_value;
};

/// One line that says what an upgrade brings.
class UIUpgradeInfoItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The icon stays as it is.
    void SetUpgradeInfo(const UpgradeInfoData& info);

private:
    Ref<Image> m_icon;
    Ref<Text> m_upgradeTitle;
    Ref<Text> m_upgradeValue;
};

}  // namespace dralm
