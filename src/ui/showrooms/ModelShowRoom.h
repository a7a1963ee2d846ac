#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace dralm {

class Camera;
class RenderTexture;

DRALM_ENUM(EModelShowRoom, None = 0, Shop = 1, SoldierTab_Archer = 3, SoldierTab_Infantry = 4,
           SoldierTab_Magician = 5, Monster = 6, Skill = 7, Soldier_Shop = 8, Camp = 9);

/// A stage out of the main camera's sight, whose own camera draws a copy of a model into a texture
/// for a window to show.
class ModelShowRoom final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Copies the template onto an anchor, the first if there is none of that index. The copy
    /// before it stays unless it was released.
    void CreateModel(Ref<SceneObject> prefab, int index);
    void Release();
    void Active() { Object().SetActive(true); }
    void Deactive();

    /// Takes the first component of each class out of the model, to keep it from joining the
    /// battle.
    template <class... Behaviours> void RemoveFromModel() {
        if (m_modelObj) {
            (Remove(m_modelObj->GetComponentInChildren<Behaviours>()), ...);
        }
    }

    EModelShowRoom ShowRoomType() const { return m_showRoomType; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    Ref<SceneObject> ModelObj() const { return m_modelObj; }
    Ref<Transform> ModelTransfrom() const { return m_modelTf; }
    Ref<Transform> CurParent() const;
    const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return m_renderTexture; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    static void Remove(Ref<Component> behaviour);

    EModelShowRoom m_showRoomType = EModelShowRoom::None;
    int m_layer = 0;
    std::string m_layerName = "Show Room";
    Ref<Camera> m_camera;
    Ref<Transform> m_root;  // it and all below it are the anchors, unless m_parents lists them
    Ref<SceneObject> m_modelObj;
    Ref<Transform> m_modelTf;
    bool m_originRotate = false;  // the copy keeps the template's rotation
    bool m_originScale = false;   // and its scale
    bool m_rotate = false;
    float m_rotateSpeed = 0;     // degrees a second
    bool m_resetRotate = false;  // otherwise a new model goes on at the angle of the last
    std::vector<Ref<Transform>> m_parents;
    int m_curParentIndex = 0;
    int m_textureSize = 512;
    std::shared_ptr<RenderTexture> m_renderTexture;
    float m_lastRotY = 0;
};

}  // namespace dralm
