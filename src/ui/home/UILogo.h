#pragma once

#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "tables/text/Language.h"
#include "ui/widgets/TolvarImage.h"

namespace dralm {

/// Shows the logo of the player's language, and plays its entrance.
class UILogo final : public Component {
public:
    struct LogoType {
        void Describe(Fields& fields);

        LANGUAGE m_laguage = LANGUAGE::SIMPLIFIED_CHINESE;
        std::shared_ptr<Sprite> m_logoIcon;
    };

    void Describe(Fields& fields) override;

    /// Traditional Chinese falls back on simplified Chinese, any other language on English.
    void SetLogoByLanguage();
    void PlayShowLogoAnim();

private:
    void OnCreate() override;

    Ref<TolvarImage> m_logoImage;
    std::vector<LogoType> m_logoTypes;
    Ref<ClipPlayer> m_showAnim;
    std::shared_ptr<AnimationClip> m_showClip;
};

}  // namespace dralm
