#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/containers/ArrayQueue.h"
#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/Geometry.h"
#include "sdk/cloud/chat/ChatRecords.h"
#include "tables/shared/ChatRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Dropdown;
class RectTransform;
class Text;
class TextInput;
class Toggle;
class UIChatBlockSlot;
class UIChatMiniPanel;
class UIChatReuseScrollView;
class UIChatSettingSlot;
class UIChattingMessageSlotGroup;
class UIReuseScrollView;
class UITabButton;

enum class ChatDetailPanelCategory {
    Chatting = 0,
    Block = 1,
    Setting = 2
};

/// Where the window was opened: over the main screen, or in place inside the demon town's screens.
enum class ChatPanelType {
    Lobby = 0,
    DemonTown = 1,
    DemonTownLabyrinthGate = 2
};

/// The chat window: the lines of the channels the player reads, a channel to write in, the send limits, the
/// block list and the channel switches. A line the player sends goes to the server, which pushes it back to
/// every reader, so the player sees it when it returns.
class UIChatDetailPanel : public UIManagedPanel {
public:
    static UIChatDetailPanel& Instance();
    static const std::map<vantel::ChatType, vantel::ChatTypeData>& ChatTypeDataByChatTypeDic();
    /// The served rows of the filter tables by their index, the first row of an index winning.
    static std::map<int, vantel::ChatFilterData> ChatInputFilterDataDic();
    static std::map<int, vantel::ChatFilterData> ChatOutputFilterDataDic();
    /// The height of the window when it is small; the main screen sets it to its bottom panel's.
    static inline float MINIMIZE_HEIGHT = 0;

    void Open(ChatPanelType chatPanelType);
    void OnClickTab(int category);
    void SetChatUI(const ArrayQueue<vantel::ChatDto>* queue, bool needSetPosition, bool needDelay);
    void SetBlockUI(bool resetPosition);
    void SetSettingUI();

    void ChangeInputFilterWithoutNotify(int position);
    void SetWhisperNickname(std::string_view text);
    void ActivateMessageInputField() {}

    void OnClickUserInfo(int characterId, int serverId);
    /// A covenant call for help opens the employer's covenant detail to help the caller. The demon town's
    /// invasion is not in this game yet; its help lines do nothing.
    void OnClickCovenantInfo(int characterId, int opponentCharacterId, vantel::ChatType chatType);
    void OnClickDemonTownInvade(int characterId, const std::string& uuid);

    void ChargeMessageAmount();
    void RemoveWarningStack();
    /// Sends a line of the player's, or delivers another's, and counts a chat input for the event quests.
    /// Answers whether the line went through.
    Task<bool> PostChatMessage(vantel::ChatDto dto);
    const ArrayQueue<vantel::ChatDto>* MessageQueue() const;
    /// An acquisition line at the pace of the send button: none within its enter delay.
    void SendSystemMessage(vantel::VantelSummonItemType summonType, int64_t id, int upgrade);
    void ProcessServerMessage(vantel::ChatDto line);

    void OnClickSend();
    void OnChangeInputFilter(int position);
    void OnClickMinimize() { SetHeight(false); }
    void OnClickMaximize() { SetHeight(true); }
    void OnClickClose();
    void OnClickRecent();
    void OnClickBlockAdd();

    bool IsOpen() const { return isOpen; }
    bool IsMaximum() const { return isMaximum; }
    ChatDetailPanelCategory CurrentCategory() const { return currentCategory; }
    int ActiveMessageSlotAmount() const { return activeMessageSlotAmount; }
    int NewMessageAmountDuringOverFirstMessage() const { return newMessageAmount; }
    int CurrentInputFilterIndex() const { return currentInputFilterIndex; }
    int WhisperFilterIndex() const { return whisperFilterIndex; }
    const std::vector<vantel::ChatDto>& ShownLines() const { return _chatDtoList; }
    const std::vector<bool>& ShownDates() const { return _chatNeedDate; }
    ChatPanelType PanelType() const { return _chatPanelType; }

    /// The line last copied, while the hold that copied it lasts.
    std::optional<vantel::ChatDto> CopyDto;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The block list and the channel switches, kept where they were scrolled to; the lines once a block or
    /// a switch hides or shows some, without moving them.
    void Redraw() override;

private:
    void SetUp();
    void BuildInputFilters();
    void BuildDropdown();
    Task<> WaitConnectedAndShow();
    void OnGetMessageAll(const ArrayQueue<vantel::ChatDto>& queue);
    bool IsShownInList(const vantel::ChatDto& line) const;
    void ShowNewestLineInMiniChat(UIChatMiniPanel& mini) const;
    int CountShownLines(const ArrayQueue<vantel::ChatDto>* queue) const;
    void KeepTheView(const vantel::ChatDto& previousNewest);
    void OnUpdateMessageRow(int index, UIChattingMessageSlotGroup& row);
    Vector2 OnGetMessageRowSize(int index);
    int OnGetMessageRowCount() const { return activeMessageSlotAmount; }
    void OnScrollChanged(Vector2 position);
    void CheckScrollPosition();
    void ShowGuideText();
    void SetHeight(bool maximum);
    float MaximumHeight() const;
    /// The checks of a send after its limits; the text to send, or none when refused.
    std::optional<std::string> AcceptedText();
    std::optional<vantel::ChatType> AcceptedChannel();
    vantel::ChatDto BuildOwnLine(vantel::ChatType channel, std::string text) const;
    /// The typed line leaves the field once the server has taken it; one that fails stays, and the player is
    /// told.
    Task<> SendOwnLine(vantel::ChatDto line);
    static void Deliver(vantel::ChatDto line, bool isOpen);
    void OnUpdateBlockRow(int index, UIChatBlockSlot& row);
    int OnGetBlockRowCount() const;
    void OnChangeSetting(int index, bool on);

    std::vector<Ref<UITabButton>> _tabButtons;
    std::vector<Ref<Node>> _tabContents;
    Ref<Button> _minimizeButton;
    Ref<Button> _maximizeButton;
    Ref<RectTransform> _heightRoot;
    Ref<Node> _whisperRoot;
    Ref<TextInput> _whisperNicknameField;
    Ref<TextInput> _messageField;
    Ref<Dropdown> _channelDropdown;
    Ref<UIChatReuseScrollView> _chatScrollView;
    Ref<UIChattingMessageSlotGroup> _measureRow;
    Ref<Node> _recentButton;
    Ref<Text> _recentText;
    Ref<Node> _loadingMark;
    Ref<UIReuseScrollView> _blockScrollView;
    Ref<Text> _blockCountText;
    Ref<Node> _blockEmptyGuide;
    Ref<Node> _settingGrid;
    TemplateRef _settingSlotPrefab;
    std::vector<Ref<UIChatSettingSlot>> settingSlots;

    std::vector<vantel::ChatDto> _chatDtoList;
    std::vector<bool> _chatNeedDate;
    std::map<int, Vector2> _chatSize;
    std::vector<vantel::ChatFilterData> _sortedChatInputFieldData;
    int currentInputFilterIndex = 0;
    int whisperFilterIndex = 0;
    int activeMessageSlotAmount = 0;
    int newMessageAmount = 0;
    bool isSetUp = false;
    bool isOpen = false;
    bool isMaximum = false;
    bool isSendingLine = false;
    ChatDetailPanelCategory currentCategory = ChatDetailPanelCategory::Chatting;
    ChatPanelType _chatPanelType = ChatPanelType::Lobby;
    Subscription messageSubscription = Subscription::NONE;
};

}  // namespace ember
