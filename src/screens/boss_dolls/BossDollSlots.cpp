/*
 * Draws the small pieces from which a boss doll's screens are built: the marks of an equipment
 * slot, the doll's icon, and its stat, passive and ability rows. Each `SetUI` reads the current
 * state from the rules under `UserInfoManager` and the static rows from `TableManager`, then
 * stores the callback that was passed in, if it takes one. Clicks go back through that callback,
 * so the owner decides what to redraw. The stat row is the one that changes player data itself: it
 * spends points through `BossDollRules` before it calls its owner. Slots are reused for other
 * dolls and entries, so a draw has to undo what an earlier one tinted or hid.
 */
#include "screens/boss_dolls/BossDollSlots.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/boss_dolls/BossDollAbilityRules.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

constexpr TextId LEVEL_TEXT{10734};
constexpr TextId POINT_REFUSED_TEXT{10428};
constexpr TextId NO_POINTS_TEXT{9565};
constexpr TextId PASSIVE_NAME_TEXT{10530};
constexpr TextId OPENS_AT_EVOLVE_TEXT{10217};
constexpr const char* LOCKED_SPRITE = "ui_icon_lock3";
constexpr const char* UNLOCKED_SPRITE = "ui_icon_lock4";
constexpr const char* ROLL_FX = "UI_Fx_Universal";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// The check is asked to show its own notice, so callers just return when it says the content is
// locked.
bool IsBossDollLocked() {
    return User().Contents().IsLockedContents(ContentsLockType::BOSS_DOLL, /*showNotice=*/true);
}

}  // namespace

// A piece counts as opening the slot even at the closed level, so a worn item is not drawn under a
// lock. The star needs a level above 0 as well, so an open slot at level 0 shows neither star nor
// lock.
void ShowBossDollSlotLevel(UIEquipmentSlot& slot, Node& star, Text& starNum, Node& lock, Node& over,
                           int64_t level, const UserEquipmentInfo* piece) {
    const bool isOpen = level != BossDollEquipmentRules::CLOSED_SLOT_LEVEL || piece;
    star.SetActive(isOpen && level > 0);
    starNum.GetNode().SetActive(isOpen && level > 0);
    starNum.SetText(std::to_string(level));
    lock.SetActive(!isOpen);
    const ItemInfoData* row = piece ? TableManager::ItemInfoTable().TryGetValue(piece->ItemId) : nullptr;
    // A slot of some level counts pieces up to one grade above it. At level 2 a piece of grade 4
    // gets the mark, since 3 < 4; at level 3 it does not, since 4 < 4 fails. An empty slot or an
    // item without a row never gets it.
    over.SetActive(isOpen && row && level + 1 < row->Grade);
    if (!isOpen) {
        // The icon is only ever hidden here; showing it again once the slot opens is left to
        // whoever draws the slot.
        slot.SetIconActive(false);
    }
}

REGISTER_COMPONENT(UIBossDollSlot);

void UIBossDollSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("GradeImage", GradeImage);
    b("LevelText", LevelText);
    b.Handler("OnSlotClick", &UIBossDollSlot::OnSlotClick);
}

// An owned doll is handed to the other overload with its real id and level. Otherwise the slot
// shows the first table row of that type as a black shape without a level.
void UIBossDollSlot::SetUI(BossDollType type, OnClick callback) {
    if (const UserBossDollData* doll = User().BossDolls().GetBossDollData(type)) {
        SetUI(doll->DollId, User().BossDolls().GetBossDollLevel(type), std::move(callback));
        return;
    }
    onClick = std::move(callback);
    DollType = type;
    // An id of 0 lets the click handler tell a doll that is not owned from an owned one;
    // `DollType` is still valid then.
    BossDollId = 0;
    const auto* rows = TableManager::CachedBossDollInfoTable().GetValue(type);
    if (rows && !rows->empty()) {
        ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, rows->front()->IconResName);
    }
    CommonUI::SetCustomColor(IconImage, CustomColorType::BLACK);
    LevelText->SetText("");
    SetGradeImage(type);
}

// An unknown id returns before anything is stored, so the slot keeps its former doll, picture and
// callback.
void UIBossDollSlot::SetUI(int64_t bossDollId, int level, OnClick callback) {
    const BossDollInfoData* row = TableManager::BossDollInfoTable().TryGetValue(bossDollId);
    if (!row) {
        return;
    }
    BossDollId = bossDollId;
    onClick = std::move(callback);
    DollType = row->DollType;
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->IconResName);
    // White takes back the black tint left by a draw of a doll that was not owned.
    CommonUI::SetCustomColor(IconImage, CustomColorType::WHITE);
    LevelText->SetText(Localization::Dev(LEVEL_TEXT, level));
    SetGradeImage(row->DollType);
}

void UIBossDollSlot::SetGradeImage(BossDollType type) {
    const int value = static_cast<int>(type);
    const bool isKnown = value >= static_cast<int>(BossDollType::UNCOMMON) &&
                         value <= static_cast<int>(BossDollType::LEGENDARY);
    // Grade colours run one ahead of the type's value, so a known type of value 2 takes colour 3.
    // A type outside the range falls back to colour 0.
    CommonUI::SetGradeColor(GradeImage, isKnown ? value + 1 : 0);
}

void UIBossDollSlot::OnSlotClick() {
    // The handler is copied because it may redraw this slot, and `SetUI` would then replace
    // `onClick` while it is still running.
    if (const OnClick handler = onClick) {
        handler(*this);
    }
}

REGISTER_COMPONENT(UIBossDollInfoPanelUpgradeSlot);

void UIBossDollInfoPanelUpgradeSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("StatTitleText", StatTitleText);
    b("StatValueText", StatValueText);
    b("LevelUpBtn", LevelUpBtn);
    b("LevelUp10Btn", LevelUp10Btn);
    b("LevelUp100Btn", LevelUp100Btn);
    b("Reddot", Reddot);
    b.Handler("OnLevelUpBtnClick", &UIBossDollInfoPanelUpgradeSlot::OnLevelUpBtnClick);
    b.Handler("OnLevelUpAllBtnClick", &UIBossDollInfoPanelUpgradeSlot::OnLevelUpAllBtnClick);
}

void UIBossDollInfoPanelUpgradeSlot::SetUI(BossDollType dollType, StatType statType, OnUpgrade callback) {
    DollType = dollType;
    CurStatType = statType;
    onUpgrade = std::move(callback);
    const BossDollRules& dolls = User().BossDolls();
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, CommonUI::GetStatIconResName(statType));
    CommonUI::SetStatTitleText(StatTitleText, statType);
    // The value grows evenly with the points: at 0.5 a point and 4 points spent, the text reads 2
    // → 2.5. The second figure is shown even when no further point can be added.
    const int points = dolls.GetBossDollStatLevel(dollType, statType);
    const double perPoint = BossDollRules::GetBossDollStatValuePerStatLevel(statType);
    StatValueText->SetText(Localization::Dev("{0} → {1}", CommonUI::GetFigureText(perPoint * points),
                                             CommonUI::GetFigureText(perPoint * (points + 1))));
    // The dot follows the doll's free points alone, so it can show on a stat that accepts no more.
    Reddot->Show(dolls.GetRemainBossDollStat(dollType) > 0);
    const bool canUpgrade = dolls.CanUpgradeBossDollStat(dollType, statType);
    // All three buttons share one state. The larger steps need no full 10 or 100 points, because
    // the spending loop stops when the points run out.
    LevelUpBtn->DoClick(canUpgrade);
    LevelUp10Btn->DoClick(canUpgrade);
    LevelUp100Btn->DoClick(canUpgrade);
}

void UIBossDollInfoPanelUpgradeSlot::OnLevelUpBtnClick(int count) {
    UpgradeBossDollStat(count);
}

void UIBossDollInfoPanelUpgradeSlot::UpgradeBossDollStat(int count) {
    if (count < 1 || IsBossDollLocked()) {
        return;
    }
    BossDollRules& dolls = User().BossDolls();
    // Without a free point the press would spend nothing, so it says why, as the all button does.
    if (dolls.GetRemainBossDollStat(DollType) <= 0) {
        UINoticeManager::ShowDefaultNotice(NO_POINTS_TEXT);
        return;
    }
    int spent = 0;
    bool isRefused = false;
    // Both limits are asked again before each point, since the point before may have used up
    // either. With a count of 10 and 3 free points, the loop ends at 3 and reports 3.
    for (; spent < count && dolls.GetRemainBossDollStat(DollType) > 0; ++spent) {
        isRefused = !dolls.CanUpgradeBossDollStat(DollType, CurStatType);
        if (isRefused) {
            break;
        }
        dolls.AddBossDollStat(DollType, CurStatType);
    }
    // The refusal is the news only when it stopped the first point.
    if (spent > 0) {
        AfterUpgrade(spent);
    } else if (isRefused) {
        UINoticeManager::ShowDefaultNotice(POINT_REFUSED_TEXT);
    }
}

void UIBossDollInfoPanelUpgradeSlot::OnLevelUpAllBtnClick() {
    if (IsBossDollLocked()) {
        return;
    }
    BossDollRules& dolls = User().BossDolls();
    const int remain = dolls.GetRemainBossDollStat(DollType);
    if (remain <= 0) {
        UINoticeManager::ShowDefaultNotice(NO_POINTS_TEXT);
        return;
    }
    if (!dolls.CanUpgradeBossDollStat(DollType, CurStatType)) {
        UINoticeManager::ShowDefaultNotice(POINT_REFUSED_TEXT);
        return;
    }
    int spent = 0;
    // `remain` is read once as the upper bound, and the first refused point ends the loop earlier.
    // With 7 free points and a refusal at the fifth, 4 are spent and reported.
    while (spent < remain && dolls.AddBossDollStat(DollType, CurStatType)) {
        ++spent;
    }
    AfterUpgrade(spent);
}

void UIBossDollInfoPanelUpgradeSlot::AfterUpgrade(int levels) {
    // The stat is copied before the callback, which may point this row at another stat; the notice
    // must still name the one that was raised.
    const StatType stat = CurStatType;
    // The panel redraws its rows, this one too, which gives it a new callback.
    if (const OnUpgrade callback = onUpgrade) {
        callback();
    }
    UINoticeManager::ShowStatUpgradeNotice(stat, CommonUI::GetStatUpgradedText(stat, levels));
    // Battle power is worked out once for the whole press, after all its points are in.
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

REGISTER_COMPONENT(UIBossDollInfoPanelPassiveSlot);

void UIBossDollInfoPanelPassiveSlot::Bind(Bindings& b) {
    b("GaugeRt", GaugeRt);
    b("IconImage", IconImage);
    b("NameText", NameText);
    b("DescText", DescText);
    b("ArrowText", ArrowText);
    b("CoverObj", CoverObj);
    b("FxObj", FxObj);
}

void UIBossDollInfoPanelPassiveSlot::SetUI(BossDollType dollType, int64_t passiveId) {
    const BossDollPassiveInfoData* row = TableManager::BossDollPassiveInfoTable().TryGetValue(passiveId);
    // With an unknown passive or a doll type without rows, the slot stays as it was last drawn.
    if (!row || !TableManager::CachedBossDollInfoTable().GetValue(dollType)) {
        return;
    }
    const BossDollAbilityRules& passives = User().BossDollAbilities();
    const int level = passives.GetBossDollPassiveLevel(dollType, passiveId);
    // A highest level of 0 gives an empty gauge instead of a division by zero. Level 3 of 5 scales
    // the bar to 0.6 of its width, and the clamp keeps odd data from stretching it past its frame.
    const float ratio =
        row->MaxPassiveLevel > 0 ? static_cast<float>(level) / static_cast<float>(row->MaxPassiveLevel) : 0;
    GaugeRt->SetLocalScale({std::clamp(ratio, 0.0f, 1.0f), 1, 1});
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);
    NameText->SetText(
        Localization::Dev(PASSIVE_NAME_TEXT, level, row->MaxPassiveLevel, Localization::Dev(row->Name)));
    const StatData stat = BossDollAbilityRules::GetBossDollPassiveStatValue(passiveId, level);
    DescText->SetText(CommonUI::GetStatValueText(stat.Type, stat.Value));

    // The arrow leads to the next passive, so the last one has none. It turns golden once this
    // passive has reached its highest level.
    const bool isLast = passiveId == BossDollAbilityRules::GetLastBossDollPassiveId(dollType);
    ArrowText->GetNode().SetActive(!isLast);
    if (!isLast) {
        CommonUI::SetCustomColor(
            ArrowText, level == row->MaxPassiveLevel ? CustomColorType::GOLDEN : CustomColorType::GRAY);
    }
    CoverObj->SetActive(!passives.IsOpenedBossDollPassive(dollType, passiveId));
    // The effect marks the passive now being raised and goes out when that one is full.
    FxObj->SetActive(passiveId == passives.GetCurrentBossDollPassiveId(dollType) &&
                     level < row->MaxPassiveLevel);
}

REGISTER_COMPONENT(UIBossDollInfoPanelAbilitySlot);

void UIBossDollInfoPanelAbilitySlot::Bind(Bindings& b) {
    b("OpenObj", OpenObj);
    b("LockObj", LockObj);
    b("LockSlotText", LockSlotText);
    b("GradeImage", GradeImage);
    b("StatTitleText", StatTitleText);
    b("StatValueText", StatValueText);
    b("StatIconImage", StatIconImage);
    b("StatLockFrame", StatLockFrame);
    b("StatLockImage", StatLockImage);
    b.Handler("OnLockStatSlot", &UIBossDollInfoPanelAbilitySlot::OnLockStatSlot);
}

void UIBossDollInfoPanelAbilitySlot::SetUI(UserAbilityStatInfo* entry, UpdateSlot updateSlot) {
    // The same entry drawn again keeps the flash of its roll.
    if (entry != UserData) {
        CommonUI::DropFlashFx(GradeImage->GetNode(), flash);
    }
    // The entry is borrowed, not copied: it must outlive its use here, as later clicks and lock
    // updates read through this pointer. A null entry is stored too, which makes clicks do
    // nothing.
    UserData = entry;
    updatePopup = std::move(updateSlot);
    if (!entry) {
        DebugWrapper::LogError("보스 인형 어빌리티 데이터가 없음");
        return;
    }
    OpenObj->SetActive(true);
    LockObj->SetActive(false);
    // A `StatId` of 0 is an open entry that holds no stat yet. `UserData` still points to it, so
    // the click handler checks the id again.
    if (entry->StatId == 0) {
        SetEmptyUI();
        return;
    }
    const AbilityStatInfoData* row = TableManager::AbilityStatInfoTable().TryGetValue(entry->StatId);
    if (!row) {
        return;
    }
    // `SetEmptyUI` and `SetLockUI` switch these parts off, so a filled entry has to switch them on
    // again. The lock marks are left out because `UpdateLockIcon` decides them.
    for (Node* part : {&GradeImage->GetNode(), &StatTitleText->GetNode(), &StatValueText->GetNode(),
                       &StatIconImage->GetNode()}) {
        part->SetActive(true);
    }
    CommonUI::SetStatTitleText(StatTitleText, row->StatType);
    StatValueText->SetText(Localization::Dev("+{0}", row->StatValue));
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    ResourceManager::SetSprite(StatIconImage, ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetStatIconResName(row->StatType));
    UpdateLockIcon();
}

void UIBossDollInfoPanelAbilitySlot::SetEmptyUI() {
    CommonUI::DropFlashFx(GradeImage->GetNode(), flash);
    OpenObj->SetActive(true);
    LockObj->SetActive(false);
    CommonUI::SetGradeColor(GradeImage, 0);
    for (Node* part : {&StatTitleText->GetNode(), &StatValueText->GetNode(), &GradeImage->GetNode(),
                       &StatIconImage->GetNode(), StatLockFrame.Get(), &StatLockImage->GetNode()}) {
        part->SetActive(false);
    }
}

void UIBossDollInfoPanelAbilitySlot::SetLockUI(int openEvolve) {
    CommonUI::DropFlashFx(GradeImage->GetNode(), flash);
    OpenObj->SetActive(false);
    LockObj->SetActive(true);
    // Without an entry, a click on a closed slot is ignored and `UpdateLockIcon` treats it as
    // unlocked.
    UserData = nullptr;
    GradeImage->GetNode().SetActive(false);
    LockSlotText->SetText(Localization::Dev(OPENS_AT_EVOLVE_TEXT, openEvolve));
}

void UIBossDollInfoPanelAbilitySlot::ShowFx(int grade) {
    // The effect's node is kept in `flash`, so that a later draw of another entry, an empty one or
    // a closed slot can drop it.
    CommonUI::FlashRectangeFx(ROLL_FX, CommonUI::GetGradeColor(grade, 1), GradeImage->GetNode(), flash);
}

void UIBossDollInfoPanelAbilitySlot::UpdateLockIcon() {
    // A missing entry counts as unlocked. The frame and the icon show only on a locked entry, so
    // the unlocked sprite is set on a hidden image.
    const bool isLocked = UserData && UserData->IsLock;
    ResourceManager::SetSprite(StatLockImage, ResourceType::ATLAS_PUBLIC,
                               isLocked ? LOCKED_SPRITE : UNLOCKED_SPRITE);
    StatLockFrame->SetActive(isLocked);
    StatLockImage->GetNode().SetActive(isLocked);
}

void UIBossDollInfoPanelAbilitySlot::OnLockStatSlot() {
    if (!UserData || UserData->StatId == 0) {
        return;
    }
    // The lock flag is not changed here; the handler gets the slot and has to change the entry and
    // refresh the icon. It is copied first, as a redraw from inside it would replace
    // `updatePopup`.
    if (const UpdateSlot handler = updatePopup) {
        handler(*this);
    }
}

}  // namespace ember
