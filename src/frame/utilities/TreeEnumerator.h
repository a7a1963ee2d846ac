#pragma once

#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace dralm {

/// Walks a tree of objects depth first, as the tree was at the first step.
class TreeEnumerator {
public:
    TreeEnumerator(Ref<SceneObject> root, bool includesRoot)
        : m_root(root), m_next(includesRoot ? 0 : 1) {}

    /// False when there are no more.
    bool MoveNext() {
        if (!std::exchange(m_started, true)) {
            const std::vector<SceneObject*> objects = m_root->SelfAndDescendants();
            m_objects.assign(objects.begin(), objects.end());
        }
        if (m_next >= m_objects.size()) {
            return false;
        }
        m_current = m_objects[m_next++];
        return true;
    }

    Ref<SceneObject> Current() const { return m_current; }

    [[noreturn]] void Reset() { throw std::logic_error("resetting a walk is not supported"); }

    /// Ends the walk.
    void Dispose() {
        m_started = true;
        m_objects = {};
    }

private:
    Ref<SceneObject> m_root;
    Ref<SceneObject> m_current;
    std::vector<Ref<SceneObject>> m_objects;
    std::size_t m_next = 0;
    bool m_started = false;
};

}  // namespace dralm
