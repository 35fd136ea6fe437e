/*
 * Draws the two repeating elements of the special equipment screen, the piece icon and the
 * scrolling tab. For both, the owner calls SetUI with an id or type and a callback, and a click
 * hands the element itself back through that callback. The owner then reads Id() or TabType() to
 * learn what was chosen, so neither element decides what a click does.
 */
#include "screens/special_equipment/UISpecialEquipmentSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UITabButton.h"

namespace ember {
namespace {

constexpr const char* LEVEL_FORMAT = "+{0}";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UISpecialEquipmentSlot);
REGISTER_COMPONENT(UISpecialEquipmentPanelTabBtn);

void UISpecialEquipmentSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("UpgradeText", UpgradeText);
    b("EnchantText", EnchantText);
    b.Handler("OnSlotClick", &UISpecialEquipmentSlot::OnSlotClick);
}

void UISpecialEquipmentSlot::SetUI(int64_t newId, SlotAction newOnClick) {
    // Stored ahead of the table lookup, so a click handler reading Id() gets the id of the latest
    // SetUI call.
    id = newId;
    onClick = std::move(newOnClick);
    const SpecialEquipmentInfoData* row = TableManager::SpecialEquipmentInfoTable().TryGetValue(id);
    if (!row) {
        return;
    }
    const SpecialEquipmentRules& rules = User().SpecialEquipment();
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_SPECIAL_EQUIPMENT, row->ResName);
    // The icon's tint alone tells held from missing: white for a held piece, black for one the
    // player lacks.
    CommonUI::SetCustomColor(IconImage,
                             rules.HasSpecialEquipment(id) ? CustomColorType::WHITE : CustomColorType::BLACK);
    const int level = rules.GetSpecialEquipmentUpgradeValue(id);
    // Level 0 shows nothing, while level 3 shows "+3".
    UpgradeText->SetText(level >= 1 ? Format(LEVEL_FORMAT, level) : "");
    const int enchant = rules.GetSpecialEquipmentEnchantLevel(id);
    if (enchant >= 1) {
        EnchantText->SetText(CommonUI::GetSepcialEquipmentEnchantText(enchant));
        // The enchant level doubles as a grade number for the colour, so enchant 2 is written in
        // the colour of grade 2.
        EnchantText->SetColor(CommonUI::GetGradeColor(enchant));
    } else {
        // Clears the letter left by an earlier SetUI call on the same slot.
        EnchantText->SetText("");
    }
}

void UISpecialEquipmentSlot::OnSlotClick() {
    // Calling an empty std::function throws, so a slot without an action ignores the click.
    if (onClick) {
        onClick(*this);
    }
}

void UISpecialEquipmentPanelTabBtn::Bind(Bindings& b) {
    Component::Bind(b);
    b("TabBtn", TabBtn);
    b("TabText", TabText);
    b.Handler("OnTabBtnClick", &UISpecialEquipmentPanelTabBtn::OnTabBtnClick);
}

void UISpecialEquipmentPanelTabBtn::SetUI(SpecialEquipmentType type, TabAction onClick) {
    tabType = type;
    onTabBtnClick = std::move(onClick);
    // Types count from 0 and numerals from 1, so type 0 gets the numeral for 1.
    TabText->SetText(CommonUI::GetRomeNumber(static_cast<int>(type) + 1));
}

void UISpecialEquipmentPanelTabBtn::OnTabBtnClick() {
    if (onTabBtnClick) {
        onTabBtnClick(*this);
    }
}

}  // namespace ember
