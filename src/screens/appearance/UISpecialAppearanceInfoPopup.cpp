/*
 * Previews one special look: its model, its name, where it is obtained and the effects of its
 * first upgrade row. Open keeps only the id and fills the popup before pushing it on the panel
 * stack; RefreshUI then looks everything up by that id. SetEffect gathers the effects into rows
 * and leaves drawing them to ShowEffectRows.
 */
#include "screens/appearance/UISpecialAppearanceInfoPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/ports/AppearanceScreens.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "tables/wording/NameTexts.h"
#include "ui/effects/UIModeling.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId OBTAINED_TEXT{12797};
constexpr Vector3 PREVIEW_OFFSET{0, 0, 0};

}  // namespace

REGISTER_COMPONENT(UISpecialAppearanceInfoPopup);

void UISpecialAppearanceInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_characterImage", _characterImage);
    b("_textTitle", _textTitle);
    b("_holdingEffecttViewSoulEffectSlots", _holdingEffecttViewSoulEffectSlots);
    b("_goHoldingEffectEmptyText", _goHoldingEffectEmptyText);
    b("_textObtained", _textObtained);
}

void UISpecialAppearanceInfoPopup::Open(const Player::SpecialAppearanceCache& cache) {
    // Keeps the id and not the reference, so the popup does not depend on how long the caller's
    // object lives. It has to be set before RefreshUI, which reads it.
    _id = cache.Id();
    RefreshUI();
    UIPanelStackManager::Instance().PushPanel(this);
}

void UISpecialAppearanceInfoPopup::RefreshUI() {
    const Player::SpecialAppearanceCache& cache = Player::SpecialAppearance::GetSpecialAppearanceCache(_id);
    // Without a stage only the model is left out; the texts and effects are still filled in.
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->Show(_characterImage.Get(), ResourceType::PREFAB_CHARACTER,
                       Format("player_{0}", cache.AppearanceType()), PREVIEW_OFFSET, false, true);
    }
    // A negative value means there is no source to name, and the text is emptied so that an
    // earlier look's source does not remain.
    _textObtained->SetText(cache.ObtainedLmk() < 0 ? std::string{}
                                                   : Localization::Dev(OBTAINED_TEXT, cache.ObtainedName()));
    SetEffect();
    _textTitle->SetText(CommonUI::GetPromotionName(static_cast<PromotionType>(cache.AppearanceType())));
}

// Uses the first upgrade row whatever level the player has. A look without rows passes on an empty
// list.
void UISpecialAppearanceInfoPopup::SetEffect() {
    std::vector<EffectRow> rows;
    const auto* levels = Player::SpecialAppearance::SpecialAppearanceUpgradeIdMap->Find(_id);
    if (levels && !levels->empty()) {
        const auto& first = *levels->front();
        const auto& types = first.HoldingEffecttTypes();
        const auto& values = first.HoldingEffecttValues();
        for (size_t i = 0; i < types.size(); ++i) {
            // An effect that the effect table no longer has has no name to show.
            const auto* effect = Player::SpecialAppearance::SpecialAppearanceEffectTypeMap->Find(types[i]);
            if (!effect) {
                continue;
            }
            // The values may be fewer than the types: with 3 types and 2 values the third effect
            // shows 0.
            const float value = i < values.size() ? values[i] : 0.0f;
            // `current` and `next` get the same number, so a row never carries a rise to a next
            // level.
            rows.push_back({.name = effect->Name, .format = effect->Format, .current = value, .next = value});
        }
    }
    // Not owned yet: each effect shows as what owning it would give.
    ShowEffectRows(rows, false, _holdingEffecttViewSoulEffectSlots, *_goHoldingEffectEmptyText);
}

// Lets a caller open the popup with just an id, through the declaration in player/ports and
// without including this screen. Does nothing if the popup cannot be had.
void AppearanceScreens::OpenSpecialAppearanceInfoPopup(int specialAppearanceId) {
    if (Ref<UISpecialAppearanceInfoPopup> popup = UIManagedPanel::Get<UISpecialAppearanceInfoPopup>()) {
        popup->Open(Player::SpecialAppearance::GetSpecialAppearanceCache(specialAppearanceId));
    }
}

}  // namespace ember
