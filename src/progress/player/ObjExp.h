#pragma once

namespace dralm {

struct Storage_Exp;

/// Where an award of experience started and ended.
struct AddExpRes {
    bool m_isLevelUp = false;
    int m_fromLevel = 0;
    int m_fromExp = 0;
    int m_fromLevelNeedExp = 0;
    int m_toLevel = 0;
    int m_toExp = 0;
    int m_toLevelNeedExp = 0;
};

/// The player's experience. Every level takes the same number of points.
class ObjExp {
public:
    void LoadData(const Storage_Exp& storage);
    void OnFirstEnterGame();
    void OnEnterGame();

    int NeedExp() const { return m_needExp; }
    AddExpRes AddExp(int addExp);

    int m_expLevel = 0;
    int m_exp = 0;  // points into the current level
    int m_totalExp = 0;

private:
    int m_needExp = 0;
};

}  // namespace dralm
