#pragma once

#include <string>

namespace dralm {

/// What a camp's hero keeps through deaths and changes of role.
struct CharData {
    void SetCharacterName(std::string name) { m_charName = std::move(name); }
    void AddStone(int count) { m_stoneCount += count; }
    /// False, and no change, when fewer are carried.
    bool ReduceStone(int count) {
        if (m_stoneCount < count) {
            return false;
        }
        m_stoneCount -= count;
        return true;
    }

    std::string m_charName;
    int m_stoneCount = 0;
    bool m_isPlayer = false;
};

}  // namespace dralm
