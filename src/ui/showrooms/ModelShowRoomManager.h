#pragma once

#include <map>

#include "frame/root/Singleton.h"
#include "ui/showrooms/ModelShowRoom.h"

namespace dralm {

/// Hands out the preview rooms that stand below it.
class ModelShowRoomManager final : public MonoSingleton<ModelShowRoomManager> {
public:
    // Both are empty for a kind without a room.
    Ref<ModelShowRoom> GetShowRoom(EModelShowRoom type) const;
    std::shared_ptr<RenderTexture> GetRenderTexture(EModelShowRoom type) const;

    void HideShowRoom(EModelShowRoom type);
    void HideAllShowRoom();

private:
    void OnAwaked() override;

    std::map<EModelShowRoom, Ref<ModelShowRoom>> m_showRooms;
};

}  // namespace dralm
