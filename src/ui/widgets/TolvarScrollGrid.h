// A scrolling list and its parts.
#pragma once

#include "engine/canvas/Layouts.h"
#include "engine/canvas/ScrollView.h"
#include "ui/widgets/TolvarImage.h"

namespace dralm {

class TolvarGrid final : public TolvarUIBase {
public:
    TolvarGrid() : TolvarUIBase("TolvarBase - Grid") {}

    // A lookup that finds nothing leaves m_grid null, so the next call searches and logs again.
    Ref<GridLayout> GetGrid() { return Element(m_grid, UIElementType::Grid); }
    void CleanChildren() { TolvarUITool::ClearChildren(&GetTransform()); }

    // Copies the prefab under this object and returns the copy's component of type T, not the copy
    // itself.
    template <class T> Ref<T> AddChild(Ref<SceneObject> prefab) {
        const Ref<SceneObject> child = Instantiate(prefab, &Object());
        // The copy's local scale becomes 1 whatever the prefab had.
        child->GetTransform().SetLocalScale(Vec3(1));
        return child->GetComponent<T>();
    }

private:
    void OnCreate() override { GetGrid(); }

    Ref<GridLayout> m_grid;
};

class TolvarScrollView final : public TolvarUIBase {
public:
    TolvarScrollView() : TolvarUIBase("TolvarBase - ScrollView") {}
    void Describe(Fields& fields) override;

    Ref<ScrollView> GetScrollView() { return Element(m_scrollview, UIElementType::ScrollView); }

    // Filled through Describe, unlike m_scrollview, which is looked up on this widget's own
    // object.
    Ref<GridLayout> m_grid;

private:
    void OnCreate() override { GetScrollView(); }
    // A missing grid is logged here, but the widget stays enabled.
    void OnStart() override { isComponentValid(m_grid); }

    Ref<ScrollView> m_scrollview;
};

/// Base of the cells of a list.
class TolvarScrollGridItem : public Component {
public:
    // The index picks the cell's entry out of the whole list. The base stores neither, so a
    // subclass that wants Datas and Index must call the two setters itself.
    virtual void FillData(const DataList& datas, int index) = 0;

    const DataList& Datas() const { return m_datas; }
    void SetDatas(DataList datas) { m_datas = std::move(datas); }
    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

private:
    // Held by value, so a cell's entries do not change with the caller's list.
    DataList m_datas;
    int m_index = 0;
};

class TolvarScrollGrid final : public TolvarUIBase {
public:
    TolvarScrollGrid() : TolvarUIBase("TolvarLogic - ScrollGrid") {}
    void Describe(Fields& fields) override;

    /// Replaces the cells by one for each entry.
    void CreateChildren(const DataList& datas);

    Ref<TolvarGrid> m_grid;
    Ref<TolvarScrollView> m_scrollView;

private:
    Ref<TolvarScrollGridItem> m_prefab;
    // Optional: without it the cells sit directly in the grid.
    Ref<TolvarImage> m_prefabBg;
};

}  // namespace dralm
