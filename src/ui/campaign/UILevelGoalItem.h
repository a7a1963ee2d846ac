#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace dralm {

/// One goal of a level: a picture, a number on it and how many are needed.
class UILevelGoalItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The number 0 is not shown.
    void SetData(int number, int count, std::shared_ptr<Sprite> sprite);

private:
    Ref<Image> m_numIcon;
    Ref<Text> m_numTx;
    Ref<Text> m_countTx;
};

}  // namespace dralm
