#include "engine/render/Renderer.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

// A component is deactivated before it is destroyed, so these pointers never dangle.
PerRun<std::vector<Renderer*>> g_renderers;

}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return *g_renderers;
}

Extent Renderer::Bounds() const {
    return {GetTransform().Position(), GetTransform().Position()};
}

void Renderer::OnActivate() {
    m_index = g_renderers->size();
    g_renderers->push_back(this);
}

void Renderer::OnDeactivate() {
    Renderer* last = g_renderers->back();
    last->m_index = m_index;
    (*g_renderers)[m_index] = last;
    g_renderers->pop_back();
}

}  // namespace dralm
