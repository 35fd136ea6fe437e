/*
 * Fills two tabs of the chat window: the list of blocked characters and the switches for the chat
 * groups. The block tab draws its count, its rows and its empty guide from the one rule object
 * behind Blocks(), so the three agree. The switches are built from the filter table, one slot for
 * a group, and take their state from ChatSettingGroupDto. A changed switch is written there,
 * saved, and followed by a redraw of the chat lines.
 */
#include "core/texts/Localization.h"
#include "engine/widgets/Text.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatSettingGroupDto.h"
#include "player/models/chat/PhotonChatManager.h"
#include "player/records/ChatRecords.h"
#include "player/rules/chat/ChatBlockRules.h"
#include "screens/chat/UIChatBlockSlots.h"
#include "screens/chat/UIChatDetailPanel.h"
#include "session/chat/Community.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/SharedRowTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

// The block list and the channel switches of the chat window.

namespace ember {
namespace {

constexpr TextId BLOCK_COUNT_TEXT{9826};

ChatBlockRules& Blocks() {
    return UserInfoManager::Instance().ChatBlocks();
}

}  // namespace

void UIChatDetailPanel::SetBlockUI(bool resetPosition) {
    // Without a block list view nothing is drawn, and the count text and the guide are not touched
    // either.
    if (!_blockScrollView) {
        return;
    }
    _blockScrollView->Refresh(resetPosition);
    const int count = Blocks().GetChatBlockLength();
    _blockCountText->SetText(
        Localization::Dev(BLOCK_COUNT_TEXT, count, CommonGame::MAX_CHAT_BLOCK_SLOT_AMOUNT()));
    _blockEmptyGuide->SetActive(count == 0);
}

int UIChatDetailPanel::OnGetBlockRowCount() const {
    return Blocks().GetChatBlockLength();
}

void UIChatDetailPanel::OnUpdateBlockRow(int index, UIChatBlockSlot& row) {
    const UserChatBlockData* entry = Blocks().ChatBlockAt(index);
    // An index with no entry hides the row, so that a reused row does not go on showing an earlier
    // nickname.
    if (!entry) {
        row.SetActive(false);
        return;
    }
    // The click keeps the id by value: the entry belongs to the block list, and the pointer may no
    // longer be valid by the time the player clicks.
    const int characterId = entry->CharacterId;
    row.SetActive(true).SetNicknameText(entry->Nickname).SetOnClick([characterId] {
        Blocks().RemoveChatBlock(characterId);
    });
}

void UIChatDetailPanel::OnClickBlockAdd() {
    PushPanel<UIChatBlockAddPopup>();
}

void UIChatDetailPanel::SetSettingUI() {
    const auto& groups = SharedData().chatOutputFilterData.Rows();
    // Slots are only added here and are used again on later calls: with 5 groups and 3 slots two
    // are made, and the next call makes none.
    while (std::ssize(settingSlots) < std::ssize(groups)) {
        settingSlots.push_back(_settingSlotPrefab.Instantiate<UIChatSettingSlot>(_settingGrid));
    }
    ChatSettingGroupDto& settings = ChatSettingGroupDto::Instance();
    for (int index = 0; index < std::ssize(groups); ++index) {
        const vantel::ChatFilterData& group = groups[static_cast<size_t>(index)];
        const vantel::ChatType colour =
            group.filteredChatType.empty() ? vantel::ChatType::Undefined : group.filteredChatType.front();
        // Asking a kind first builds the switches, so that a group new to the table starts on.
        settings.IsChatTypeActive(colour);
        const std::vector<bool>& actives = settings.SettingActives();
        // A group past the end of the saved switches counts as on: with 4 switches, index 4 is on
        // and nothing is read out of range.
        const bool on = index >= std::ssize(actives) || actives[static_cast<size_t>(index)];
        // The state is set without notifying, as the handler is already in place and drawing the
        // tab would otherwise save the settings.
        settingSlots[static_cast<size_t>(index)]
            ->SetNameText(GameExtensions::GetColorChatMessageByChatType(colour, Localization::Dev(group.lmk)))
            .SetOnChangeToggle([this, index](bool active) { OnChangeSetting(index, active); })
            .SetToggleWithoutNotify(on)
            .SetActive(true);
    }
}

void UIChatDetailPanel::OnChangeSetting(int index, bool on) {
    ChatSettingGroupDto& settings = ChatSettingGroupDto::Instance();
    // The new state goes in before the lines are drawn again below, so that the redraw can follow
    // it.
    settings.SetOptionActive(index, on);
    settings.Save();
    SetChatUI(MessageQueue(), true, false);
}

}  // namespace ember
