#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace dralm {

/// A number that rolls to each new value.
class UIGameCollection final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the value at once.
    void Init(double value);
    void SetNewValue(double newValue);
    void SetIcon(int iconID);

    Ref<Image> m_icon;
    bool m_hasNewValue = false;  // until the frame after it has arrived

private:
    void OnFrame() override;
    void ShowValue() const;

    std::string m_format;
    Ref<Text> m_currentValueTx;
    float m_lerp = 0.1f;  // the share of the remaining way that a frame covers
    double m_curValue = 0;
    double m_newValue = 0;
    double m_updateValue = 0;
};

}  // namespace dralm
