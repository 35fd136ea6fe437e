/*
 * Draws one rune card and passes its taps and long presses to handlers that its owner supplies.
 * SetUI fills the card for a held rune and SetDefaultUI for an empty place; between them they
 * switch the same parts on and off, so one card can be filled with either kind in turn. Both
 * replace the handlers, and an empty handler makes its gesture do nothing. Neither touches the
 * count text or the red dot, which change only through their own setters.
 */
#include "screens/runes/UIRuneSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneInheritanceRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/RuneRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"

namespace ember {
namespace {

constexpr TextId UPGRADE_TEXT{8966};

// Only the star is coloured, since the colour tag closes before the number: level 7 gives a
// coloured star and then a 7.
std::string StarText(int colorLevel, int inheritLevel) {
    return Format("<color={0}>★</color>{1}", CommonUI::GetRuneStarColorKey(colorLevel), inheritLevel);
}

}  // namespace

REGISTER_COMPONENT(UIRuneSlot);

void UIRuneSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("GradeImage", GradeImage);
    b("CountText", CountText);
    b("UpgradeText", UpgradeText);
    b("InheritLevelText", InheritLevelText);
    b("Reddot", Reddot);
    b("CheckObj", CheckObj);
    b("EquipObj", EquipObj);
    b("LockObj", LockObj);
    b.Handler("OnSlotClick", &UIRuneSlot::OnSlotClick);
    b.Handler("OnSlotHold", &UIRuneSlot::OnSlotHold);
}

void UIRuneSlot::SetUI(int64_t dbKey, int64_t id, int upgrade, SlotHandler newOnSlotClick,
                       SlotHandler newOnSlotHold, int index) {
    // DBKey has to be set before ShowInheritLevel runs further down, because that method reads the
    // field and not a parameter.
    Index = index;
    DBKey = dbKey;
    Id = id;
    Upgrade = upgrade;
    onSlotClick = std::move(newOnSlotClick);
    onSlotHold = std::move(newOnSlotHold);

    GradeImage->SetActive(true);
    UpgradeText->SetActive(true);
    EquipObj->SetActive(true);
    LockObj->SetActive(true);
    // Each fill hides the check mark, so a caller that wants it shown must call SetCheckObj after
    // SetUI.
    CheckObj->SetActive(false);

    const RuneInfoData* row = TableManager::RuneInfoTable().GetValue(id);
    if (!row) {
        return;
    }
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);
    // SetDefaultUI tints the icon black, so a card that was an empty place needs its white back.
    CommonUI::SetCustomColor(IconImage, CustomColorType::WHITE);
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    UpgradeText->SetText(Localization::Dev(UPGRADE_TEXT, upgrade));
    ShowInheritLevel();

    const RuneEquipmentRules& equipment = UserInfoManager::Instance().RuneEquipment();
    EquipObj->SetActive(equipment.IsEquippedRune(dbKey));
    LockObj->SetActive(equipment.IsRuneLocked(dbKey));
}

void UIRuneSlot::ShowInheritLevel() {
    const int inheritLevel = UserInfoManager::Instance().RuneInheritance().GetInheritLevel(DBKey);
    if (inheritLevel < 1) {
        if (InheritLevelText->GetNode().ActiveSelf()) {
            InheritLevelText->SetActive(false);
        }
        return;
    }

    // Levels up to MaxRuneInheritLevel use star colour level 0. Above that, the excess is what
    // gets looked up: a level three over the maximum asks for 3, and the breakLevel of the row
    // found chooses the colour.
    int colorLevel = 0;
    const auto& rows = SharedData().accessoryInheritUpgradeData;
    if (inheritLevel > GameVariables::MaxRuneInheritLevel && !rows.empty()) {
        colorLevel = rows.Clamped(inheritLevel - GameVariables::MaxRuneInheritLevel).breakLevel;
    }
    InheritLevelText->SetActive(true);
    InheritLevelText->SetText(StarText(colorLevel, inheritLevel));
}

// A DBKey of 0 marks a card without a rune, which a click handler can test for. Index keeps its
// earlier value.
void UIRuneSlot::SetDefaultUI(RuneEquipType type, SlotHandler newOnSlotClick) {
    DBKey = 0;
    Id = 0;
    Upgrade = 0;
    onSlotClick = std::move(newOnSlotClick);
    onSlotHold = nullptr;

    GradeImage->SetActive(false);
    UpgradeText->SetActive(false);
    InheritLevelText->SetActive(false);
    EquipObj->SetActive(false);
    LockObj->SetActive(false);
    CheckObj->SetActive(false);
    CommonUI::SetDefaultRuneIcon(IconImage, type);
    CommonUI::SetCustomColor(IconImage, CustomColorType::BLACK);
}

// Writes the text alone; whether it is visible was settled by the last fill.
void UIRuneSlot::SetInheritLevel(int breakLevel, int inheritLevel) {
    InheritLevelText->SetText(StarText(breakLevel, inheritLevel));
}

void UIRuneSlot::SetCountText(Decimal count) {
    CountText->SetActive(true);
    CountText->SetText(CommonUI::GetCostText(count));
}

void UIRuneSlot::SetCheckObj(bool active) {
    CheckObj->SetActive(active);
}

void UIRuneSlot::ShowReddot(bool show) {
    Reddot->SetActive(show);
}

void UIRuneSlot::OnSlotClick() {
    if (onSlotClick) {
        onSlotClick(*this);
    }
}

void UIRuneSlot::OnSlotHold() {
    if (onSlotHold) {
        onSlotHold(*this);
    }
}

}  // namespace ember
