#pragma once

#include <memory>
#include <vector>

namespace dralm {

/// Plain records that are used again instead of being made anew. Callers reset them.
template <class T> class ClassObjectPool {
public:
    /// Starts full; 0 or less starts empty and has no limit.
    explicit ClassObjectPool(int maxcount) : m_MaxCount(maxcount) {
        for (int i = 0; i < maxcount; ++i) {
            m_Pool.push_back(std::make_shared<T>());
        }
    }

    std::shared_ptr<T> Spawn() {
        ++m_NoRecycleCount;
        if (m_Pool.empty()) {
            return std::make_shared<T>();
        }
        std::shared_ptr<T> record = std::move(m_Pool.back());
        m_Pool.pop_back();
        return record;
    }

    /// False when the record was not kept.
    bool Recycle(std::shared_ptr<T> obj) {
        if (!obj) {
            return false;
        }
        --m_NoRecycleCount;
        if (m_MaxCount > 0 && std::ssize(m_Pool) >= m_MaxCount) {
            return false;
        }
        m_Pool.push_back(std::move(obj));
        return true;
    }

    /// Records that are handed out.
    int NoRecycleCount() const { return m_NoRecycleCount; }

private:
    std::vector<std::shared_ptr<T>> m_Pool;
    int m_MaxCount;
    int m_NoRecycleCount = 0;
};

}  // namespace dralm
