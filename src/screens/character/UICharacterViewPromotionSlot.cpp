/*
 * Draws one reusable row in one of three modes: a single promotion, a class with its abilities, or
 * a class with its awakening. Each setter stores what the row stands for, fills the shared icon
 * and texts, and leaves one kind of button active through SetActiveBtn. A click in promotion mode
 * starts the stage of the stored promotion directly. In the two class modes the click goes to the
 * callback given by the page, which reads Type from the slot. Since rows are refilled, a setter
 * must overwrite whatever another mode left visible.
 */
#include "screens/character/UICharacterViewPromotionSlot.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/awakening/AwakeningAbilityRules.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/hud/UICharacterIcon.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

constexpr TextId OPENS_AT_LEVEL_TEXT{10734};
constexpr TextId CHALLENGE_TEXT{10976};
constexpr TextId REACHED_TEXT{9972};
constexpr TextId ABILITY_SLOTS_TEXT{9808};
constexpr TextId MYTHIC_STATS_TEXT{10505};
constexpr TextId AWAKE_LEVEL_TEXT{10108};
constexpr TextId AWAKE_ABILITY_LEVEL_TEXT{10538};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Gives the first row listed for the class, or null when the class has no rows; both class setters
// stop on null.
const PromotionInfoData* FirstPromotionOf(PromotionType type) {
    const auto* rows = TableManager::CachedPromotionInfoTable().GetValue(type);
    return rows && !rows->empty() ? rows->front() : nullptr;
}

std::string StatLine(const std::vector<StatData>& stats, size_t index) {
    return index < stats.size() ? CommonUI::GetStatValueText(stats[index].Type, stats[index].Value)
                                : std::string();
}

// The reason for a failed check is dropped, since the row needs only yes or no; the page asks
// again at the click when it has to show the reason.
bool IsAwakened(PromotionType type) {
    CheckActivatedAwakeCharacterErrorType error{};
    return User().Awakening().CheckActivatedAwakeCharacter(type, error);
}

}  // namespace

REGISTER_COMPONENT(UICharacterViewPromotionSlot);

void UICharacterViewPromotionSlot::Bind(Bindings& b) {
    b("Icon", Icon);
    b("TitleText", TitleText);
    b("StatText", StatText);
    b("StatText2", StatText2);
    b("AbilityBtnReddot", AbilityBtnReddot);
    b("Btn", Btn);
    b("AbilityBtn", AbilityBtn);
    b("AwakeBtn", AwakeBtn);
    b.Handler("OnPromotionBtnClick", &UICharacterViewPromotionSlot::OnPromotionBtnClick);
    b.Handler("OnAbilityBtnClick", &UICharacterViewPromotionSlot::OnAbilityBtnClick);
    b.Handler("OnAwakeBtnClick", &UICharacterViewPromotionSlot::OnAwakeBtnClick);
}

// An unknown id returns before any field changes, so the row keeps its former content and
// Promotion.
void UICharacterViewPromotionSlot::SetUI(int64_t promotionId) {
    const PromotionInfoData* row = TableManager::PromotionInfoTable().TryGetValue(promotionId);
    if (!row) {
        return;
    }
    CharacterRules& character = User().Character();
    Promotion = promotionId;
    Type = row->PromotionType;
    const int64_t current = character.GetPromotion();
    const int level = character.GetUserLevel();
    // Compares ids, so it depends on ids rising in the order of promotions. The button's condition
    // below compares PromotionNo instead.
    const bool isReached = current >= promotionId;

    Icon->SetUI(promotionId, UICharacterIcon::OnClick{});
    Icon->SetCoverObj(!isReached);
    TitleText->SetText(Localization::Dev(row->Name));
    const std::vector<StatData> stats = CharacterRules::GetPromotionStat(promotionId);
    StatText->SetText(StatLine(stats, 0));
    StatText2->SetText(StatLine(stats, 1));

    SetActiveBtn(BtnType::NORMAL);
    // Must follow SetActiveBtn, which has just shown the button: promotion number 1 has nothing to
    // challenge, and the opposite order would show its button again.
    Btn->GetNode().SetActive(row->PromotionNo > 1);
    if (isReached) {
        Btn->SetBtnText(REACHED_TEXT);
    } else if (level < row->ActivateLevel) {
        Btn->SetBtnText(Localization::Dev(OPENS_AT_LEVEL_TEXT, row->ActivateLevel));
    } else {
        Btn->SetBtnText(CHALLENGE_TEXT);
    }
    if (const PromotionInfoData* currentRow = character.CurrentPromotion()) {
        // The label depends on the level, but the click also needs this to be the very next
        // promotion. At number 3 with the level for number 5, row 5 carries the challenge text yet
        // gets false here; only row 4 can get true.
        Btn->DoClick(row->PromotionNo == currentRow->PromotionNo + 1 && level >= row->ActivateLevel);
    }
    // The row may last have shown abilities, so a dot left from that mode is put out.
    AbilityBtnReddot->Show(false);
}

void UICharacterViewPromotionSlot::SetAbilityUI(PromotionType type, OnEventBtnClick onClick) {
    // A class row stands for no single promotion, so the id from an earlier SetUI is cleared. This
    // and Type are set before the early return, which leaves the rest of the row as it was.
    Promotion = 0;
    Type = type;
    const PromotionInfoData* current = User().Character().CurrentPromotion();
    const PromotionInfoData* first = FirstPromotionOf(type);
    if (!current || !first) {
        return;
    }
    AbilityRules& abilities = User().Abilities();
    Icon->SetUI(first->Id, UICharacterIcon::OnClick{});
    Icon->SetCoverObj(current->Id < first->Id);
    TitleText->SetText(CommonUI::GetPromotionName(type));
    StatText->SetText(Localization::Dev(ABILITY_SLOTS_TEXT, abilities.GetMaxAbilityCount(type)));
    StatText2->SetText(Localization::Dev(MYTHIC_STATS_TEXT, abilities.GetAbilityStatAboveMythicCount(type)));
    // SetUI doesn't clear this callback. That has no effect in promotion mode, because the two
    // buttons that invoke it are hidden there.
    onEventBtnClick = std::move(onClick);
    SetActiveBtn(BtnType::ABILITY);
    AbilityBtn->DoClick(current->PromotionNo >= first->PromotionNo);
    AbilityBtnReddot->Show(abilities.CanResetAbility(type));
}

void UICharacterViewPromotionSlot::SetCharacterAwakeUI(PromotionType type, OnEventBtnClick onClick) {
    Promotion = 0;
    Type = type;
    const PromotionInfoData* first = FirstPromotionOf(type);
    if (!first) {
        return;
    }
    AwakeningRules& awakening = User().Awakening();
    // One result drives both the cover and the button, so the two can't disagree within a draw.
    const bool isAwakened = IsAwakened(type);
    Icon->SetUI(first->Id, UICharacterIcon::OnClick{});
    Icon->SetCoverObj(!isAwakened);
    TitleText->SetText(CommonUI::GetPromotionName(type));
    StatText->SetText(Localization::Dev(AWAKE_LEVEL_TEXT, awakening.GetCharacterAwake(type)));
    StatText2->SetText(Localization::Dev(
        AWAKE_ABILITY_LEVEL_TEXT, awakening.Abilities().GetTotalCharacterAwakeAbilityLevel(type, true)));
    onEventBtnClick = std::move(onClick);
    SetActiveBtn(BtnType::AWAKE);
    AwakeBtn->DoClick(isAwakened);
}

// The three conditions exclude one another, so showing one button hides the other two left from an
// earlier mode.
void UICharacterViewPromotionSlot::SetActiveBtn(BtnType type) {
    Btn->GetNode().SetActive(type == BtnType::NORMAL);
    AbilityBtn->GetNode().SetActive(type == BtnType::ABILITY);
    AwakeBtn->GetNode().SetActive(type == BtnType::AWAKE);
}

void UICharacterViewPromotionSlot::OnPromotionBtnClick() {
    // Promotion is 0 in the class modes, but SetActiveBtn hides this button there.
    User().StageStarts().StartPromotionStage(Promotion);
}

void UICharacterViewPromotionSlot::OnAbilityBtnClick() {
    InvokeEventBtn();
}

void UICharacterViewPromotionSlot::OnAwakeBtnClick() {
    InvokeEventBtn();
}

void UICharacterViewPromotionSlot::InvokeEventBtn() {
    // The handler runs from a local copy, so it stays alive even if the call leads to this slot
    // being refilled and onEventBtnClick replaced. An empty callback makes the click do nothing.
    if (const OnEventBtnClick handler = onEventBtnClick) {
        handler(*this);
    }
}

}  // namespace ember
