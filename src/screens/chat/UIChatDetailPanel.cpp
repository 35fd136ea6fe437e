/*
 * Runs the chat window, from set up through showing, reading and sending lines to closing. The
 * first opening wires the widgets and sorts the input channels; after that an opening subscribes
 * to the chat manager, waits for its connection and fills the list from its queue. New lines,
 * blocks and switches rebuild the same parallel lists, newest line first, which the scroll view
 * reads by index. A typed line passes the send limits, the text, channel and network checks and
 * the post to the server before it leaves the field. Closing empties the lists and hands the
 * newest visible line to the mini chat.
 */
#include "screens/chat/UIChatDetailPanel.h"

#include <algorithm>

#include "core/names/TextFilter.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/models/chat/ChatLines.h"
#include "player/models/chat/ChatSettingGroupDto.h"
#include "player/models/chat/PhotonChatManager.h"
#include "player/ports/ChatEvents.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/chat/ChatSendLimits.h"
#include "screens/chat/ChatVisibility.h"
#include "screens/chat/UIChatBlockSlots.h"
#include "screens/chat/UIChatMiniPanel.h"
#include "screens/chat/UIChattingMessageSlotGroup.h"
#include "screens/covenant/UICovenantofBloodUserDetailPopup.h"
#include "screens/invade/UIDemonTownInvadeStatusPopup.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "services/ports/ChatSender.h"
#include "session/QXVantelManager.h"
#include "session/chat/ChatCalls.h"
#include "session/chat/Community.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/SharedRowTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIChatReuseScrollView.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::ChatDto;
using vantel::ChatType;

// Serves twice: as the placeholder of the message field, and as the notice for a line with nothing
// in it to send.
constexpr TextId EMPTY_MESSAGE_TEXT{11806};
constexpr TextId TOO_FAST_TEXT{11807};
constexpr TextId TRY_LATER_TEXT{11808};
constexpr TextId NO_NEW_MESSAGE_TEXT{11812};
constexpr TextId NEW_MESSAGES_TEXT{11813};
constexpr TextId WHISPER_PLACEHOLDER_TEXT{11819};
constexpr TextId NO_WHISPER_TARGET_TEXT{11820};
constexpr TextId WHISPER_TO_SELF_TEXT{11821};
constexpr TextId NO_GUILD_TEXT{12088};
constexpr TextId NO_SHOCK_TROOP_TEXT{13791};
constexpr TextId NOT_SENT_TEXT{946125};

/// Marks a line of the player's as on its way, until its answer comes or the wait ends otherwise.
class LineOnItsWay {
public:
    explicit LineOnItsWay(bool& flag) : flag(flag) { flag = true; }
    ~LineOnItsWay() { flag = false; }
    // A copy would clear the flag when it died, while the line is still on its way, so the guard
    // cannot be copied.
    LineOnItsWay(const LineOnItsWay&) = delete;
    LineOnItsWay& operator=(const LineOnItsWay&) = delete;

private:
    bool& flag;
};

constexpr int WHISPER_NICKNAME_LIMIT = 12;
// The fewest lines the list must hold, at each window height, before CheckScrollPosition judges
// how far the player has scrolled.
constexpr int MAXIMIZED_SCROLL_ROWS = 16;
constexpr int MINIMIZED_SCROLL_ROWS = 8;
/// Rows from the newest end past which the way back to it shows.
constexpr float RECENT_BUTTON_ROWS = 3;
constexpr float MAXIMUM_HEIGHT_MARGIN = 100;
/// Letters, marks, digits, white space, punctuation and the signs of sums, money and accents: what a chat
/// line may hold. A reader draws a typed line as written, tags and all; only pictures and controls, which the
/// fonts cannot draw, go.
constexpr std::string_view MESSAGE_PATTERN = "[^\\p{L}\\p{M}\\p{N}\\p{P}\\p{Sm}\\p{Sc}\\p{Sk}\\s]";

/// The served rows of a filter table, the first of each index winning.
std::vector<vantel::ChatFilterData> ServedRows(const std::vector<vantel::ChatFilterData>& rows) {
    std::vector<vantel::ChatFilterData> served;
    for (const vantel::ChatFilterData& row : rows) {
        // Only kept rows are searched, so an unserved row does not use up its index: of two rows
        // with index 4, the first unserved and the second served, the second is kept.
        const bool seen =
            std::ranges::any_of(served, [&](const auto& kept) { return kept.index == row.index; });
        if (row.isService && !seen) {
            served.push_back(row);
        }
    }
    return served;
}

// A row may list several channels, but only the first one decides what the row writes to. A row
// with none gives Undefined, which also keeps front() off an empty list.
ChatType ChannelOf(const vantel::ChatFilterData& row) {
    return row.filteredChatType.empty() ? ChatType::Undefined : row.filteredChatType.front();
}

void SetPlaceholder(TextInput& field, TextId text) {
    if (Text* placeholder = field.Placeholder()) {
        placeholder->SetText(Localization::Dev(text));
    }
}

PlayerState& Me() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIChatDetailPanel);

UIChatDetailPanel& UIChatDetailPanel::Instance() {
    return *UIManagedPanel::Get<UIChatDetailPanel>();
}

const std::map<ChatType, vantel::ChatTypeData>& UIChatDetailPanel::ChatTypeDataByChatTypeDic() {
    // One map is shared by all calls and refilled in each, so the returned reference stays good
    // but pointers and iterators into it die at the next call. When two rows name the same type,
    // try_emplace keeps the first.
    static std::map<ChatType, vantel::ChatTypeData> byType;
    byType.clear();
    for (const vantel::ChatTypeData& row : SharedData().chatTypeData.Rows()) {
        byType.try_emplace(row.chatType, row);
    }
    return byType;
}

namespace {

// Keys are the rows' own indexes, not places in the sorted list that the dropdown uses; the two
// must not be mixed. ServedRows has already dropped repeated indexes, so emplace never meets a
// taken key.
std::map<int, vantel::ChatFilterData> ByIndex(const std::vector<vantel::ChatFilterData>& rows) {
    std::map<int, vantel::ChatFilterData> byIndex;
    for (const vantel::ChatFilterData& row : ServedRows(rows)) {
        byIndex.emplace(row.index, row);
    }
    return byIndex;
}

}  // namespace

std::map<int, vantel::ChatFilterData> UIChatDetailPanel::ChatInputFilterDataDic() {
    return ByIndex(SharedData().chatInputFilterData.Rows());
}

std::map<int, vantel::ChatFilterData> UIChatDetailPanel::ChatOutputFilterDataDic() {
    return ByIndex(SharedData().chatOutputFilterData.Rows());
}

void UIChatDetailPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_tabButtons", _tabButtons);
    b("_tabContents", _tabContents);
    b("_minimizeButton", _minimizeButton);
    b("_maximizeButton", _maximizeButton);
    b("_heightRoot", _heightRoot);
    b("_whisperRoot", _whisperRoot);
    b("_whisperNicknameField", _whisperNicknameField);
    b("_messageField", _messageField);
    b("_channelDropdown", _channelDropdown);
    b("_chatScrollView", _chatScrollView);
    b("_measureRow", _measureRow);
    b("_recentButton", _recentButton);
    b("_recentText", _recentText);
    b("_loadingMark", _loadingMark);
    b("_blockScrollView", _blockScrollView);
    b("_blockCountText", _blockCountText);
    b("_blockEmptyGuide", _blockEmptyGuide);
    b("_settingGrid", _settingGrid);
    b("_settingSlotPrefab", _settingSlotPrefab);
    b.Handler("OnClickTab", &UIChatDetailPanel::OnClickTab);
    b.Handler("OnClickSend", &UIChatDetailPanel::OnClickSend);
    b.Handler("OnChangeInputFilter", &UIChatDetailPanel::OnChangeInputFilter);
    b.Handler("OnClickMinimize", &UIChatDetailPanel::OnClickMinimize);
    b.Handler("OnClickMaximize", &UIChatDetailPanel::OnClickMaximize);
    b.Handler("OnClickClose", &UIChatDetailPanel::OnClickClose);
    b.Handler("OnClickRecent", &UIChatDetailPanel::OnClickRecent);
    b.Handler("OnClickBlockAdd", &UIChatDetailPanel::OnClickBlockAdd);
}

// OnOpen calls this at each opening, and the flag lets it work once; otherwise a press of enter or
// a scroll would be subscribed to again each time. BuildInputFilters has to come before
// BuildDropdown, which makes its options from the sorted rows. SetHeight also checks the scroll
// position, which does nothing here on the first opening because isOpen is still false.
void UIChatDetailPanel::SetUp() {
    if (isSetUp) {
        return;
    }
    isSetUp = true;
    _messageField->submitted.Subscribe(this, [this] { OnClickSend(); });
    _chatScrollView->ScrollRect().changed.Subscribe(this, &UIChatDetailPanel::OnScrollChanged);
    MINIMIZE_HEIGHT = CommonGame::MIN_DETAIL_CHATVIEW_HEIGHT();
    SetSettingUI();
    _blockScrollView->Init<UIChatBlockSlot>(this, &UIChatDetailPanel::OnUpdateBlockRow,
                                            &UIChatDetailPanel::OnGetBlockRowCount);
    SetBlockUI(true);
    _recentButton->SetActive(false);
    SetHeight(false);
    BuildInputFilters();
    BuildDropdown();
    _whisperNicknameField->SetCharacterLimit(WHISPER_NICKNAME_LIMIT);
    SetPlaceholder(*_whisperNicknameField, WHISPER_PLACEHOLDER_TEXT);
    _messageField->SetCharacterLimit(CommonGame::MAX_DETAIL_CHATVIEW_LENGTH());
    SetPlaceholder(*_messageField, EMPTY_MESSAGE_TEXT);
}

void UIChatDetailPanel::BuildInputFilters() {
    _sortedChatInputFieldData = ServedRows(SharedData().chatInputFilterData.Rows());
    // Highest sorting order first, and rows of equal order stay as the table has them: orders 10,
    // 30, 30 become 30, 30, 10 with the two 30s unswapped.
    std::ranges::stable_sort(_sortedChatInputFieldData, std::greater{},
                             &vantel::ChatFilterData::sortingOrder);
    // Remembers the place of the whisper channel in the sorted list, the same number the dropdown
    // uses for it. With several whisper rows the last one counts; with none the index keeps its
    // initial 0.
    for (int position = 0; position < std::ssize(_sortedChatInputFieldData); ++position) {
        if (ChannelOf(_sortedChatInputFieldData[static_cast<size_t>(position)]) == ChatType::Whisper) {
            whisperFilterIndex = position;
        }
    }
}

// Options are added in the order of the sorted list, so the dropdown's value can index that list
// directly. Anything that reorders one must rebuild the other. Choosing position 0 at the end also
// sets whether the whisper field shows.
void UIChatDetailPanel::BuildDropdown() {
    std::vector<DropdownOption> options;
    for (const vantel::ChatFilterData& row : _sortedChatInputFieldData) {
        options.push_back({.text = GameExtensions::GetColorChatMessageByChatType(
                               ChannelOf(row), Localization::Dev(row.lmk))});
    }
    _channelDropdown->SetOptions(std::move(options));
    ChangeInputFilterWithoutNotify(0);
}

void UIChatDetailPanel::OnOpen() {
    SetUp();
    OnClickTab(static_cast<int>(ChatDetailPanelCategory::Chatting));
    // Vertical position 0 is the end with the newest line; CheckScrollPosition relies on the same
    // direction.
    _chatScrollView->ScrollRect().SetNormalizedPosition({0, 0});
    messageSubscription =
        PhotonChatManager::Instance().OnGetMessageAll.Subscribe(this, &UIChatDetailPanel::OnGetMessageAll);
    CopyDto.reset();
    [[maybe_unused]] const Task<> showing = WaitConnectedAndShow();
}

// The way in for a window shown in place: it switches its own node on and calls OnOpen itself. The
// type kept here tells OnClickClose how to undo that.
void UIChatDetailPanel::Open(ChatPanelType chatPanelType) {
    _chatPanelType = chatPanelType;
    GetNode().SetActive(true);
    OnOpen();
}

// OnOpen does not wait for this, so the window is already up with its loading mark while the chat
// connects. The panel can go away during the wait, hence the check of self before a member is
// touched again. The list is filled before isOpen turns true, so the scroll check inside SetChatUI
// returns early and the button back to the newest line stays hidden.
Task<> UIChatDetailPanel::WaitConnectedAndShow() {
    Ref<UIChatDetailPanel> self = this;
    _loadingMark->SetActive(true);
    _recentButton->SetActive(false);
    co_await WaitUntil(
        [] { return PhotonChatManager::Instance().ChatState() == ChatConnectState::Connected; });
    if (!self) {
        co_return;
    }
    _loadingMark->SetActive(false);
    SetChatUI(MessageQueue(), true, false);
    isOpen = true;
}

// Emptying the line list also makes the next SetChatUI start afresh, since it then finds no
// previous newest line whose place it should keep. The subscription is cleared from the member as
// it is handed over, so the same one is not given up twice.
void UIChatDetailPanel::OnClose() {
    isOpen = false;
    _chatDtoList.clear();
    _chatNeedDate.clear();
    _chatSize.clear();
    PhotonChatManager::Instance().OnGetMessageAll.Unsubscribe(std::exchange(messageSubscription, {}));
    if (UIChatMiniPanel::Find()) {
        ShowNewestLineInMiniChat(UIChatMiniPanel::Instance());
    }
}

void UIChatDetailPanel::ShowNewestLineInMiniChat(UIChatMiniPanel& mini) const {
    // The switches may have changed while the window was open, so the mini chat takes the newest line they
    // show, or drops its own line when they now hide it.
    if (const ArrayQueue<ChatDto>* queue = MessageQueue()) {
        // The newest line sits at the highest position, so the walk goes down from Count() - 1 and
        // stops at the first line that may be shown. With positions 0 to 2 and the line at 2
        // hidden, the mini chat gets the one at 1.
        for (int position = queue->Count() - 1; position >= 0; --position) {
            const ChatDto line = queue->PeekAt(position);
            if (IsShownInList(line)) {
                mini.SetUI(line);
                return;
            }
        }
    }
    mini.DropLineNoLongerShown();
}

void UIChatDetailPanel::OnClickClose() {
    if (_chatPanelType == ChatPanelType::Lobby) {
        PopPanel();
        return;
    }
    // A window opened in place closes by the reverse of Open: the handler is told, OnClose is
    // called directly and the node is switched off. The type then returns to Lobby, so that a
    // later opening that names no type is closed through PopPanel.
    InvokeCloseHandler();
    OnClose();
    GetNode().SetActive(false);
    _chatPanelType = ChatPanelType::Lobby;
}

// The buttons and contents must stand in the order of ChatDetailPanelCategory, because the
// category is compared with their index: 1 selects the second button, shows the second content and
// hides the rest. The block list is refreshed on entering its tab, without resetting its scroll
// position.
void UIChatDetailPanel::OnClickTab(int category) {
    for (int index = 0; index < std::ssize(_tabButtons); ++index) {
        _tabButtons[static_cast<size_t>(index)]->DoClick(index == category);
    }
    for (int index = 0; index < std::ssize(_tabContents); ++index) {
        _tabContents[static_cast<size_t>(index)]->SetActive(index == category);
    }
    currentCategory = static_cast<ChatDetailPanelCategory>(category);
    if (currentCategory == ChatDetailPanelCategory::Block) {
        SetBlockUI(false);
    }
}

const ArrayQueue<ChatDto>* UIChatDetailPanel::MessageQueue() const {
    return PhotonChatManager::Instance().ChatDtoQueue();
}

bool UIChatDetailPanel::IsShownInList(const ChatDto& line) const {
    // A block made while the window is open hides the lines that it already holds.
    return !PhotonChatManager::Instance().IsHidden(line) && IsShownToPlayer(line);
}

void UIChatDetailPanel::Redraw() {
    SetBlockUI(false);
    SetSettingUI();
    const ArrayQueue<ChatDto>* queue = MessageQueue();
    // The number of visible lines tells whether the list needs rebuilding: with 40 lines shown and
    // 3 of them from a player just blocked, the count gives 37 and the list is rebuilt. When the
    // numbers agree, the rows are left alone.
    if (isOpen && CountShownLines(queue) != activeMessageSlotAmount) {
        SetChatUI(queue, false, false);
    }
}

namespace {

/// The lines that the list reads from the newest ones of the queue.
int ReadCount(const ArrayQueue<ChatDto>* queue) {
    // A missing queue counts as empty, so the loops of both callers do not run and never touch the
    // null pointer.
    return std::min(*CommonGame::MAX_CHAT_SLOT_AMOUNT, queue ? queue->Count() : 0);
}

}  // namespace

// Must read the same range with the same filter as SetChatUI. Redraw compares this count with the
// one SetChatUI stored, and any difference between the two rules would rebuild the list on every
// redraw.
int UIChatDetailPanel::CountShownLines(const ArrayQueue<ChatDto>* queue) const {
    int shown = 0;
    for (int position = 0; position < ReadCount(queue); ++position) {
        shown += IsShownInList(queue->PeekAt(position)) ? 1 : 0;
    }
    return shown;
}

void UIChatDetailPanel::SetChatUI(const ArrayQueue<ChatDto>* queue, bool needSetPosition,
                                  bool /*needDelay*/) {
    // Copied before the list is cleared, because KeepTheView needs this line afterwards to find
    // how far the list has moved.
    const std::optional<ChatDto> previousNewest =
        _chatDtoList.empty() ? std::nullopt : std::optional{_chatDtoList.front()};
    activeMessageSlotAmount = 0;
    _chatDtoList.clear();
    _chatNeedDate.clear();
    // Sizes are cached by index, and a rebuilt list may hold another line at the same index, so
    // old sizes cannot be kept.
    _chatSize.clear();
    std::optional<DateTime> newerTime;
    for (int position = ReadCount(queue) - 1; position >= 0; --position) {
        const ChatDto line = queue->PeekAt(position);
        if (!IsShownInList(line)) {
            continue;
        }
        const DateTime sent = line.SendTime();
        // The walk goes from newest to oldest, so the flag marks a line sent at least a full day
        // before the next newer visible one. Lines sent on Tuesday 10:00, Monday 09:00 and Monday
        // 08:00 give false, true (25 hours) and false. It measures elapsed time, not the calendar:
        // 23:50 and 00:10 the next day give false. Hidden lines take no part, and the newest line
        // is always false.
        _chatNeedDate.push_back(newerTime && (*newerTime - sent) >= TimeSpan::FromDays(1));
        _chatDtoList.push_back(line);
        newerTime = sent;
        ++activeMessageSlotAmount;
    }
    // With a list already in place and no wish to move it, the scroll view is only told how many
    // lines were added. A first fill, or a call that sets the position, goes on to the full Init
    // and Refresh.
    if (!needSetPosition && previousNewest) {
        KeepTheView(*previousNewest);
        return;
    }
    _chatScrollView->Init<UIChattingMessageSlotGroup>(this, &UIChatDetailPanel::OnUpdateMessageRow,
                                                      &UIChatDetailPanel::OnGetMessageRowSize,
                                                      &UIChatDetailPanel::OnGetMessageRowCount);
    _chatScrollView->Refresh();
    if (needSetPosition) {
        CheckScrollPosition();
    }
}

// A player reading back keeps the lines in view: those that came before them push the list on.
void UIChatDetailPanel::KeepTheView(const ChatDto& previousNewest) {
    const std::string key = ChatLines::LineKey(previousNewest);
    const auto kept = std::ranges::find(_chatDtoList, key, &ChatLines::LineKey);
    // The index of the former newest line equals the number of lines now ahead of it: if A was
    // first and the list is now C, B, A, the result is 2. If that line is no longer in the list, 0
    // is reported.
    const int newer = kept == _chatDtoList.end() ? 0 : static_cast<int>(kept - _chatDtoList.begin());
    _chatScrollView->OnItemsPrepended(newer);
}

void UIChatDetailPanel::OnUpdateMessageRow(int index, UIChattingMessageSlotGroup& row) {
    if (index < 0 || index >= std::ssize(_chatDtoList)) {
        row.SetActive(false);
        return;
    }
    // Rows are reused for other lines, so the callback is replaced at each update to carry the
    // current index. It drops the cached size before telling the view; otherwise
    // OnGetMessageRowSize would answer with the old one.
    row.reSizeCallBack = [this, index] {
        _chatSize.erase(index);
        _chatScrollView->OnItemSizeChangedOptimized(index);
    };
    row.SetUI(_chatDtoList[static_cast<size_t>(index)], _chatNeedDate[static_cast<size_t>(index)]);
}

// Line heights depend on their content, so a line is laid out once in the spare measuring row and
// its size kept until the list is rebuilt or the row reports a change. The layout has to be
// rebuilt before the size is read, or it would still be that of the line measured before. An index
// outside the list gives a zero size, which is not cached.
Vector2 UIChatDetailPanel::OnGetMessageRowSize(int index) {
    if (const auto cached = _chatSize.find(index); cached != _chatSize.end()) {
        return cached->second;
    }
    if (index < 0 || index >= std::ssize(_chatDtoList)) {
        return {};
    }
    _measureRow->SetUI(_chatDtoList[static_cast<size_t>(index)], _chatNeedDate[static_cast<size_t>(index)]);
    RectTransform& rect = *_measureRow->GetNode().GetComponent<RectTransform>();
    Layout::Rebuild(rect);
    return _chatSize[index] = rect.Size();
}

void UIChatDetailPanel::OnGetMessageAll(const ArrayQueue<ChatDto>& queue) {
    // The button back to the newest line doubles as the record that the player has scrolled away.
    // While it shows, a new line leaves the view in place and is counted, unless the player sent
    // it or its channel is switched off; with 2 already counted, the guide then says 3. While it
    // is hidden, the list is set up anew at each message.
    const bool awayFromNewest = _recentButton->ActiveSelf();
    if (awayFromNewest && !queue.IsEmpty()) {
        const ChatDto newest = queue.PeekLast();
        if (!ChatLines::IsFromMe(newest) &&
            ChatSettingGroupDto::Instance().IsChatTypeActive(newest.chatType)) {
            ++newMessageAmount;
            ShowGuideText();
        }
    }
    SetChatUI(&queue, !awayFromNewest, false);
}

void UIChatDetailPanel::OnScrollChanged(Vector2 /*position*/) {
    CheckScrollPosition();
}

void UIChatDetailPanel::CheckScrollPosition() {
    const int needed = isMaximum ? MAXIMIZED_SCROLL_ROWS : MINIMIZED_SCROLL_ROWS;
    // Too few lines leave the button and the counter as they are. As the count must reach at least
    // 8 to pass, the division below cannot meet zero.
    if (!isOpen || activeMessageSlotAmount < needed) {
        return;
    }
    const float position = _chatScrollView->ScrollRect().VerticalNormalizedPosition();
    // The scroll position runs from 0 to 1 whatever the length of the list, so the row limit is
    // turned into a share of it. With 30 lines the limit is 3 / 30 = 0.1: at 0.25 the button
    // shows, at 0.05 it hides and the count of new lines starts over.
    const bool away = position > RECENT_BUTTON_ROWS / static_cast<float>(activeMessageSlotAmount);
    _recentButton->SetActive(away);
    if (away) {
        ShowGuideText();
    } else {
        newMessageAmount = 0;
    }
}

void UIChatDetailPanel::ShowGuideText() {
    if (!_recentButton->ActiveSelf()) {
        return;
    }
    _recentText->SetText(newMessageAmount < 1 ? Localization::Dev(NO_NEW_MESSAGE_TEXT)
                                              : Localization::Dev(NEW_MESSAGES_TEXT, newMessageAmount));
}

void UIChatDetailPanel::OnClickRecent() {
    _chatScrollView->ScrollRect().SetNormalizedPosition({0, 0});
    CheckScrollPosition();
    // Hidden here as well, because CheckScrollPosition returns without touching the button when
    // the list is short.
    _recentButton->SetActive(false);
    newMessageAmount = 0;
}

float UIChatDetailPanel::MaximumHeight() const {
    const Rect safeArea = Screen::SafeArea();
    // Scales the safe area's height into the units of the layout through the width: a root 720
    // wide on a safe area of 1440 by 2800 gives 720 * 2800 / 1440 = 1400, less the margin 1300.
    // The configured maximum still caps the result.
    const float fitting = _heightRoot->Size().x * safeArea.height / safeArea.width - MAXIMUM_HEIGHT_MARGIN;
    return std::min(CommonGame::MAX_DETAIL_CHATVIEW_HEIGHT(), fitting);
}

void UIChatDetailPanel::SetHeight(bool maximum) {
    // Set before the scroll check below, which picks its row minimum by this flag.
    isMaximum = maximum;
    _heightRoot->SetHeight(maximum ? MaximumHeight() : CommonGame::MIN_DETAIL_CHATVIEW_HEIGHT());
    CheckScrollPosition();
    _maximizeButton->GetNode().SetActive(!maximum);
    _minimizeButton->GetNode().SetActive(maximum);
}

void UIChatDetailPanel::ChangeInputFilterWithoutNotify(int position) {
    _channelDropdown->SetValueWithoutNotify(position);
    // The dropdown was set silently, so the handler is called by hand; without it the chosen index
    // and the whisper field would still follow the earlier channel.
    OnChangeInputFilter(position);
}

// The position is stored even when it lies outside the list; the whisper field is then hidden, and
// AcceptedChannel refuses the send.
void UIChatDetailPanel::OnChangeInputFilter(int position) {
    currentInputFilterIndex = position;
    const bool whisper =
        position >= 0 && position < std::ssize(_sortedChatInputFieldData) &&
        ChannelOf(_sortedChatInputFieldData[static_cast<size_t>(position)]) == ChatType::Whisper;
    _whisperRoot->SetActive(whisper);
}

void UIChatDetailPanel::SetWhisperNickname(std::string_view text) {
    _whisperNicknameField->SetText(text);
}

void UIChatDetailPanel::OnClickSend() {
    // The field still holds the line on its way; a second press would send it twice.
    if (isSendingLine) {
        return;
    }
    // Judged after the check for a line on its way, so presses made during that wait do not reach
    // the limits.
    switch (ChatSendLimits::Instance().Press(Clock::UtcNow())) {
        case ChatSendLimits::Verdict::Ignored:
            return;
        case ChatSendLimits::Verdict::Exhausted:
            UINoticeManager::ShowDefaultNotice(TOO_FAST_TEXT);
            UINoticeManager::ShowDefaultNotice(TRY_LATER_TEXT);
            return;
        case ChatSendLimits::Verdict::Allowed:
            break;
    }
    std::optional<std::string> text = AcceptedText();
    if (!text) {
        return;
    }
    const std::optional<ChatType> channel = AcceptedChannel();
    if (!channel) {
        return;
    }
    const std::string filtered = GameExtensions::ToFilteredString(*text, MESSAGE_PATTERN);
    // Trimming serves only this test; the line is posted with its outer spaces. A line of nothing
    // but pictures is empty once filtered and is refused here too.
    if (Trim(filtered).empty()) {
        UINoticeManager::ShowDefaultNotice(EMPTY_MESSAGE_TEXT);
        return;
    }
    // Without a network the line would wait in the request queue, with the player told nothing.
    if (!Device::Current().IsNetworkReachable()) {
        UINoticeManager::ShowDefaultNotice(NOT_SENT_TEXT);
        return;
    }
    [[maybe_unused]] const Task<> sending = SendOwnLine(BuildOwnLine(*channel, filtered));
    // Counted when the send starts, without waiting for the answer, so a line the server turns
    // down counts as well. The refusals above return before this.
    ChatSendLimits::Instance().CountSend();
}

Task<> UIChatDetailPanel::SendOwnLine(ChatDto line) {
    // The field is compared with this copy once the answer is in, so words typed meanwhile are not
    // wiped: if "hello" was sent and the field now reads "hello all", it stays. The copy is the
    // raw text, not the filtered line, so the comparison also holds when the filter removed
    // something.
    const std::string typed = _messageField->GetText();
    bool isSent = false;
    {
        // The inner block ends the guard as soon as the answer is in, before the notice or the
        // clearing of the field, and the destructor also frees the button if the post throws.
        const LineOnItsWay onItsWay(isSendingLine);
        isSent = co_await PostChatMessage(std::move(line));
    }
    if (!isSent) {
        // The line stays in the field, to be sent again.
        UINoticeManager::ShowDefaultNotice(NOT_SENT_TEXT);
        co_return;
    }
    if (_messageField->GetText() == typed) {
        _messageField->SetTextWithoutNotify("");
    }
}

// Refuses only an empty field. A line of spaces passes here and is stopped in OnClickSend after
// filtering.
std::optional<std::string> UIChatDetailPanel::AcceptedText() {
    const std::string& typed = _messageField->GetText();
    if (typed.empty()) {
        UINoticeManager::ShowDefaultNotice(EMPTY_MESSAGE_TEXT);
        return std::nullopt;
    }
    return Utf16Truncate(typed, CommonGame::MAX_DETAIL_CHATVIEW_LENGTH());
}

std::optional<ChatType> UIChatDetailPanel::AcceptedChannel() {
    // The choice is a place in the sorted list, so it is checked against the list.
    if (currentInputFilterIndex < 0 || currentInputFilterIndex >= std::ssize(_sortedChatInputFieldData)) {
        return std::nullopt;
    }
    const ChatType channel =
        ChannelOf(_sortedChatInputFieldData[static_cast<size_t>(currentInputFilterIndex)]);
    const QXVantelManager& session = QXVantelManager::Instance();
    const std::string& target = _whisperNicknameField->GetText();
    // At most one refusal is chosen, so the player sees a single notice. The empty whisper target
    // is tested before the player's own name, which must match exactly. Channels other than
    // whisper, shock troop and guild pass without a condition.
    std::optional<TextId> refusal;
    if (channel == ChatType::Whisper && target.empty()) {
        refusal = NO_WHISPER_TARGET_TEXT;
    } else if (channel == ChatType::Whisper && target == Me().Account().GetUserName()) {
        refusal = WHISPER_TO_SELF_TEXT;
    } else if (channel == ChatType::ShockTroop && !session.HasShockTroop()) {
        refusal = NO_SHOCK_TROOP_TEXT;
    } else if (channel == ChatType::Guild && !session.HasGuild()) {
        refusal = NO_GUILD_TEXT;
    }
    if (refusal) {
        UINoticeManager::ShowDefaultNotice(*refusal);
        return std::nullopt;
    }
    return channel;
}

ChatDto UIChatDetailPanel::BuildOwnLine(ChatType channel, std::string text) const {
    const QXVantelManager& session = QXVantelManager::Instance();
    // The named fields must keep the order in which ChatDto declares them, as the language
    // demands. The nickname goes along only for a whisper, so a name left in the hidden field does
    // not travel with other lines. The guild and shock troop are filled in whatever the channel,
    // with NO_GROUP when the player has none.
    return {.fromServerId = session.CharacterServer(),
            .toServerId = session.CharacterServer(),
            .fromCharacterId = session.CharacterId(),
            .toNickname = channel == ChatType::Whisper ? _whisperNicknameField->GetText() : "",
            .fromNickname = Me().Account().GetUserName(),
            .avatarId = static_cast<int>(Me().Character().GetAppearanceType()),
            .msg = std::move(text),
            .chatType = channel,
            .sendTimeIsoString = Clock::UtcNow().ToString("o"),
            .guildId = session.HasGuild() ? session.GuildId() : ChatDto::NO_GROUP,
            .contentsLockType = static_cast<int>(ContentsLockType::NONE),
            .shockTroopId = session.HasShockTroop() ? session.ShockTroopId() : ChatDto::NO_GROUP,
            .isBlock = PhotonChatManager::Instance().isChatBanUser()};
}

// Another's line is only delivered and always counts as sent; the player's own is posted, and
// delivered only if the server answers with code 0. The event count rises in each case, even after
// a refusal. The line is taken by value because it must outlast the wait for the server, and
// whether the window is open is asked after that wait, since it may have closed meanwhile.
Task<bool> UIChatDetailPanel::PostChatMessage(ChatDto dto) {
    PhotonChatManager::Instance().MigrationByChatDto(dto);
    if (!ChatLines::IsFromMe(dto)) {
        Deliver(std::move(dto), Instance().IsOpen());
        CountChatInputForBeastDemonEvent();
        co_return true;
    }
    const vantel::ResponseChatSaveDtoWrap answer =
        co_await QXVantelManager::Instance().Of<ChatCalls>().PostSendChatMessage(dto);
    const bool isSent = answer.successCode == 0;
    if (isSent) {
        Deliver(std::move(dto), Instance().IsOpen());
    }
    CountChatInputForBeastDemonEvent();
    co_return isSent;
}

void UIChatDetailPanel::Deliver(ChatDto line, bool isOpen) {
    // The server has pushed a posted line to every open chat already, this one's included; posting it a
    // second time would show it twice. A closed chat hears nothing, so its own line shows in the mini chat.
    if (!isOpen && UIChatMiniPanel::Find()) {
        UIChatMiniPanel::Instance().SetUI(line);
    }
}

void UIChatDetailPanel::SendSystemMessage(vantel::VantelSummonItemType summonType, int64_t id, int upgrade) {
    if (!ChatSendLimits::Instance().PressSystemLine(Clock::UtcNow())) {
        return;
    }
    ProcessServerMessage(ChatSender::DemonPowerSystemLine(summonType, id, upgrade));
}

// The result is dropped, so a line that fails on this path brings no notice, unlike one sent
// through SendOwnLine.
void UIChatDetailPanel::ProcessServerMessage(ChatDto line) {
    [[maybe_unused]] const Task<bool> posting = PostChatMessage(std::move(line));
}

void UIChatDetailPanel::ChargeMessageAmount() {
    ChatSendLimits::Instance().ChargeMessageAmount();
}

void UIChatDetailPanel::RemoveWarningStack() {
    ChatSendLimits::Instance().RemoveWarningStack();
}

void UIChatDetailPanel::OnClickUserInfo(int characterId, int serverId) {
    UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, serverId, false);
}

// A call for help names the employer to fight; the caller is the one helped.
void UIChatDetailPanel::OnClickCovenantInfo(int characterId, int opponentCharacterId, ChatType chatType) {
    // The popup takes the opponent first and the caller third, the reverse of this method's own
    // order; both are plain ints, so the compiler would not catch a swap.
    UIManagedPanel::Get<UICovenantofBloodUserDetailPopup>()->Open(opponentCharacterId, false, characterId,
                                                                  static_cast<int>(chatType));
}

// A call for help names the raid on the caller's town, which the reader may join.
void UIChatDetailPanel::OnClickDemonTownInvade(int characterId, const std::string& uuid) {
    // When there is no such popup to be had, the press does nothing.
    if (const Ref<UIDemonTownInvadeStatusPopup> popup = UIManagedPanel::Get<UIDemonTownInvadeStatusPopup>()) {
        popup->Open(characterId, uuid, true);
    }
}

}  // namespace ember
