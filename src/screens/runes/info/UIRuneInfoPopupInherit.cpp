// The inheritance tab of the rune's details: one more set of options taken in from a fully upgraded rune,
// which is used up; and past its limit, the limit break.

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/runes/RuneNeighbours.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/runes/info/UIInheritRuneResultPopup.h"
#include "screens/runes/info/UIInheritRuneSelectPopup.h"
#include "screens/runes/info/UIRemoveInheritRuneStatPopup.h"
#include "screens/runes/info/UIRuneInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

using OptionError = CanInheritRuneOptionErrorType;
using MaterialError = CanUseInheritRuneMaterialErrorType;

// GRADE_NEEDED_TEXT and REACH_STAGE_TEXT take an argument, a grade name and a stage name, so their
// wording needs a place for it. The LABEL ids go on the inherit button.
constexpr TextId INHERIT_LABEL_TEXT{11263};
constexpr TextId LIMIT_BREAK_LABEL_TEXT{32140};
constexpr TextId LIMIT_BREAK_DUE_TEXT{32141};
constexpr TextId AT_MAX_LABEL_TEXT{21031};
constexpr TextId READY_TEXT{10154};
constexpr TextId CHOOSE_MATERIAL_TEXT{10064};
constexpr TextId GRADE_NEEDED_TEXT{9981};
constexpr TextId FULL_UPGRADE_NEEDED_TEXT{10833};
constexpr TextId CANNOT_INHERIT_TEXT{10519};
constexpr TextId AT_MAX_INHERIT_TEXT{9873};
constexpr TextId NOT_ENOUGH_COST_TEXT{10690};
constexpr TextId NO_INHERIT_WHILE_AUTO_TEXT{10500};
constexpr TextId LIMIT_BREAK_GRADE_TEXT{32153};
constexpr TextId REACH_STAGE_TEXT{10417};
constexpr TextId INHERIT_QUESTION_TEXT{10077};
constexpr TextId INHERIT_BUY_TEXT{9683};
constexpr TextId INHERIT_CANCEL_TEXT{10431};

constexpr const char* LIGHTNING_EFFECT = "UI_Fx_Lightning12_noloop";
constexpr const char* LIGHTNING_SOUND = "SFX_Summon_Lightning1";
// The cards fly for 0.2 seconds and the flash is held for 1 more, so input stays locked for about
// 1.2 seconds per inheritance.
constexpr float FLY_SECONDS = 0.2f;
// Multiplies the whole eased path, not just its start: a card resting at x = -100 sets out from
// about -150 and still ends at 0, because 0 times 1.5 is 0.
constexpr float FLY_SPREAD = 1.5f;
constexpr float FLASH_SECONDS = 1;
/// A rune of a higher grade than this may break its limit.
constexpr int LIMIT_BREAK_GRADE_ABOVE = 5;
constexpr int ALWAYS = 100;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

RuneInheritanceRules& Inheritance() {
    return Player().RuneInheritance();
}

/// The row of the upper band's price, for a rune of that inheritance level.
const vantel::AccessoryInheritUpgradeData* UpperBandRow(int inheritLevel) {
    // The row index is how far the level lies past MaxRuneInheritLevel: a rune exactly at that
    // level reads index 0, one level more reads index 1. Callers compare the level with
    // MaxRuneInheritLevel first, since below it the index would be negative. An empty table gives
    // null, which callers have to check.
    const auto& rows = SharedData().accessoryInheritUpgradeData;
    if (rows.empty()) {
        return nullptr;
    }
    return &rows.Clamped(inheritLevel - GameVariables::MaxRuneInheritLevel);
}

/// The place that the material's card shows while none is chosen, in the shown rune's kind.
RuneEquipType EmptyPlaceOf(RuneType type) {
    switch (type) {
        case RuneType::EAR_RING:
            return RuneEquipType::EAR_RING_1;
        case RuneType::NECKLACE:
            return RuneEquipType::NECKLACE;
        // Rings land here along with any kind that has no case of its own, so a new RuneType shows
        // a ring's place until it gets one.
        default:
            return RuneEquipType::RING_1;
    }
}

std::string GradeNeededText() {
    return Localization::Dev(GRADE_NEEDED_TEXT, CommonUI::GetGradeString(GameVariables::MinRuneInheritGrade));
}

// Without a table row for the item the picture stays as it was, but the amount is still written.
void SetCost(Ref<Image> image, Ref<Text> text, int64_t itemId, Decimal amount) {
    if (const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(itemId)) {
        ResourceManager::SetSprite(image, ResourceType::ATLAS_PUBLIC, item->ResName);
    }
    text->SetText(CommonUI::GetCostText(amount));
}

}  // namespace

bool HasRuneInheritTab() {
    return true;
}

// Drawing

void UIRuneInfoPopup::UpdateInheritUI() {
    const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(dbKey);
    if (curTabType != TabType::INHERIT || !rune) {
        return;
    }
    InheritPage->SetActive(true);
    DefaultPage->SetActive(false);
    InheritRuneSlot->SetUI(rune->DBKey, rune->RuneId, rune->Upgrade, nullptr, nullptr, 0);
    const RuneInfoData* row = TableManager::RuneInfoTable().GetValue(rune->RuneId);
    if (!row) {
        return;
    }

    // A key of 0 means that no material is chosen. A chosen key is looked up again on each draw,
    // so a material that is no longer held falls back to the empty place.
    const UserRuneInfo* material =
        materialDBKey >= 1 ? Player().Runes().GetUserRuneInfo(materialDBKey) : nullptr;
    const auto onMaterial = Callback(this, &UIRuneInfoPopup::OnMaterialSlotClick);
    if (material) {
        MaterialRuneSlot->SetUI(material->DBKey, material->RuneId, material->Upgrade, onMaterial, nullptr, 0);
    } else {
        MaterialRuneSlot->SetDefaultUI(EmptyPlaceOf(row->RuneType), onMaterial);
    }
    EmptyMaterialEffectObj->SetActive(materialDBKey == 0);

    // This is the single price of the lower band. ShowInheritCosts replaces it once the rune has
    // reached MaxRuneInheritLevel.
    SetCost(InheritCostImage, InheritCostText, GameVariables::InheritCostItemId,
            Inheritance().GetRuneInheritCost(dbKey));
    InheritBtn->SetBtnText(INHERIT_LABEL_TEXT);
    GoLeftPrice->SetActive(true);
    GoRightPrice->SetActive(false);

    OptionError optionError{};
    MaterialError materialError{};
    // Both checks run even if the first fails, because ShowInheritStatus needs both errors to
    // choose its message.
    const bool optionOk = Inheritance().CanInheritRuneOption(dbKey, optionError);
    const bool materialOk = Inheritance().CanUseInheritRuneMaterial(materialDBKey, materialError);
    CanRemoveInheritStatErrorType removeError{};
    // The reason for a refusal is dropped here; OnRemoveInheritOptionBtnClick asks again and shows
    // it.
    RemoveInheritBtn->DoClick(Inheritance().CanRemoveInheritStat(dbKey, 0, removeError));

    // A due limit break takes the place of inheriting, so neither price is shown and the material
    // plays no part. OnInheritBtnClick tests it ahead of the inheritance checks too, which keeps
    // the label and the click in agreement.
    if (Inheritance().CanLimitBreak(dbKey)) {
        GoLeftPrice->SetActive(false);
        UpgradeSuccessChanceText->SetText(Localization::Dev(LIMIT_BREAK_DUE_TEXT));
        InheritBtn->DoClick(row->Grade > LIMIT_BREAK_GRADE_ABOVE);
        InheritBtn->SetBtnText(LIMIT_BREAK_LABEL_TEXT);
        return;
    }
    // Has to run before ShowInheritStatus, which hides both prices at the highest level; the other
    // way round, the right-hand price would come back.
    ShowInheritCosts();
    if (optionOk && materialOk) {
        UpgradeSuccessChanceText->SetText(Localization::Dev(READY_TEXT));
    } else {
        ShowInheritStatus(optionError, materialError);
    }
    InheritBtn->DoClick(optionOk && materialOk);
}

void UIRuneInfoPopup::ShowInheritCosts() {
    const int level = Inheritance().GetInheritLevel(dbKey);
    if (level < GameVariables::MaxRuneInheritLevel) {
        return;
    }
    const vantel::AccessoryInheritUpgradeData* band = UpperBandRow(level);
    // Two currencies are drawn, so both lists need at least two entries. With fewer, the single
    // price already on the card stays.
    if (!band || band->materialCurrencyKeys.size() < 2 || band->materialCurrencyAmounts.size() < 2) {
        return;
    }
    GoRightPrice->SetActive(true);
    SetCost(InheritCostImage, InheritCostText, band->materialCurrencyKeys[0],
            Decimal(band->materialCurrencyAmounts[0]));
    SetCost(RightInheritCostImage, RightInheritCostText, band->materialCurrencyKeys[1],
            Decimal(band->materialCurrencyAmounts[1]));
}

// The rune's own error outranks the material's: a rune that is not fully upgraded says so even
// when no material is chosen. The material's error is looked at only when the rune has none.
void UIRuneInfoPopup::ShowInheritStatus(OptionError optionError, MaterialError materialError) {
    const auto show = [this](const std::string& text) { UpgradeSuccessChanceText->SetText(text); };
    switch (optionError) {
        case OptionError::NONE:
            switch (materialError) {
                case MaterialError::NONE:
                    return;
                case MaterialError::NOT_SELECTED:
                    return show(Localization::Dev(CHOOSE_MATERIAL_TEXT));
                case MaterialError::IS_NOT_VALID_GRADE:
                    return show(GradeNeededText());
                case MaterialError::IS_NOT_MAX_UPGRADE_VALUE:
                    return show(Localization::Dev(FULL_UPGRADE_NEEDED_TEXT));
                default:
                    return show(Localization::Dev(CANNOT_INHERIT_TEXT));
            }
        case OptionError::IS_NOT_VALID_GRADE:
            return show(GradeNeededText());
        case OptionError::IS_NOT_MAX_UPGRADE_VALUE:
            return show(Localization::Dev(FULL_UPGRADE_NEEDED_TEXT));
        // At the highest level there is nothing left to buy, so both prices go and the button's
        // label changes along with the message.
        case OptionError::IS_MAX_INHERIT_LEVEL:
            GoLeftPrice->SetActive(false);
            GoRightPrice->SetActive(false);
            InheritBtn->SetBtnText(AT_MAX_LABEL_TEXT);
            return show(Localization::Dev(AT_MAX_INHERIT_TEXT));
        case OptionError::NOT_ENOUGH_COST:
            return show(Localization::Dev(NOT_ENOUGH_COST_TEXT));
        default:
            return show(Localization::Dev(CANNOT_INHERIT_TEXT));
    }
}

// The button

void UIRuneInfoPopup::OnInheritBtnClick() {
    if (IsAutoUpgrading()) {
        UINoticeManager::ShowDefaultNotice(NO_INHERIT_WHILE_AUTO_TEXT);
        return;
    }
    if (Inheritance().CanLimitBreak(dbKey)) {
        OfferLimitBreak();
        return;
    }
    OptionError optionError{};
    if (!Inheritance().CanInheritRuneOption(dbKey, optionError)) {
        Inheritance().ShowCanInheritRuneOptionErrorTypeNotice(optionError);
        return;
    }
    MaterialError materialError{};
    if (!Inheritance().CanUseInheritRuneMaterial(materialDBKey, materialError)) {
        Inheritance().ShowCanUseInheritRuneMaterialErrorTypeNotice(materialError);
        return;
    }
    ConfirmInheritance();
}

void UIRuneInfoPopup::OfferLimitBreak() {
    const UserRuneInfo* rune = Player().Runes().GetUserRuneInfo(dbKey);
    // A missing rune also leaves the row null, so the one test below covers both and rune can be
    // used after it.
    const RuneInfoData* row = rune ? TableManager::RuneInfoTable().GetValue(rune->RuneId) : nullptr;
    if (!row) {
        return;
    }
    // With the bound at 5, grade 5 gets the notice and grade 6 goes on.
    if (row->Grade <= LIMIT_BREAK_GRADE_ABOVE) {
        UINoticeManager::ShowDefaultNotice(LIMIT_BREAK_GRADE_TEXT);
        return;
    }
    const auto& breaks = SharedData().accessoryLimitBreakData;
    if (breaks.empty()) {
        return;
    }
    // The breaks already made pick the row, so a rune with none reads index 0 and later breaks can
    // ask for a later stage.
    const int64_t neededStage = breaks.Clamped(rune->BreakLevel).minStageLevel;
    if (Player().Stages().GetLastAdventureStageId() >= neededStage) {
        // The popup does the limit break itself; RefreshUI is handed over so that this screen can
        // show the outcome.
        OpenAccessoryLimitBreakPopup(dbKey, Callback(this, &UIRuneInfoPopup::RefreshUI));
    } else if (const StageInfoData* stage = TableManager::StageInfoTable().GetValue(neededStage)) {
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(REACH_STAGE_TEXT, Localization::Dev(stage->Name)));
    }
}

// Asks before paying, with one price below MaxRuneInheritLevel and two from that level on. If a
// price or an item's row can't be found, no popup opens and nothing happens. Agreeing leads to
// InheritRuneOption; the charge itself comes later, in ApplyInheritance.
void UIRuneInfoPopup::ConfirmInheritance() {
    const auto onBuy = Callback(this, &UIRuneInfoPopup::InheritRuneOption);
    Ref<UICostConfirmPopup> popup;
    const int level = Inheritance().GetInheritLevel(dbKey);
    if (level < GameVariables::MaxRuneInheritLevel) {
        const ItemInfoData* gold = TableManager::ItemInfoTable().GetValue(GameVariables::InheritCostItemId);
        if (!gold) {
            return;
        }
        popup = UIConfirmPopupManager::CreateCostConfirmPopup(Localization::Dev(INHERIT_QUESTION_TEXT),
                                                              gold->ResName,
                                                              Inheritance().GetRuneInheritCost(dbKey), onBuy);
    } else {
        const vantel::AccessoryInheritUpgradeData* band = UpperBandRow(level);
        if (!band || band->materialCurrencyKeys.size() < 2 || band->materialCurrencyAmounts.size() < 2) {
            return;
        }
        const ItemInfoData* first = TableManager::ItemInfoTable().GetValue(band->materialCurrencyKeys[0]);
        const ItemInfoData* second = TableManager::ItemInfoTable().GetValue(band->materialCurrencyKeys[1]);
        if (!first || !second) {
            return;
        }
        popup = UIConfirmPopupManager::CreateCostConfirmPopup(
            Localization::Dev(INHERIT_QUESTION_TEXT), first->ResName,
            Decimal(band->materialCurrencyAmounts[0]), second->ResName,
            Decimal(band->materialCurrencyAmounts[1]), onBuy);
    }
    // Both branches leave their popup here, so the labels are set once for either form.
    if (popup) {
        popup->SetBtnLabel(0, INHERIT_BUY_TEXT);
        popup->SetBtnLabel(1, INHERIT_CANCEL_TEXT);
    }
}

// Inheriting

void UIRuneInfoPopup::InheritRuneOption() {
    RestartRoutine(inheritRuneOptionRoutine, InheritRuneOptionRoutine());
}

// Plays the animation and then applies the inheritance, so the rune and the items are untouched
// until the last line. The resting places are read before anything moves, because they are both
// the start of the flight and what is restored afterwards.
Routine UIRuneInfoPopup::InheritRuneOptionRoutine() {
    Node& inheritCard = InheritRuneSlot->GetNode();
    Node& materialCard = MaterialRuneSlot->GetNode();
    const Vector3 inheritRest = inheritCard.LocalPosition();
    const Vector3 materialRest = materialCard.LocalPosition();
    {
        // Lives until the end of the inner block, so input returns before ApplyInheritance opens
        // the result popup. It also keeps the player from changing the material in mid-flight.
        const InputLock lock;
        InheritMaterialTitleText->SetActive(false);
        float elapsed = 0;
        while (elapsed < FLY_SECONDS) {
            // Capping at FLY_SECONDS makes the last share exactly 1, so the cards meet at x = 0
            // even after a long frame. Unscaled time keeps the flight's length the same at any
            // game speed.
            elapsed = std::min(elapsed + Time::UnscaledDeltaTime(), FLY_SECONDS);
            const float share = elapsed / FLY_SECONDS;
            for (auto [card, rest] :
                 {std::pair{&inheritCard, inheritRest}, std::pair{&materialCard, materialRest}}) {
                // EaseInBack first pulls a card a little away from the middle and then drives it
                // to 0.
                const float x = EasingCurve::EaseInBack(rest.x, 0, share) * FLY_SPREAD;
                // Both cards take the inherit card's height, so they meet on one line even if they
                // rest at different heights.
                card->SetLocalPosition({x, inheritRest.y, rest.z});
            }
            co_await NextFrame();
        }
        SoundManager::Instance().PlaySoundEffect(LIGHTNING_SOUND);
        if (Node* effect =
                ResourceManager::Instance().AddFx(ResourceType::FX_UI, LIGHTNING_EFFECT, &inheritCard)) {
            effect->SetLocalPosition({0, 0, 0});
        }
        co_await WaitSecondsRealtime(FLASH_SECONDS);
    }
    InheritMaterialTitleText->SetActive(true);
    // Without this the cards would stay in the middle, and the next run would read that as their
    // resting place.
    inheritCard.SetLocalPosition(inheritRest);
    materialCard.SetLocalPosition(materialRest);
    ApplyInheritance();
}

// Carries out the inheritance, then charges for it, redraws, shows the result and saves. The rules
// check everything again, as time has passed since the confirmation; on a refusal a notice is
// shown and nothing is charged or saved.
void UIRuneInfoPopup::ApplyInheritance() {
    // The price and the options before are those of the level that is paid for.
    const Decimal goldCost = Inheritance().GetRuneInheritCost(dbKey);
    const std::vector<StatData> before = Player().Runes().GetRuneStatDataList(dbKey, false, true);
    const int level = Inheritance().GetInheritLevel(dbKey);
    // Picked from the level before inheriting: a rune one level below MaxRuneInheritLevel pays the
    // single price, although it reaches that level by this very step. Null also means the single
    // price below.
    const vantel::AccessoryInheritUpgradeData* band =
        level >= GameVariables::MaxRuneInheritLevel ? UpperBandRow(level) : nullptr;

    OptionError optionError{};
    MaterialError materialError{};
    if (!Inheritance().InheritRuneOption(dbKey, materialDBKey, optionError, materialError)) {
        if (optionError != OptionError::NONE) {
            Inheritance().ShowCanInheritRuneOptionErrorTypeNotice(optionError);
        } else if (materialError != MaterialError::NONE) {
            Inheritance().ShowCanUseInheritRuneMaterialErrorTypeNotice(materialError);
        }
        return;
    }
    // The material has been used up, so its key is cleared before RefreshUI draws the empty place
    // again.
    materialDBKey = 0;
    if (band) {
        // Stops at the shorter list, so a currency without an amount is not charged.
        const size_t paid = std::min(band->materialCurrencyKeys.size(), band->materialCurrencyAmounts.size());
        for (size_t i = 0; i < paid; ++i) {
            Player().Items().UseItem(band->materialCurrencyKeys[i], Decimal(band->materialCurrencyAmounts[i]),
                                     LogSourceType::accessory);
        }
    } else {
        Player().Items().UseItem(GameVariables::InheritCostItemId, goldCost, LogSourceType::accessory);
    }
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI();
    if (Ref<UIInheritRuneResultPopup> result = PushPanel<UIInheritRuneResultPopup>()) {
        // The list read now includes the new options, and the popup gets it next to the one taken
        // beforehand.
        result->SetUI(before, Player().Runes().GetRuneStatDataList(dbKey, false, true));
    }
    // Comes last so that the save holds both the spent items and the changed runes.
    SaveLoadManager::SaveChangedDataToServer(ALWAYS, {LocalSaveDataType::ITEM, LocalSaveDataType::RUNE});
}

// The material and the removal

void UIRuneInfoPopup::OnMaterialSlotClick(UIRuneSlot&) {
    if (IsAutoUpgrading()) {
        UINoticeManager::ShowDefaultNotice(NO_INHERIT_WHILE_AUTO_TEXT);
        return;
    }
    if (Ref<UIInheritRuneSelectPopup> popup = PushPanel<UIInheritRuneSelectPopup>()) {
        popup->SetUI(dbKey, Callback(this, &UIRuneInfoPopup::OnSelectMaterialRune));
    }
}

// The key is stored unchecked; the redraw judges it and shows what is wrong with it, and the
// button and ApplyInheritance test it again.
void UIRuneInfoPopup::OnSelectMaterialRune(int64_t materialKey) {
    materialDBKey = materialKey;
    RefreshUI();
}

void UIRuneInfoPopup::OnRemoveInheritOptionBtnClick() {
    CanRemoveInheritStatErrorType error{};
    // Same question as in UpdateInheritUI, this time keeping the error for the notice.
    if (!Inheritance().CanRemoveInheritStat(dbKey, 0, error)) {
        Inheritance().ShowRemoveInheritStatNotice(error);
        return;
    }
    // The refresh hangs on the popup's closing, so the tab is redrawn whether or not an option was
    // removed.
    if (Ref<UIRemoveInheritRuneStatPopup> popup = PushPanel<UIRemoveInheritRuneStatPopup>(
            {}, {.onClose = Callback(this, &UIRuneInfoPopup::RefreshUI)})) {
        popup->SetUI(dbKey);
    }
}

}  // namespace ember
