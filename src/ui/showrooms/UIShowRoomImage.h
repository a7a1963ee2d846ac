#pragma once

#include "ui/showrooms/ModelShowRoom.h"

namespace dralm {

class Image;

/// Shows what the camera of a preview room sees.
class UIShowRoomImage final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The picture stays as it is when there is no room of that kind.
    void SetShowRoomTypeImage(EModelShowRoom type);

private:
    void OnFirstRun() override { SetShowRoomTypeImage(m_showRoomType); }

    EModelShowRoom m_showRoomType = EModelShowRoom::None;
    Ref<Image> m_image;
};

}  // namespace dralm
