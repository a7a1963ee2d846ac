// A tab bar, its tabs and the page that they switch.
#pragma once

#include "ui/widgets/TolvarControls.h"

namespace dralm {

class TolvarTabItem : public TolvarUIBase {
public:
    TolvarTabItem() : TolvarUIBase("TolvarLogic - Tab") {}
    void Describe(Fields& fields) override;

    virtual void FillData(const DataList& data, int index) = 0;
    virtual void OnSelected() { ShowSelectHighLight(true); }
    void OnDisSelected() { ShowSelectHighLight(false); }
    void ShowSelectHighLight(bool show);
    Ref<Button> GetButton() const { return m_button->GetButton(); }

protected:
    void OnCreate() override { ShowSelectHighLight(false); }

    Ref<TolvarButton> m_button;

private:
    Ref<TolvarImage> m_selectHighLight;
};

class TolvarTabContent : public Component {
public:
    virtual void SwitchTab(int index) = 0;
};

class TolvarTab final : public TolvarUIBase {
public:
    using OnSwitch = Callback<void(int index)>;

    TolvarTab() : TolvarUIBase("TolvarLogic - Tab") {}
    void Describe(Fields& fields) override;

    void ClearTabs();
    /// Replaces the tabs by one for each entry. None is selected.
    void SetTabs(const DataList& datas);
    void Switch(Ref<TolvarTabItem> item);

    /// -1 while none is selected.
    int Index() const { return m_index; }
    /// An index that names no tab, as any does in an empty bar, selects nothing.
    void SetIndex(int index);
    int TabCount() const { return static_cast<int>(m_tabs.size()); }

    OnSwitch onSwitch;

private:
    void OnCreate() override { ClearTabs(); }

    Ref<Transform> m_tabRoot;
    Ref<TolvarTabItem> m_tabPrefab;
    int m_index = -1;
    std::vector<Ref<TolvarTabItem>> m_tabs;
};

}  // namespace dralm
