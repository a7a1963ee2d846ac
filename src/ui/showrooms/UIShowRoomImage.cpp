/*
 * Connects an image on the canvas to the render texture of a preview room.
 */
#include "ui/showrooms/UIShowRoomImage.h"

#include "engine/canvas/Image.h"
#include "engine/render/Texture.h"
#include "ui/showrooms/ModelShowRoomManager.h"

namespace dralm {

DRALM_COMPONENT(UIShowRoomImage);

void UIShowRoomImage::Describe(Fields& fields) {
    fields("m_showRoomType", m_showRoomType);
    fields("m_image", m_image);
}

void UIShowRoomImage::SetShowRoomTypeImage(EModelShowRoom type) {
    // Stored even when no texture is found, so a kind set before the first run is the one tried
    // again then.
    m_showRoomType = type;
    const auto texture = ModelShowRoomManager::Instance()->GetRenderTexture(type);
    if (m_image && texture) {
        m_image->SetTexture(texture);
    }
}

}  // namespace dralm
