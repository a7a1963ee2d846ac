#pragma once

#include <vector>

#include "engine/render/Extent.h"
#include "engine/scene/Component.h"

namespace dralm {

class DrawList;
struct View;

/// Base of the components that cameras draw.
class Renderer : public Component {
public:
    /// Those that are running.
    static const std::vector<Renderer*>& All();

    /// In world space; also of a hidden renderer.
    virtual Extent Bounds() const;

    /// Whether AddTriangles may have anything to add.
    virtual bool HasTriangles() const { return false; }
    /// Adds its blended triangles. Called only when a frame is drawn, the farthest renderer first.
    virtual void AddTriangles(const View&, DrawList&) {}

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::size_t m_index = 0;  // in All
};

}  // namespace dralm
