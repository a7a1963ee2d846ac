// A yes-or-no text, a disposable scope and a comparer.
#pragma once

#include <stdexcept>

#include "engine/core/Callback.h"

namespace dralm {

DRALM_ENUM(ECommonText, 是 = 0, 否 = 1);

namespace CommonText {
inline std::string GetText(ECommonText textType) {
    return EnumName(textType);
}
}  // namespace CommonText

using DVoid = Action;

/// Runs one callback at once and the other at every Dispose.
class UsingHelper {
public:
    UsingHelper(const DVoid& onCreate, DVoid onDispose) : m_onDispose(std::move(onDispose)) {
        onCreate();
    }
    void Dispose() const { m_onDispose(); }

private:
    DVoid m_onDispose;
};

namespace ComparisonEx {

/// Makes a three-way comparison fit the standard algorithms.
template <class T> class ComparisonComparer {
public:
    using Function = Callback<int(const T&, const T&)>;

    explicit ComparisonComparer(Function comparison) : m_comparison(std::move(comparison)) {
        if (!m_comparison) {
            throw std::invalid_argument("comparison");
        }
    }

    const Function& Comparison() const { return m_comparison; }
    int Compare(const T& x, const T& y) const { return m_comparison(x, y); }
    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

private:
    Function m_comparison;
};

template <class T>
ComparisonComparer<T> AsComparer(typename ComparisonComparer<T>::Function comparison) {
    return ComparisonComparer<T>(std::move(comparison));
}

}  // namespace ComparisonEx
}  // namespace dralm
