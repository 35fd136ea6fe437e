#include "screens/skills/BattleSkillSlot.h"

#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/skills/SkillRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/LackOfResource.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember::CommonGame {
namespace {

constexpr TextId OPEN_SLOT_QUESTION_TEXT{9781};
constexpr TextId OPEN_SLOT_BUTTON_TEXT{9905};
constexpr TextId SLOT_OPENED_TEXT{10587};
constexpr TextId REFUSED_TEXT{11375};

constexpr int64_t SLOT_COST_ID = GameVariables::GemItemId;

void UseSkill(int64_t skillId) {
    const SkillInfoData* skill = TableManager::SkillInfoTable().GetValue(skillId);
    if (skill && skill->SkillType != SkillType::NORMAL_ATTACK) {
        UIEventManager::Call(UIEventType::EVENT_USE_SKILL, UseSkillEventData{skillId});
    }
}

void BuySlot(int index, const std::function<void()>& onOpened) {
    const auto open = [index, onOpened] {
        UserInfoManager::Instance().Skills().SetOpenedSkillSlotIndex(index);
        if (onOpened) {
            onOpened();
        }
        UINoticeManager::ShowDefaultNotice(SLOT_OPENED_TEXT);
    };

    // The gems come back by themselves; the player is told why the slot stays shut.
    const auto refused = [] { UINoticeManager::ShowDefaultNotice(REFUSED_TEXT); };
    const SpendOptions options{
        .tag = Format("SKILLSLOT_OPEN_{0}", index), .callback = open, .onRefused = refused};
    const int cost = SkillRules::GetSkillSlotOpenCost(index);
    if (!UserInfoManager::Instance().Items().UseItem(SLOT_COST_ID, cost, LogSourceType::skill_slot_open,
                                                     options)) {
        CommonUI::ShowLackOfResourceNotice(SLOT_COST_ID);
    }
}

void OfferNextSlot(const std::function<void()>& onOpened) {
    const ItemInfoData* gem = TableManager::ItemInfoTable().GetValue(SLOT_COST_ID);
    if (!gem) {
        return;
    }

    const int index = UserInfoManager::Instance().Skills().GetOpenedSkillSlotIndex() + 1;
    const std::string question =
        Localization::Dev(OPEN_SLOT_QUESTION_TEXT, SkillRules::GetSkillSlotOpenLevel(index));
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        question, gem->ResName, SkillRules::GetSkillSlotOpenCost(index),
        [index, onOpened] { BuySlot(index, onOpened); });
    if (popup) {
        popup->SetBtnLabel(0, OPEN_SLOT_BUTTON_TEXT);
    }
}

}  // namespace

void ClickBattleSkillSlot(int64_t skillId, bool isSlotLocked, std::function<void()> onAfterOpenSkillSlot) {
    if (isSlotLocked) {
        OfferNextSlot(onAfterOpenSkillSlot);
    } else {
        UseSkill(skillId);
    }
}

}  // namespace ember::CommonGame
