#include "screens/hud/UICharacterIcon.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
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
}

void UICharacterIcon::SetUI(PromotionType type, OnClick onClickIcon) {
    ResourceManager::SetSprite(CharacterImage, ResourceType::ATLAS_PUBLIC, CommonUI::GetPromotionIcon(type));
    onClick = std::move(onClickIcon);
    onClick2 = {};
}

void UICharacterIcon::SetUI(int64_t promotionId, OnIconTap onClickIcon) {
    ShowPromotion(promotionId);
    onClick = {};
    onClick2 = std::move(onClickIcon);
}

void UICharacterIcon::SetUI(int64_t promotionId, OnClick onClickIcon) {
    ShowPromotion(promotionId);
    onClick = std::move(onClickIcon);
    onClick2 = {};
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
    } else {
        PassTapToEnclosingButton();
    }
}

void UICharacterIcon::PassTapToEnclosingButton() const {
    // A portrait inside a button takes the finger's press itself, as the nearest button: without a tap of its
    // own, it is a picture on that button, whose tap it gives on.
    const Node* parent = GetNode().Parent();
    if (Button* enclosing = parent ? parent->GetComponentInParent<Button>() : nullptr) {
        enclosing->clicked.Emit();
    }
}

}  // namespace ember
