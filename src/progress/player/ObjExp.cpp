/*
 * Keeps the experience level and the points into it, and reports each award as a before and after
 * pair.
 */
#include "progress/player/ObjExp.h"

#include "progress/player/Saturating.h"
#include "progress/save/SaveRecords.h"

namespace dralm {

void ObjExp::LoadData(const Storage_Exp& storage) {
    m_expLevel = storage.m_expLevel;
    m_exp = storage.m_exp;
    m_totalExp = storage.m_totalExp;
}

void ObjExp::OnFirstEnterGame() {
    m_expLevel = 1;
    m_exp = 0;
    m_totalExp = 0;
}

void ObjExp::OnEnterGame() {
    m_needExp = 10;
    if (m_expLevel == 0) {
        m_expLevel = 1;
    }
}

AddExpRes ObjExp::AddExp(int addExp) {
    AddExpRes result{
        .m_fromLevel = m_expLevel, .m_fromExp = m_exp, .m_fromLevelNeedExp = m_needExp};
    m_exp = SaturatedSum(m_exp, addExp);
    m_totalExp = SaturatedSum(m_totalExp, addExp);
    // The need is 0 until OnEnterGame, and this test then prevents a division by zero.
    if (m_needExp > 0 && m_exp >= m_needExp) {
        // One award can cross several levels. From level 1 with 7 of 10 points, adding 25 makes
        // 32: three levels up to 4, with 2 points left. The level must be computed before the
        // remainder replaces m_exp.
        m_expLevel = SaturatedSum(m_expLevel, m_exp / m_needExp);
        m_exp %= m_needExp;
        result.m_isLevelUp = true;
    }
    result.m_toLevel = m_expLevel;
    result.m_toExp = m_exp;
    result.m_toLevelNeedExp = m_needExp;
    return result;
}

}  // namespace dralm
