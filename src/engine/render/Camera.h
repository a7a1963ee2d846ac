#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace dralm {

/// Sky is the haze colour of the scene's lighting; Depth keeps what earlier cameras drew.
DRALM_ENUM(CameraClear, Sky, Color, Depth);

/// Looks along its +z and draws the layers of its mask onto the screen or into a texture. Screen
/// points are in pixels from the bottom left corner, with the distance ahead of the camera as z.
class Camera : public Component {
public:
    /// The first running camera tagged "MainCamera".
    static Ref<Camera> Main();
    /// The running cameras by rising depth, which is the order of drawing.
    static std::vector<Ref<Camera>> All();

    void Describe(Fields& fields) override;

    /// Vertical, in degrees. On the screen it holds for the shape 9:16, and other shapes show all
    /// of that shape and more, as a canvas does.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Half the height of the view in world units; it follows the screen's shape likewise.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float Depth() const { return m_depth; }
    LayerMask CullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask mask) { m_cullingMask = mask; }
    CameraClear Clear() const { return m_clear; }
    Color Background() const { return m_background; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_target = std::move(target); }

    Vec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    Ray ScreenPointToRay(const Vec2& point) const;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Half the width and height of the view, at a distance of 1 when in perspective.
    Vec2 HalfExtent() const;

    float m_fieldOfView = 40;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_near = 1;
    float m_far = 500;
    float m_depth = 0;
    LayerMask m_cullingMask = LayerMask::All();
    CameraClear m_clear = CameraClear::Sky;
    Color m_background{0, 0, 0, 0};
    std::shared_ptr<RenderTexture> m_target;
};

}  // namespace dralm
