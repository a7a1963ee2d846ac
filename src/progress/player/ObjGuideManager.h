#pragma once

namespace dralm {

struct Storage_GuideManager;

/// Whether the tutorial is running, and whether it was ever finished.
class ObjGuideManager {
public:
    void LoadData(const Storage_GuideManager& storage);
    void OnFirstEnterGame() { *this = {}; }

    void StartGuide() { m_isInGuide = true; }
    void FinishGuide();

    bool m_alreadyGuide = false;
    bool m_isInGuide = false;
};

}  // namespace dralm
