/*
 * Lists the rewards for each gacha level and lets the player collect them one level at a time. The
 * popup holds the levels and the gacha type, and its reused list asks `OnUpdateItem` to fill a
 * slot whenever one is needed. A slot looks its reward up in the tables and takes its button and
 * lock from `SummonRules`, which owns the progress. Collecting goes through the slot's click
 * handler, which then calls back to the popup so that the other slots are redrawn too.
 */
#include "screens/summon/UIGachaRewardPopup.h"

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/summons/SummonRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId RECEIVE_TEXT{10455};
constexpr TextId RECEIVED_TEXT{9485};
constexpr TextId ALL_RECEIVED_TEXT{10575};
constexpr TextId LEVEL_TOO_LOW_TEXT{10124};
constexpr TextId REWARD_RECEIVED_TEXT{9653};
constexpr TextId EARLIER_LEVEL_FIRST_TEXT{9637};
constexpr TextId ALREADY_RECEIVED_TEXT{10567};
constexpr const char* RECEIVE_EFFECT = "UI_Fx_Universal";

SummonRules& Summons() {
    return UserInfoManager::Instance().Summons();
}

}  // namespace

REGISTER_COMPONENT(UIGachaRewardPopup);
REGISTER_COMPONENT(UIGachaRewardPopupSlot);

void UIGachaRewardPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
}

void UIGachaRewardPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // Highest level first, so index 0 is `MaxGachaLevel` and the last index is level 1.
    for (int level = GameVariables::MaxGachaLevel; level >= 1; --level) {
        levelList.push_back(level);
    }
    SlotListView->Init<UIGachaRewardPopupSlot>(this, &UIGachaRewardPopup::OnUpdateItem,
                                               &UIGachaRewardPopup::OnGetItemCount);
}

void UIGachaRewardPopup::SetUI(GachaType type) {
    // Must be set before the refresh, since `OnUpdateItem` reads it for each slot.
    gachaType = type;
    SlotListView->Refresh(true);
    const float level = static_cast<float>(Summons().GetGachaLevel(type));
    // Scrolls towards the player's level. As the list runs downwards from the highest level, the
    // maximum gives 0, and level 2 of 10 gives 0.8. `level` is a float so that the division keeps
    // its fraction.
    SlotListView->MoveTo(1 - level / static_cast<float>(GameVariables::MaxGachaLevel));
}

void UIGachaRewardPopup::Redraw() {
    SlotListView->Refresh(false);
}

void UIGachaRewardPopup::OnUpdateItem(int index, UIGachaRewardPopupSlot& slot) {
    // Refreshes the whole list, not just this slot, because collecting one reward changes what the
    // next level's slot may do.
    slot.SetUI(gachaType, levelList[index], Callback(this, [this] { SlotListView->Refresh(false); }));
}

void UIGachaRewardPopupSlot::Bind(Bindings& b) {
    b("LevelText", LevelText);
    b("GradeImageList", GradeImageList);
    b("RewardImage", RewardImage);
    b("NameText", NameText);
    b("RewardBtn", RewardBtn);
    b("RewardBtnText", RewardBtnText);
    b("LockObj", LockObj);
    b.Handler("OnRewardBtnClick", &UIGachaRewardPopupSlot::OnRewardBtnClick);
}

void UIGachaRewardPopupSlot::SetUI(GachaType type, int level, std::function<void()> newOnReceive) {
    // Slots are reused for other levels, so the callback, type and level are replaced on each
    // fill; the click handler works from these.
    onReceive = std::move(newOnReceive);
    CurType = type;
    CurLevel = level;
    const int64_t rewardId = SummonRules::GetGachaRewardId(type, level);
    if (rewardId == 0) {
        return;
    }

    LevelText->SetText(std::to_string(level));
    // Cleared first because the slot may still hold the grade of an earlier reward; `ShowReward`
    // sets it from the row, and the grade images are coloured after that.
    RewardGrade = 0;
    if (!ShowReward(rewardId)) {
        return;
    }
    for (const Ref<Image>& image : GradeImageList) {
        CommonUI::SetGradeColor(image, RewardGrade);
    }

    // `rewardLevel` is the last level collected. If it is 3, slots 1 to 3 read as received, and
    // the later ones offer the reward, with the lock on those that can't be collected yet.
    const bool canReceive = Summons().CanReceiveGachaLevelUpReward(type, level);
    const int rewardLevel = Summons().GetGachaRewardLevel(type);
    RewardBtn->DoClick(canReceive);
    RewardBtnText->SetText(Localization::Dev(rewardLevel < level ? RECEIVE_TEXT : RECEIVED_TEXT));
    LockObj->SetActive(!canReceive && rewardLevel < level);
}

// The gacha type decides which table the id belongs to. False means that the row is missing, and
// `SetUI` then stops before it touches the grade images, button and lock.
bool UIGachaRewardPopupSlot::ShowReward(int64_t rewardId) {
    switch (CurType) {
        case GachaType::ATTAK_SKILL: {
            const SkillInfoData* skill = TableManager::SkillInfoTable().GetValue(rewardId);
            if (!skill) {
                return false;
            }
            RewardGrade = skill->Grade;
            NameText->SetText(Localization::Dev(skill->Name));
            ResourceManager::SetSprite(RewardImage, ResourceType::ATLAS_PUBLIC, skill->IconResName);
            return true;
        }
        case GachaType::RUNE: {
            const RuneInfoData* rune = TableManager::RuneInfoTable().GetValue(rewardId);
            if (!rune) {
                return false;
            }
            RewardGrade = rune->Grade;
            NameText->SetText(Localization::Dev(rune->Name));
            ResourceManager::SetSprite(RewardImage, ResourceType::ATLAS_PUBLIC, rune->ResName);
            return true;
        }
        case GachaType::DOLL: {
            const DollInfoData* doll = TableManager::DollInfoTable().GetValue(rewardId);
            if (!doll) {
                return false;
            }
            RewardGrade = doll->Grade;
            NameText->SetText(Localization::Dev(doll->Name));
            // The dolls' pictures may be drawn in the public atlas instead of one of their own.
            const ResourceType atlas =
                ResourceManager::Exists(ResourceType::ATLAS_DOLL_ICON, doll->IconResName)
                    ? ResourceType::ATLAS_DOLL_ICON
                    : ResourceType::ATLAS_PUBLIC;
            ResourceManager::SetSprite(RewardImage, atlas, doll->IconResName);
            return true;
        }
        default:
            DebugWrapper::LogErrorFormat("{0} has no level rewards", EnumName(CurType));
            return true;
    }
}

void UIGachaRewardPopupSlot::OnRewardBtnClick() {
    const int rewardLevel = Summons().GetGachaRewardLevel(CurType);
    const int gachaLevel = Summons().GetGachaLevel(CurType);
    // Rewards are collected strictly in order, so only the level right after the last collected
    // one can succeed.
    const int next = rewardLevel + 1;
    if (next > GameVariables::MaxGachaLevel) {
        UINoticeManager::ShowDefaultNotice(ALL_RECEIVED_TEXT);
        return;
    }
    if (gachaLevel < next) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(LEVEL_TOO_LOW_TEXT, gachaLevel, next));
        return;
    }
    if (CurLevel != next) {
        // With level 3 collected and a gacha level of 5, slot 4 passes, slot 5 is told to take the
        // earlier one first, and slot 3 that it was already received.
        UINoticeManager::ShowDefaultNotice(CurLevel > rewardLevel ? EARLIER_LEVEL_FIRST_TEXT
                                                                  : ALREADY_RECEIVED_TEXT);
        return;
    }

    int64_t rewardId = 0;
    // The rules make the final decision and fill in `rewardId`. On a refusal nothing is announced
    // or refreshed.
    if (!Summons().ReceiveGachaLevelUpReward(CurType, CurLevel, rewardId)) {
        return;
    }
    // The notice and the effect use this slot's type and grade, so they come before `onReceive`,
    // whose refresh may fill the slot anew.
    NoticeReward(rewardId);
    ShowReceiveEffect();
    UserInfoManager::Instance().TotalStats().UpdateUserBattlePower(true);
    if (onReceive) {
        onReceive();
    }
}

void UIGachaRewardPopupSlot::ShowReceiveEffect() {
    // Tinted by the grade that the last `SetUI` stored, so the slot must have been filled before.
    CommonUI::FlashOnce(RECEIVE_EFFECT, CommonUI::GetGradeColor(RewardGrade), GetNode());
}

void UIGachaRewardPopupSlot::NoticeReward(int64_t rewardId) const {
    const std::string message = Localization::Dev(REWARD_RECEIVED_TEXT);
    // Each kind has its own notice because the id alone doesn't tell which table it comes from.
    switch (CurType) {
        case GachaType::ATTAK_SKILL:
            UINoticeManager::ShowSkillNotice(rewardId, message);
            break;
        case GachaType::RUNE:
            UINoticeManager::ShowRuneNotice(rewardId, message);
            break;
        case GachaType::DOLL:
            UINoticeManager::ShowDollNotice(rewardId, message);
            break;
        default:
            DebugWrapper::LogErrorFormat("{0} has no level rewards", EnumName(CurType));
            break;
    }
}

}  // namespace ember
