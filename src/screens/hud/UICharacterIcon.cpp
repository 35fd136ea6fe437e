/*
 * Draws a promotion's portrait and passes its tap to one of two kinds of handler. Each SetUI
 * stores its own handler, empties the other and then calls ShowTouch, which switches the button
 * and its sound on or off to match.
 */
#include "screens/hud/UICharacterIcon.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(UICharacterIcon);

void UICharacterIcon::Bind(Bindings& b) {
    b("CharacterImage", CharacterImage);
    b.Optional("CoverObj", CoverObj);
    b.Optional("UIReddot", Reddot);
    b.Optional("TransformWrap", TransformWrap);
    b.Handler("OnIconClick", &UICharacterIcon::OnIconClick);
}

void UICharacterIcon::OnBound() {
    ShowReddot(false);
    // No handler is set yet at this point, so the portrait starts out taking no taps.
    ShowTouch();
}

void UICharacterIcon::SetUI(PromotionType type, OnClick onClickIcon) {
    ResourceManager::SetSprite(CharacterImage, ResourceType::ATLAS_PUBLIC, CommonUI::GetPromotionIcon(type));
    onClick = std::move(onClickIcon);
    onClick2 = {};
    ShowTouch();
}

void UICharacterIcon::SetUI(int64_t promotionId, OnIconTap onClickIcon) {
    ShowPromotion(promotionId);
    // Must be emptied: OnIconClick tries onClick first, so a handler left from an earlier SetUI
    // would win over the new one.
    onClick = {};
    onClick2 = std::move(onClickIcon);
    ShowTouch();
}

// A lambda without parameters picks this overload and one that takes the icon picks the other. A
// bare nullptr fits both and does not compile.
void UICharacterIcon::SetUI(int64_t promotionId, OnClick onClickIcon) {
    ShowPromotion(promotionId);
    onClick = std::move(onClickIcon);
    onClick2 = {};
    ShowTouch();
}

void UICharacterIcon::ShowPromotion(int64_t promotionId) {
    Id = promotionId;
    if (TableManager::PromotionInfoTable().TryGetValue(promotionId)) {
        ResourceManager::SetSprite(CharacterImage, ResourceType::ATLAS_PUBLIC,
                                   CommonUI::GetPromotionIcon(promotionId));
    }
}

void UICharacterIcon::SetCoverObj(bool isCovered) {
    if (CoverObj) {
        CoverObj->SetActive(isCovered);
    }
    // The tint does not depend on the cover, so a portrait bound without one still turns black.
    CommonUI::SetCustomColor(CharacterImage, isCovered ? CustomColorType::BLACK : CustomColorType::WHITE);
}

void UICharacterIcon::ShowReddot(bool isShown) {
    if (Reddot) {
        Reddot->Show(isShown);
    }
}

void UICharacterIcon::OnIconClick() {
    if (onClick) {
        onClick();
    } else if (onClick2) {
        onClick2(*this);
    }
}

// Without a tap of its own the portrait is a picture: it neither looks pressed nor takes the press from what
// it lies on, so inside a button the button takes it, and elsewhere a finger finds nothing that does nothing.
void UICharacterIcon::ShowTouch() {
    // An empty std::function counts as false, so passing an empty handler to SetUI also switches
    // the touch off.
    const bool takesTouch = onClick || onClick2;
    if (auto* button = GetComponent<Button>()) {
        button->SetEnabled(takesTouch);
    }
    if (auto* sound = GetComponent<UIButton>()) {
        sound->SetEnabled(takesTouch);
    }
}

}  // namespace ember
