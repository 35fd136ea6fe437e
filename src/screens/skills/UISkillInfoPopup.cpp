#include "screens/skills/UISkillInfoPopup.h"

#include <array>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/SkillRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/skills/SkillLevels.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/skill_stones/UISkillStoneListPopup.h"
#include "screens/skill_stones/UISkillStoneSlot.h"
#include "screens/skills/SkillBar.h"
#include "screens/skills/UISkillInfoPopupArousalSlot.h"
#include "screens/skills/UISkillSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/values/SkillEffects.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DescriptionTexts.h"
#include "tables/wording/EffectTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/controls/UIToggleBtn.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {

namespace {

/// The currencies this popup spends, shown on the status bar while it is on top.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::MagicPowderId, GameVariables::GoldItemId};

constexpr TextId FIRST_SKILL_TEXT{15832};
constexpr TextId LAST_SKILL_TEXT{15833};
constexpr TextId COOLDOWN_TEXT{9929};
constexpr TextId DURATION_TITLE_TEXT{10000};
constexpr TextId RANGE_TITLE_TEXT{10757};
constexpr TextId STONES_LOCKED_TEXT{9896};
constexpr TextId STONE_NEEDS_SKILL_TEXT{10378};
constexpr TextId EQUIP_TEXT{9545};
constexpr TextId UNEQUIP_TEXT{10069};
constexpr TextId LEVEL_NEEDED_TEXT{10734};
constexpr TextId AROUSE_TEXT{10639};
constexpr TextId FULLY_AROUSED_TEXT{9903};
constexpr TextId AREA_ATTACK_TEXT{10602};
constexpr TextId SINGLE_ATTACK_TEXT{9921};
constexpr TextId AREA_RANDOM_ATTACK_TEXT{10349};
constexpr TextId SINGLE_RANDOM_ATTACK_TEXT{9492};
constexpr TextId NOT_OWNED_TEXT{10599};
constexpr TextId AT_MAX_LEVEL_TEXT{9804};
constexpr TextId TOO_FEW_COPIES_TEXT{10196};
constexpr TextId TOO_LITTLE_GOLD_TEXT{9884};
constexpr TextId UPGRADE_FAILED_TEXT{10483};
constexpr TextId LEVELLED_UP_TEXT{10532};
constexpr TextId AROUSE_NOT_OWNED_TEXT{10073};
constexpr TextId AT_MAX_AROUSAL_TEXT{9446};
constexpr TextId AROUSAL_LEVEL_NEEDED_TEXT{10168};
constexpr TextId AROUSED_TEXT{10569};
constexpr TextId PASSIVE_CANNOT_EQUIP_TEXT{9716};
constexpr TextId STONE_NOT_OWNED_TEXT{10560};
constexpr const char* MISSING_STONE_ERROR = "stonedata 가 null 이면 안되는 현상 발생";
constexpr const char* UNDESCRIBED_TYPE_ERROR = "{0} 이 정의되어 있지 않아 스킬 설명이 제대로 나오지 않음";
constexpr int AROUSAL_STEPS = 10;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const SkillInfoData* RowOf(int64_t skillId) {
    return TableManager::SkillInfoTable().TryGetValue(skillId);
}

std::array<ArousalStatType, AROUSAL_STEPS> ArousalTypesOf(const SkillInfoData& row) {
    return {row.ArousalType1, row.ArousalType2, row.ArousalType3, row.ArousalType4, row.ArousalType5,
            row.ArousalType6, row.ArousalType7, row.ArousalType8, row.ArousalType9, row.ArousalType10};
}

}  // namespace

REGISTER_COMPONENT(UISkillInfoPopup);

void UISkillInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b("RootContentsRt", RootContentsRt);
    b("TabBtnList", TabBtnList);
    b("SkillIcon", SkillIcon);
    b("NameText", NameText);
    b("DescText", DescText);
    b("MaxLevelTitleText", MaxLevelTitleText);
    b("MaxLevelValueText", MaxLevelValueText);
    b("CooltimeTitleText", CooltimeTitleText);
    b("CooltimeValueText", CooltimeValueText);
    b("SubDescTitleText", SubDescTitleText);
    b("SubDescValueText", SubDescValueText);
    b("PassiveDescText", PassiveDescText);
    b("SkillStoneSlot", SkillStoneSlot);
    b("SkillStoneDescText", SkillStoneDescText);
    b("AutoUseToggleBtn", AutoUseToggleBtn);
    b("EquipBtn", EquipBtn);
    b("UpgradeBtn", UpgradeBtn);
    b("UpgradeCostText", UpgradeCostText);
    b("ArousalCostImage", ArousalCostImage);
    b("ArousalCostText", ArousalCostText);
    b("ArousalBtn", ArousalBtn);
    b("arousalLabel", arousalLabel);
    b("ArousalSlotList", ArousalSlotList);
    b.Handler("OnTabBtnClick", &UISkillInfoPopup::OnTabBtnClick);
    b.Handler("OnLeftArrow", &UISkillInfoPopup::OnLeftArrow);
    b.Handler("OnRightArrow", &UISkillInfoPopup::OnRightArrow);
    b.Handler("OnEquipBtnClick", &UISkillInfoPopup::OnEquipBtnClick);
    b.Handler("OnUpgradeBtnClick", &UISkillInfoPopup::OnUpgradeBtnClick);
    b.Handler("OnArousalBtnClick", &UISkillInfoPopup::OnArousalBtnClick);
}

void UISkillInfoPopup::SetUI(int64_t skillId, int index, std::vector<const SkillInfoData*> list) {
    ShowArrows(true);
    _currentIndex = index;
    sortedSkillInfoList = std::move(list);
    SkillId = skillId;
    SetTabType(curTabType);
    RefreshUI(true);
}

void UISkillInfoPopup::SetUI(int64_t skillId) {
    ShowArrows(false);
    SkillId = skillId;
    SetTabType(curTabType);
    RefreshUI(true);
}

void UISkillInfoPopup::ShowArrows(bool shown) {
    _uiButtonLeft->GetNode().SetActive(shown);
    _uiButtonRight->GetNode().SetActive(shown);
}

void UISkillInfoPopup::SetTabType(TabType type) {
    curTabType = type;
    for (int i = 0; i < static_cast<int>(TabBtnList.size()); ++i) {
        TabBtnList[i]->DoClick(i == static_cast<int>(type));
    }
}

void UISkillInfoPopup::OnTabBtnClick(int index) {
    SetTabType(static_cast<TabType>(index));
    RefreshUI(true);
}

void UISkillInfoPopup::OnLeftArrow() {
    OnClickLeft(_currentIndex);
}

void UISkillInfoPopup::OnRightArrow() {
    OnClickRight(_currentIndex);
}

void UISkillInfoPopup::OnClickLeft(int index) {
    if (index < 1 || index > static_cast<int>(sortedSkillInfoList.size())) {
        UINoticeManager::ShowDefaultNotice(FIRST_SKILL_TEXT);
        return;
    }
    _currentIndex = index - 1;
    SkillId = sortedSkillInfoList[_currentIndex]->Id;
    RefreshUI(true);
}

void UISkillInfoPopup::OnClickRight(int index) {
    if (index < 0 || index >= static_cast<int>(sortedSkillInfoList.size()) - 1) {
        UINoticeManager::ShowDefaultNotice(LAST_SKILL_TEXT);
        return;
    }
    _currentIndex = index + 1;
    SkillId = sortedSkillInfoList[_currentIndex]->Id;
    RefreshUI(true);
}

void UISkillInfoPopup::RefreshUI(bool reset) {
    const SkillInfoData* row = RowOf(SkillId);
    if (!row) {
        return;
    }
    const int listSize = static_cast<int>(sortedSkillInfoList.size());
    _uiButtonLeft->DoClick(_currentIndex > 0);
    _uiButtonRight->DoClick(_currentIndex < listSize - 1);

    const UserSkillInfo* record = User().Skills().GetSkillInfo(SkillId);
    const bool isOwned = record != nullptr;
    const int level = isOwned ? SkillLevelWithin(*row, record->Level) : 1;
    const int arousal = isOwned ? record->Arousal : 0;
    SkillIcon->SetUI(SkillId, isOwned ? level : 0, arousal, true, {}, 0);

    ShowFacts(*row);
    UpdateDescText();
    ShowSkillStone();
    NameText->SetText(Localization::Dev(row->Name));
    ShowButtons(*row, level, arousal, isOwned);
    ShowArousalRows(*row, arousal);
    if (reset) {
        RootContentsRt->SetVerticalNormalizedPosition(1);
    }
}

void UISkillInfoPopup::ShowFacts(const SkillInfoData& row) {
    SkillCooldownRules& cooldowns = User().SkillCooldowns();
    MaxLevelValueText->SetText(std::to_string(row.MaxLevel));
    CooltimeValueText->SetText(Localization::Dev(COOLDOWN_TEXT, cooldowns.GetSkillCoolTime(SkillId)));

    const bool isPassive = row.SkillType == SkillType::PASSIVE;
    for (const Ref<Text>& text : {CooltimeTitleText, CooltimeValueText, SubDescTitleText, SubDescValueText}) {
        text->GetNode().SetActive(!isPassive);
    }
    PassiveDescText->GetNode().SetActive(isPassive);

    const float duration = cooldowns.GetSkillEffectTime(SkillId);
    if (row.SkillType == SkillType::BUFF && duration > 0) {
        SubDescTitleText->SetText(Localization::Dev(DURATION_TITLE_TEXT));
        SubDescValueText->SetText(ToString(duration));
    } else if (row.SkillType == SkillType::DASH || row.SkillType == SkillType::BUFF) {
        // A dash has no range to tell, and an instant buff no duration.
        SubDescTitleText->SetText("");
        SubDescValueText->SetText("");
    } else {
        SubDescTitleText->SetText(Localization::Dev(RANGE_TITLE_TEXT));
        SubDescValueText->SetText(std::to_string(cooldowns.GetSkillRange(SkillId)));
    }
}

void UISkillInfoPopup::ShowSkillStone() {
    const auto onClick = Callback(this, &UISkillInfoPopup::OnSkillStoneSlotBtnClick);
    if (!User().Contents().CheckContentsActivate(ContentsLockType::SKILL_STONE_PANEL, false)) {
        SkillStoneSlot->SetContentsLockUI(onClick);
        SkillStoneDescText->SetText(Localization::Dev(STONES_LOCKED_TEXT));
        return;
    }
    const UserSkillInfo* record = User().Skills().GetSkillInfo(SkillId);
    if (!record) {
        SkillStoneSlot->SetUI(0, 0, onClick, nullptr);
        SkillStoneDescText->SetText(Localization::Dev(STONE_NEEDS_SKILL_TEXT));
        return;
    }
    if (record->SkillStoneDBKey == 0) {
        SkillStoneSlot->SetUI(0, 0, onClick, nullptr);
        SkillStoneDescText->SetText(CommonUI::GetSkillStoneDescText(0));
        return;
    }
    const UserSkillStoneData* stone = User().SkillStones().GetSkillStoneData(record->SkillStoneDBKey);
    if (!stone) {
        DebugWrapper::LogError(MISSING_STONE_ERROR);
        SkillStoneSlot->SetUI(0, 0, onClick, nullptr);
        SkillStoneDescText->SetText("");
        return;
    }
    SkillStoneSlot->SetUI(stone->StoneId, stone->DBKey, onClick, nullptr);
    SkillStoneDescText->SetText(CommonUI::GetSkillStoneDescText(stone->StoneId));
}

void UISkillInfoPopup::ShowButtons(const SkillInfoData& row, int level, int arousal, bool isOwned) {
    const bool isPassive = row.SkillType == SkillType::PASSIVE;
    AutoUseToggleBtn->GetNode().SetActive(isOwned && !isPassive);
    if (isOwned && !isPassive) {
        AutoUseToggleBtn->SetUI(IsAutoUseSkill(), Callback(this, &UISkillInfoPopup::OnAutoUseSkillClick));
    }

    const bool isEquipped = isOwned && User().Skills().IsEquippedSkill(SkillId);
    EquipBtn->SetBtnText(!isPassive && isEquipped ? UNEQUIP_TEXT : EQUIP_TEXT);
    EquipBtn->DoClick(isOwned && !isPassive);

    const bool isArousalTab = curTabType == TabType::AROUSAL;
    UpgradeBtn->GetNode().SetActive(!isArousalTab);
    ArousalBtn->GetNode().SetActive(isArousalTab);
    if (!isArousalTab) {
        CommonUI::SetCostText(UpgradeCostText, SkillRules::GetSkillUpgradeCost(SkillId, level));
    } else {
        ShowArousalButton(row, level, arousal);
    }
    ShowAffordable();
}

void UISkillInfoPopup::ShowAffordable() {
    UpgradeBtn->DoClick(User().Skills().CanUpgradeSkill(SkillId));
    ArousalBtn->DoClick(User().SkillArousal().CanArouseSkill(SkillId));
}

void UISkillInfoPopup::Redraw() {
    RefreshUI(false);
}

void UISkillInfoPopup::ShowArousalButton(const SkillInfoData& row, int level, int arousal) {
    CommonUI::SetCostImage(ArousalCostImage, GameVariables::SkillArousalCostId);
    ArousalCostText->SetText(ToString(SkillArousalRules::GetSkillArousalCost(SkillId, arousal), "N0"));
    const int required = SkillArousalRules::GetUpgradeValueForArousal(arousal + 1);
    if (arousal >= row.MaxArousal) {
        ArousalBtn->SetBtnText(FULLY_AROUSED_TEXT);
        CommonUI::SetCustomColor(arousalLabel, CustomColorType::RED);
    } else if (level < required) {
        ArousalBtn->SetBtnText(Localization::Dev(LEVEL_NEEDED_TEXT, required));
        CommonUI::SetCustomColor(arousalLabel, CustomColorType::RED);
    } else {
        ArousalBtn->SetBtnText(AROUSE_TEXT);
        CommonUI::SetCustomColor(arousalLabel, CustomColorType::WHITE);
    }
}

int UISkillInfoPopup::ShowArousalRows(const SkillInfoData& row, int arousal) {
    const auto types = ArousalTypesOf(row);
    const bool showsRows = curTabType != TabType::ACQUIRE_SPOT;
    int shown = 0;
    for (int i = 0; i < static_cast<int>(ArousalSlotList.size()); ++i) {
        UISkillInfoPopupArousalSlot& slot = *ArousalSlotList[i];
        const bool hasStep = showsRows && i < AROUSAL_STEPS && types[i] != ArousalStatType{};
        slot.GetNode().SetActive(hasStep);
        if (hasStep) {
            slot.SetUI(i + 1, SkillArousalRules::GetArousalStatId(SkillId, i + 1), i >= arousal);
            ++shown;
        }
    }
    return shown;
}

void UISkillInfoPopup::UpdateDescText() {
    const SkillInfoData* row = RowOf(SkillId);
    if (!row) {
        return;
    }
    if (curTabType == TabType::ACQUIRE_SPOT) {
        DescText->SetText(CommonUI::GetSkillBookDropStageNames(SkillId, true));
        return;
    }
    if (row->SkillType == SkillType::BUFF || row->SkillType == SkillType::PASSIVE) {
        const UserSkillInfo* record = User().Skills().GetSkillInfo(SkillId);
        const EffectInfoData* effect = TableManager::EffectInfoTable().TryGetValue(row->EffectId1);
        if (effect) {
            const double value = CommonGame::GetEffectValue(
                row->EffectId1, record ? SkillLevelWithin(*row, record->Level) : 1);
            DescText->SetText(CommonGame::GetEffectValueDesc(effect->Desc, value));
        }
        return;
    }

    SkillCooldownRules& cooldowns = User().SkillCooldowns();
    const bool isArea = cooldowns.GetSkillRange(SkillId) > 1;
    const double mod = cooldowns.GetSkillBaseDamageMod(SkillId);
    std::string text = Localization::Dev(row->Desc) + "\n\n";
    switch (row->SkillType) {
        case SkillType::ATTACK:
        case SkillType::DASH:
            text += Localization::Dev(isArea ? AREA_ATTACK_TEXT : SINGLE_ATTACK_TEXT, mod);
            break;
        case SkillType::RANDOM_ATTACK:
            text += Localization::Dev(isArea ? AREA_RANDOM_ATTACK_TEXT : SINGLE_RANDOM_ATTACK_TEXT, mod,
                                      cooldowns.GetSkillAttackCount(SkillId));
            break;
        default:
            DebugWrapper::LogErrorFormat(UNDESCRIBED_TYPE_ERROR, EnumName(row->SkillType));
            break;
    }
    DescText->SetText(text);
}

void UISkillInfoPopup::OnUpgradeBtnClick() {
    SkillRules& skills = User().Skills();
    const UserSkillInfo* record = skills.GetSkillInfo(SkillId);
    if (!record) {
        UINoticeManager::ShowDefaultNotice(NOT_OWNED_TEXT);
        return;
    }
    const SkillInfoData* row = RowOf(SkillId);
    if (!row) {
        return;
    }
    const int level = record->Level;
    if (level >= row->MaxLevel) {
        UINoticeManager::ShowDefaultNotice(AT_MAX_LEVEL_TEXT);
        return;
    }
    if (skills.GetSkillCount(SkillId) < SkillRules::GetSkillUpgradeCount(SkillId, level)) {
        UINoticeManager::ShowDefaultNotice(TOO_FEW_COPIES_TEXT);
        return;
    }
    const Decimal cost = SkillRules::GetSkillUpgradeCost(SkillId, level);
    if (!User().Items().CheckItemEnough(GameVariables::GoldItemId, cost)) {
        UINoticeManager::ShowDefaultNotice(TOO_LITTLE_GOLD_TEXT);
        return;
    }
    if (!skills.UpgradeSkill(SkillId)) {
        UINoticeManager::ShowDefaultNotice(UPGRADE_FAILED_TEXT);
        return;
    }
    User().Items().UseItem(GameVariables::GoldItemId, cost, LogSourceType::skill);
    RefreshUI(false);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    IconNotices::ShowSkillNotice(SkillId, Localization::Dev(LEVELLED_UP_TEXT));
}

void UISkillInfoPopup::OnArousalBtnClick() {
    const UserSkillInfo* record = User().Skills().GetSkillInfo(SkillId);
    if (!record) {
        UINoticeManager::ShowDefaultNotice(AROUSE_NOT_OWNED_TEXT);
        return;
    }
    const SkillInfoData* row = RowOf(SkillId);
    if (!row) {
        return;
    }
    if (record->Arousal >= row->MaxArousal) {
        UINoticeManager::ShowDefaultNotice(AT_MAX_AROUSAL_TEXT);
        return;
    }
    const int required = SkillArousalRules::GetUpgradeValueForArousal(record->Arousal + 1);
    if (record->Level < required) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(AROUSAL_LEVEL_NEEDED_TEXT, required));
        return;
    }
    const Decimal cost = SkillArousalRules::GetSkillArousalCost(SkillId, record->Arousal);
    if (!User().Items().CheckItemEnough(GameVariables::SkillArousalCostId, cost)) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::SkillArousalCostId, false);
        return;
    }
    if (!User().SkillArousal().ArouseSkill(SkillId)) {
        return;
    }
    const int step = User().Skills().GetSkillInfo(SkillId)->Arousal;
    if (step >= 1 && step <= static_cast<int>(ArousalSlotList.size())) {
        ArousalSlotList[step - 1]->ShowEffect();
    }
    User().Items().UseItem(GameVariables::SkillArousalCostId, cost, LogSourceType::skill);
    IconNotices::ShowSkillNotice(SkillId, Localization::Dev(AROUSED_TEXT));
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshUI(false);
}

void UISkillInfoPopup::OnEquipBtnClick() {
    const SkillInfoData* row = RowOf(SkillId);
    if (!row) {
        return;
    }
    if (row->SkillType == SkillType::PASSIVE) {
        UINoticeManager::ShowDefaultNotice(PASSIVE_CANNOT_EQUIP_TEXT);
        return;
    }
    SkillRules& skills = User().Skills();
    if (!skills.HasSkill(SkillId)) {
        UINoticeManager::ShowDefaultNotice(NOT_OWNED_TEXT);
        return;
    }
    if (skills.IsEquippedSkill(SkillId)) {
        skills.UnequipSkill(SkillId);
        SkillBar::RefreshUI(/*reload=*/true);
    } else if (SkillBar::AutoEquipSkill(SkillId)) {
        const bool autoUse = IsAutoUseSkill();
        skills.SetAutoUseSkill(SkillId, autoUse);
        skills.RegisterAutoUseSkill(SkillId, autoUse);
        SkillBar::RefreshUI(/*reload=*/false);
    } else {
        SkillBar::SetEquipSkillMode(SkillId, true);
    }
    OnBackBtnClick();
}

void UISkillInfoPopup::OnAutoUseSkillClick(bool autoUse) {
    User().Skills().SetAutoUseSkill(SkillId, autoUse);
    User().Skills().RegisterAutoUseSkill(SkillId, autoUse);
    SkillBar::RefreshUI(/*reload=*/false);
}

void UISkillInfoPopup::OnSkillStoneSlotBtnClick(UISkillStoneSlot&) {
    ContentRules& contents = User().Contents();
    if (contents.IsLockedContents(ContentsLockType::SKILL_STONE_PANEL, true) ||
        !contents.CheckContentsActivate(ContentsLockType::SKILL_STONE_PANEL, true)) {
        return;
    }
    if (!User().Skills().HasSkill(SkillId)) {
        UINoticeManager::ShowDefaultNotice(STONE_NOT_OWNED_TEXT);
        return;
    }
    if (Ref<UISkillStoneListPopup> list =
            PushPanel<UISkillStoneListPopup>({}, {.onClose = Callback(this, [this] { RefreshUI(false); })})) {
        list->SkillId = SkillId;
        list->RefreshUI(true);
    }
}

bool UISkillInfoPopup::IsAutoUseSkill() const {
    return User().Skills().GetAutoUseSkill(SkillId);
}

void UISkillInfoPopup::OnOpen() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UISkillInfoPopup::OnMaximize() {
    PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
}

void UISkillInfoPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UISkillInfoPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
