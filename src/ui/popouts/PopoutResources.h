#pragma once

#include <map>
#include <vector>

#include "ui/popouts/PopoutBase.h"

namespace dralm {

// Level0 pop-ups are shown one at a time; Level1 pop-ups at once, any number together.
DRALM_ENUM(EPopoutShowSequence, Level0 = 0, Level1 = 1);

// The lower and the upper parent layer.
DRALM_ENUM(EPopoutDepth, Death0 = 0, Death1 = 1);

struct PopoutResData {
    void Describe(Fields& fields);

    EPopoutType m_popoutType = EPopoutType::None;
    Ref<PopoutBase> m_prefab;
    EPopoutShowSequence m_showSequence = EPopoutShowSequence::Level0;
    EPopoutDepth m_depth = EPopoutDepth::Death0;
};

/// How each type of pop-up is shown. The first record of a type counts.
class PopoutResources final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null, with an error in the log, for a type without a record.
    const PopoutResData* GetPopoutResData(EPopoutType type) const;

private:
    void OnCreate() override;

    std::vector<PopoutResData> m_popoutDatas;
    std::map<EPopoutType, PopoutResData> m_popoutTypes;
};

}  // namespace dralm
