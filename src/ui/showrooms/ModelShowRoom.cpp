/*
 * Stages one model copy under an anchor and renders it into a texture through the room's own
 * camera. OnCreate prepares the texture, the layer and the anchors that CreateModel then uses.
 * OnFrame turns the anchor, not the model, and OnLateFrame records the angle so that the next
 * model can go on from it.
 */
#include "ui/showrooms/ModelShowRoom.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(ModelShowRoom);

void ModelShowRoom::Describe(Fields& fields) {
    fields("m_showRoomType", m_showRoomType);
    fields("m_layerName", m_layerName);
    fields("m_camera", m_camera);
    fields("m_root", m_root);
    fields("m_originRotate", m_originRotate);
    fields("m_originScale", m_originScale);
    fields("m_rotate", m_rotate);
    fields("m_rotateSpeed", m_rotateSpeed);
    fields("m_resetRotate", m_resetRotate);
    fields("m_parents", m_parents);
    fields("m_textureSize", m_textureSize);
}

void ModelShowRoom::OnCreate() {
    m_renderTexture = std::make_shared<RenderTexture>(m_textureSize, m_textureSize);
    m_renderTexture->SetPath(EnumName(m_showRoomType));
    if (m_camera) {
        m_camera->SetCullingMask(LayerMask::Of({m_layerName}));
        m_camera->SetTargetTexture(m_renderTexture);
    }
    m_layer = Layers::Index(m_layerName);
    if (m_parents.empty() && m_root) {
        m_parents = m_root->GetComponentsInChildren<Transform>();
    }
}

Ref<Transform> ModelShowRoom::CurParent() const {
    // Null when the room has no anchors; the model is then created without a parent.
    return m_curParentIndex < std::ssize(m_parents) ? m_parents[m_curParentIndex] : nullptr;
}

void ModelShowRoom::CreateModel(Ref<SceneObject> prefab, int index) {
    if (!prefab) {
        return;
    }
    // With three anchors, an index of 3 or -1 falls back to 0.
    m_curParentIndex = index >= 0 && index < std::ssize(m_parents) ? index : 0;
    const Ref<Transform> anchor = CurParent();
    if (anchor && m_rotate) {
        anchor->SetLocalEuler({0, m_resetRotate ? 0 : m_lastRotY, 0});
    }
    m_modelObj = Instantiate(prefab, anchor ? &anchor->Object() : nullptr);
    m_modelTf = &m_modelObj->GetTransform();
    m_modelTf->SetLocalPosition({});
    m_modelTf->SetLocalScale(m_originScale ? prefab->GetTransform().WorldScale() : Vec3(1));
    m_modelTf->SetLocalRotation(m_originRotate ? prefab->GetTransform().LocalRotation() : Quat());
    // The room's camera draws this layer alone, so a copy left on the template's layer could be
    // missing from the picture.
    CommonHelper::SetTransfromLayer(m_modelTf, m_layer);
}

void ModelShowRoom::Release() {
    if (m_modelObj) {
        Destroy(m_modelObj);
    }
    m_modelObj = nullptr;
    m_modelTf = nullptr;
}

void ModelShowRoom::Remove(Ref<Component> behaviour) {
    if (behaviour) {
        behaviour->SetEnabled(false);  // or it would still act in this frame
        DestroyComponent(behaviour);
    }
}

void ModelShowRoom::Deactive() {
    Release();
    // CreateModel does not switch the room on again; that takes a call to Active.
    Object().SetActive(false);
}

void ModelShowRoom::OnFrame() {
    if (const Ref<Transform> anchor = CurParent(); anchor && m_rotate) {
        // At 90 degrees a second, a frame of 0.02 seconds turns the anchor by 1.8 degrees.
        // Normalizing keeps rounding errors from building up over many frames.
        const Quat turn = FromEuler({0, m_rotateSpeed * Time::Delta(), 0});
        anchor->SetLocalRotation(glm::normalize(anchor->LocalRotation() * turn));
    }
}

void ModelShowRoom::OnLateFrame() {
    if (const Ref<Transform> anchor = CurParent()) {
        // Kept in the room and not read from the anchor later, since the next model may stand on a
        // different one.
        m_lastRotY = anchor->LocalEuler().y;
    }
}

}  // namespace dralm
