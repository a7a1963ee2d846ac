/*
 * Indexes the preview rooms among its children by kind when it awakes, and answers lookups from
 * that map.
 */
#include "ui/showrooms/ModelShowRoomManager.h"

namespace dralm {

DRALM_COMPONENT(ModelShowRoomManager);

void ModelShowRoomManager::OnAwaked() {
    for (const Ref<ModelShowRoom>& room : GetComponentsInChildren<ModelShowRoom>()) {
        // If two rooms have the same kind, the later one replaces the earlier.
        m_showRooms[room->ShowRoomType()] = room;
    }
}

Ref<ModelShowRoom> ModelShowRoomManager::GetShowRoom(EModelShowRoom type) const {
    const auto found = m_showRooms.find(type);
    return found == m_showRooms.end() ? nullptr : found->second;
}

std::shared_ptr<RenderTexture> ModelShowRoomManager::GetRenderTexture(EModelShowRoom type) const {
    const Ref<ModelShowRoom> room = GetShowRoom(type);
    return room ? room->GetRenderTexture() : nullptr;
}

void ModelShowRoomManager::HideShowRoom(EModelShowRoom type) {
    if (const Ref<ModelShowRoom> room = GetShowRoom(type)) {
        room->Deactive();
    }
}

void ModelShowRoomManager::HideAllShowRoom() {
    for (const auto& [type, room] : m_showRooms) {
        // HideShowRoom only looks the room up, so the map does not change while it is walked.
        HideShowRoom(type);
    }
}

}  // namespace dralm
