/*
 * Fills a list's grid with cells: the old children go first, then each entry gets a copy of the
 * cell prefab, placed in its own background when one is set.
 */
#include "ui/widgets/TolvarScrollGrid.h"

namespace dralm {

DRALM_COMPONENT(TolvarGrid);
DRALM_COMPONENT(TolvarScrollView);
DRALM_COMPONENT(TolvarScrollGrid);

void TolvarScrollView::Describe(Fields& fields) {
    fields("m_grid", m_grid);
}

void TolvarScrollGrid::Describe(Fields& fields) {
    fields("m_grid", m_grid);
    fields("m_scrollView", m_scrollView);
    fields("m_prefab", m_prefab);
    fields("m_prefabBg", m_prefabBg);
}

void TolvarScrollGrid::CreateChildren(const DataList& datas) {
    m_grid->CleanChildren();
    SceneObject* grid = &m_grid->Object();
    for (int index = 0; index < std::ssize(datas); ++index) {
        SceneObject* parent = m_prefabBg ? &Instantiate(m_prefabBg, grid)->Object() : grid;
        // The whole list is passed along with the index, so a cell can look beyond its own entry.
        Instantiate(m_prefab, parent)->FillData(datas, index);
    }
    grid->SetActive(true);
}

}  // namespace dralm
