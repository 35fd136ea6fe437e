/*
 * Shows one held skill stone, found by its DBKey, and draws its card, name, effect and buttons
 * from the player's data and the stone table. SetUI stores the key, the block flag and the
 * opener's callback, then RefreshUI does the drawing. The lock button changes the stone's state
 * here, while the equip button only hands the tap to the callback, and the opener can read the key
 * back through StoneDBKey. The key starts at 0, so SetUI has to run before the buttons act on a
 * stone.
 */
#include "screens/skill_stones/UISkillStoneInfoPopup.h"

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "screens/skill_stones/UISkillStoneSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/wording/DescriptionTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId UNEQUIP_TEXT{10069};
constexpr TextId EQUIP_TEXT{9545};
constexpr TextId EQUIP_BLOCKED_TEXT{10824};
constexpr TextId UNLOCKED_TEXT{10616};
constexpr TextId LOCKED_TEXT{10827};
constexpr const char* LOCKED_SPRITE = "ui_icon_lock3";
constexpr const char* UNLOCKED_SPRITE = "ui_icon_lock4";
constexpr const char* NO_STONE_ERROR = "{0} 에 해당하는 유저 데이터가 없습니다";
constexpr const char* NO_ROW_ERROR = "{0} 에 해당하는 데이터가 없습니다";

}  // namespace

REGISTER_COMPONENT(UISkillStoneInfoPopup);

void UISkillStoneInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SkillStoneSlot", SkillStoneSlot);
    b("NameText", NameText);
    b("DescText", DescText);
    b("EquipBtn", EquipBtn);
    b("LockBtn", LockBtn);
    b("LockIconImage", LockIconImage);
    b.Handler("OnEquipBtnClick", &UISkillStoneInfoPopup::OnEquipBtnClick);
    b.Handler("OnLockBtnClick", &UISkillStoneInfoPopup::OnLockBtnClick);
}

void UISkillStoneInfoPopup::SetUI(int64_t newStoneDBKey, bool newBlockEquipBtn,
                                  std::function<void()> newOnEquipBtnClick) {
    stoneDBKey = newStoneDBKey;
    blockEquipBtn = newBlockEquipBtn;
    onEquipBtnClick = std::move(newOnEquipBtnClick);
    RefreshUI();
}

// Both lookups come before any drawing, so a key that is not held or a kind without a row logs an
// error and leaves the widgets as they were.
void UISkillStoneInfoPopup::RefreshUI() {
    const SkillStoneRules& stones = UserInfoManager::Instance().SkillStones();
    const UserSkillStoneData* stone = stones.GetSkillStoneData(stoneDBKey);
    if (!stone) {
        DebugWrapper::LogErrorFormat(NO_STONE_ERROR, stoneDBKey);
        return;
    }
    const SkillStoneInfoData* row = TableManager::SkillStoneInfoTable().GetValue(stone->StoneId);
    if (!row) {
        DebugWrapper::LogErrorFormat(NO_ROW_ERROR, stone->StoneId);
        return;
    }
    SkillStoneSlot->SetUI(stone->StoneId, stoneDBKey, nullptr, nullptr);
    NameText->SetText(Localization::Dev(row->Name));
    DescText->SetText(CommonUI::GetSkillStoneDescText(stone->StoneId));

    const bool isLocked = stones.IsSkillStoneLocked(stoneDBKey);
    LockBtn->DoClick(isLocked);
    ResourceManager::SetSprite(LockIconImage, ResourceType::ATLAS_PUBLIC,
                               isLocked ? LOCKED_SPRITE : UNLOCKED_SPRITE);
    EquipBtn->SetBtnText(stones.IsEquippedSkillStone(stoneDBKey) ? UNEQUIP_TEXT : EQUIP_TEXT);
    // The flag only sets the button's state here. OnEquipBtnClick tests it again and answers a
    // blocked tap with a notice.
    EquipBtn->DoClick(!blockEquipBtn);
}

// Tests for the stone first because RefreshUI would log an error for a key that the player no
// longer holds.
void UISkillStoneInfoPopup::Redraw() {
    // A stone composed or given up elsewhere leaves the popup as it was.
    if (UserInfoManager::Instance().SkillStones().GetSkillStoneData(stoneDBKey)) {
        RefreshUI();
    }
}

void UISkillStoneInfoPopup::OnEquipBtnClick() {
    if (UserInfoManager::Instance().Contents().IsLockedContents(ContentsLockType::SKILL_STONE_PANEL, true)) {
        return;
    }
    if (blockEquipBtn) {
        UINoticeManager::ShowDefaultNotice(EQUIP_BLOCKED_TEXT);
        return;
    }
    // Calling an empty std::function throws, so an opener that passes no action gets a button that
    // does nothing.
    if (onEquipBtnClick) {
        onEquipBtnClick();
    }
}

void UISkillStoneInfoPopup::OnLockBtnClick() {
    SkillStoneRules& stones = UserInfoManager::Instance().SkillStones();
    // This is the state after the tap, not before it: a locked stone gives false, which is stored
    // and picks UNLOCKED_TEXT below.
    const bool isLocked = !stones.IsSkillStoneLocked(stoneDBKey);
    stones.SetSkillStoneLock(stoneDBKey, isLocked);
    RefreshUI();
    UINoticeManager::ShowDefaultNotice(isLocked ? LOCKED_TEXT : UNLOCKED_TEXT);
}

}  // namespace ember
