/*
 * Chooses a logo sprite by language and plays the entrance clip, once each when the component is
 * created. Each half returns early if the objects it needs are not set.
 */
#include "ui/home/UILogo.h"

#include "tables/text/TolvarTextLocalization.h"

namespace dralm {

DRALM_COMPONENT(UILogo);

void UILogo::Describe(Fields& fields) {
    fields("m_logoImage", m_logoImage);
    fields("m_logoTypes", m_logoTypes);
    fields("m_showAnim", m_showAnim);
    fields("m_showClip", m_showClip);
}

void UILogo::LogoType::Describe(Fields& fields) {
    fields("m_laguage", m_laguage);
    fields("m_logoIcon", m_logoIcon);
}

void UILogo::OnCreate() {
    SetLogoByLanguage();
    PlayShowLogoAnim();
}

void UILogo::SetLogoByLanguage() {
    if (!m_logoImage) {
        return;
    }
    using enum LANGUAGE;
    const LANGUAGE language = TolvarTextLocalization::Language();
    const bool isChinese = language == SIMPLIFIED_CHINESE || language == TRADITIONAL_CHINESE;
    // The exact language is tried before its fallback, so traditional Chinese without an entry of
    // its own gets the simplified logo. If neither has an entry, the image keeps the sprite it
    // had.
    for (const LANGUAGE wanted : {language, isChinese ? SIMPLIFIED_CHINESE : ENGLISH}) {
        const auto logo = std::ranges::find(m_logoTypes, wanted, &LogoType::m_laguage);
        if (logo != m_logoTypes.end()) {
            m_logoImage->GetImage()->SetSprite(logo->m_logoIcon);
            return;
        }
    }
}

void UILogo::PlayShowLogoAnim() {
    if (!m_showAnim || !m_showClip) {
        return;
    }
    m_showAnim->SetDefaultClip(m_showClip);
    // Time and speed are reset so that a repeated call plays the entrance from its beginning at
    // normal pace.
    if (const Ref<ClipState> state = m_showAnim->State(m_showClip->Name())) {
        state->time = 0;
        state->speed = 1;
    }
    m_showAnim->Play();
}

}  // namespace dralm
