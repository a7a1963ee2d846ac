#pragma once

#include "ui/widgets/TolvarScrollGrid.h"

namespace dralm {

struct SIGN_ACTIVITY_DATA;

/// One day of the sign-in window, with its reward.
class UISignItem final : public TolvarScrollGridItem {
public:
    void Describe(Fields& fields) override;
    void FillData(const DataList& rows, int index) override;
    void UpdateSignState(bool isSigned, bool unlocked);

    // Both are 0 until the cell is filled.
    int RewardType() const;
    int Day() const;

private:
    Ref<TolvarText> m_day;
    Ref<TolvarIcon> m_icon;
    Ref<SceneObject> m_recived;
    Ref<SceneObject> m_locking;
    const SIGN_ACTIVITY_DATA* m_signData = nullptr;
};

}  // namespace dralm
