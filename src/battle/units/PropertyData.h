// Values made of a base and a bonus.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dralm {

template <class Number> class PropertyData {
public:
    Number TotalValue() const { return m_totalValue; }
    // Replaces the total alone. Base and extra keep their values, so the three may disagree until
    // the next SetValue.
    void SetTotalValue(Number total) { m_totalValue = total; }

    Number m_baseValue = 0;
    Number m_extraValue = 0;

protected:
    void Store(Number base, Number extra, Number total) {
        m_baseValue = base;
        m_extraValue = extra;
        m_totalValue = total;
    }

private:
    Number m_totalValue = 0;
};

class PropertyData_Int final : public PropertyData<int> {
public:
    void SetValue(int base, int extra, int minimum) {
        // Summed in 64 bits because two ints can overflow: 2147483647 + 1 is clamped to 2147483647
        // instead of wrapping.
        const std::int64_t sum = std::int64_t{base} + extra;
        const auto total = std::clamp<std::int64_t>(sum, minimum, std::numeric_limits<int>::max());
        Store(base, extra, static_cast<int>(total));
    }
};

/// Its total stays above zero.
class PropertyData_Float final : public PropertyData<float> {
public:
    // A base of -2 with an extra of 1.5 gives 0.001, while both parts are kept as given.
    void SetValue(float base, float extra) { Store(base, extra, std::max(base + extra, 0.001f)); }
};

class PropertyData_Double final : public PropertyData<double> {
public:
    // Unlike the other two, this total has no lower limit.
    void SetValue(double base, double extra) { Store(base, extra, base + extra); }
};

}  // namespace dralm
