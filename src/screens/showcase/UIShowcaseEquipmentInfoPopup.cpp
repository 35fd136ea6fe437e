/*
 * Shows one piece of equipment with its showcase stats and lets the player place it or take it
 * out. The popup keeps only the piece's key and looks the record up again on each draw, each stat
 * line and each click, so a piece that has since gone ends the call early. Drawing fills the stat
 * list before refreshing the list view, which then calls back once per line to pair a stat with
 * its unlock level. A successful click updates battle power and closes the popup.
 */
#include "screens/showcase/UIShowcaseEquipmentInfoPopup.h"

#include <iterator>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId UNLOCKS_AT_TEXT{10317};
constexpr TextId UNLOCKED_FROM_START_TEXT{10135};
constexpr TextId TAKE_OUT_LABEL_TEXT{9519};
constexpr TextId PLACE_LABEL_TEXT{10081};
constexpr const char* NO_CONDITION_LOG = "{0}가 잘못되어 conditionValue를 찾을 수 없음";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIShowcaseEquipmentInfoPopupSlot);
REGISTER_COMPONENT(UIShowcaseEquipmentInfoPopup);

void UIShowcaseEquipmentInfoPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("TitleText", TitleText);
    b("StatValueText", StatValueText);
    b("LockObj", LockObj);
    b("ConditionText", ConditionText);
}

// The lock mark and the condition text switch together on isLocked, while the stat's value is
// written either way, so a locked stat still shows what it would give.
void UIShowcaseEquipmentInfoPopupSlot::SetUI(StatType type, double value, bool isLocked, int conditionValue) {
    CommonUI::SetStatTitleText(TitleText, type);
    StatValueText->SetText(CommonUI::GetCutFigureText(value));
    LockObj->SetActive(isLocked);
    ConditionText->GetNode().SetActive(isLocked);
    // The text is written only while locked. On an open stat it may hold words from an earlier use
    // of the slot, which is harmless as its node is switched off just above.
    if (isLocked) {
        ConditionText->SetText(conditionValue == 0 ? Localization::Dev(UNLOCKED_FROM_START_TEXT)
                                                   : Localization::Dev(UNLOCKS_AT_TEXT, conditionValue));
        CommonUI::SetCustomColor(ConditionText, CustomColorType::RED);
    }
}

void UIShowcaseEquipmentInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("NameText", NameText);
    b("EquipmentSlot", EquipmentSlot);
    b("StatListView", StatListView);
    b("EquipBtn", EquipBtn);
    b.Handler("OnEquipBtnClick", &UIShowcaseEquipmentInfoPopup::OnEquipBtnClick);
}

void UIShowcaseEquipmentInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // The view is given the member itself, so Draw only has to reassign sortedStatDataList and
    // call Refresh.
    StatListView->Init<UIShowcaseEquipmentInfoPopupSlot>(this, &UIShowcaseEquipmentInfoPopup::OnUpdateStat,
                                                         &UIShowcaseEquipmentInfoPopup::sortedStatDataList);
}

void UIShowcaseEquipmentInfoPopup::SetUI(int64_t dbKey) {
    DBKey = dbKey;
    Draw(/*reset=*/true);
}

void UIShowcaseEquipmentInfoPopup::Redraw() {
    Draw(/*reset=*/false);
}

void UIShowcaseEquipmentInfoPopup::Draw(bool reset) {
    const int64_t dbKey = DBKey;
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(dbKey);
    // With no piece, or no table row for its item, whatever was drawn before stays on screen.
    if (!piece || !TableManager::ItemInfoTable().TryGetValue(piece->ItemId)) {
        return;
    }
    NameText->SetText(CommonUI::GetItemName(piece->ItemId, piece->Upgrade));
    const bool isPlaced = User().Showcase().IsEquippedShowcaseByDBKey(dbKey);
    EquipmentSlot->SetUI(piece->DBKey, piece->ItemId, piece->Upgrade, isPlaced, nullptr, nullptr, 0);
    sortedStatDataList = User().Showcase().GetShowcaseEquipmentStatMap(dbKey, /*allStats=*/true);
    StatListView->Refresh(reset);
    EquipBtn->SetBtnText(isPlaced ? TAKE_OUT_LABEL_TEXT : PLACE_LABEL_TEXT);
}

void UIShowcaseEquipmentInfoPopup::OnUpdateStat(int index, UIShowcaseEquipmentInfoPopupSlot& slot) {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(DBKey);
    if (!piece) {
        return;
    }
    // The stat list comes from the rules and the levels from a fixed array of five, so a sixth
    // stat (index 5) is logged and its slot left as it was instead of reading past the array.
    if (index >= static_cast<int>(std::size(UNLOCK_LEVELS))) {
        DebugWrapper::LogErrorFormat(NO_CONDITION_LOG, index);
        return;
    }
    const StatData& stat = sortedStatDataList[index];
    const int unlockLevel = UNLOCK_LEVELS[index];
    // The comparison is strict, so a stat opens at its own level. A piece at 7 has indexes 0 to 2
    // open (0, 5, 7) and indexes 3 and 4 locked until 9 and 11.
    slot.SetUI(stat.Type, stat.Value, piece->Upgrade < unlockLevel, unlockLevel);
}

void UIShowcaseEquipmentInfoPopup::OnEquipBtnClick() {
    if (User().Contents().IsLockedContents(ContentsLockType::SHOWCASE_PANEL, /*showNotice=*/true)) {
        return;
    }
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(DBKey);
    if (!piece) {
        return;
    }
    ShowcaseRules& showcase = User().Showcase();
    // Taking out goes by item id, while placing goes by the key of this very piece.
    if (showcase.IsEquippedShowcaseByDBKey(DBKey)) {
        showcase.RemoveEquipmentFromShowcase(piece->ItemId);
    } else {
        CanAddEquipmentToShowcaseErrorType error{};
        if (!showcase.AddEquipmentToShowcase(DBKey, error)) {
            showcase.ShowAddEquipmentToShowcaseErrorNotice(error);
            // A refusal leaves the popup open behind the notice and skips the battle power update,
            // since nothing has changed.
            return;
        }
    }
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    PopPanel();
}

}  // namespace ember
