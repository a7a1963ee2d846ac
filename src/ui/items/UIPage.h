#pragma once

#include "engine/canvas/Button.h"
#include "engine/scene/Transform.h"

namespace dralm {

/// The mark of one page.
class UIPageIndex final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnSelect();
    void OnDisselect();

private:
    Ref<SceneObject> m_selectObj;
};

/// Buttons for the previous and the next page, and a mark for each page.
class UIPage final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void CreateIndex(int count);
    /// Tells m_onSelectIndex, and selects.
    void ChangePage(int index);
    void SelectIndex(int index);
    void OnClick_PreviousPage();
    void OnClick_NextPage();

    Callback<void(int)> m_onSelectIndex;

private:
    void OnFirstRun() override;

    Ref<UIPageIndex> m_indexPrefab;
    Ref<Transform> m_indexRoot;
    Ref<Button> m_previousBtn;
    Ref<Button> m_nextBtn;
    std::vector<Ref<UIPageIndex>> m_allIndexes;
    int m_curIndex = 0;
};

}  // namespace dralm
