#pragma once

#include "frame/root/Singleton.h"

namespace dralm {

class TextEx;

/// Has every living label translate itself again when the language changes.
class TolvarTextManager final : public Singleton<TolvarTextManager>, public Tracked {
public:
    TolvarTextManager();

    void RegisterText(Ref<TextEx> label) { m_labelList.push_back(label); }
    void UnregisterText(Ref<TextEx> label);
    void OnLanguageChange();

private:
    std::vector<Ref<TextEx>> m_labelList;
};

}  // namespace dralm
