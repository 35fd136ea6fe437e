/*
 * Runs the popup of the new-user guide event: day tabs, a page of quests or of products, the
 * all-clear reward, and a finger that leads the player through other screens. OnReady refuses an
 * ended event, OnOpen binds the lists once and picks a day, and RefreshUI restarts the countdown
 * and draws through DrawPage. The list callbacks share _selectDay, nowPage and _questCaches, so
 * these must be set before a list refreshes. Claims grant the rewards, record them, save and then
 * redraw, in that order.
 */
#include "screens/new_user_guide/UINewUserGuideEventPopup.h"

#include <algorithm>
#include <utility>

#include "core/behaviours/DisableRemove.h"
#include "core/input/InputManager.h"
#include "core/input/ScrollUserDragDetector.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/ports/ItemSpending.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/flags/OfferRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/content_shop/UIContentShopPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/new_user_guide/FingerRowWatch.h"
#include "screens/new_user_guide/NewUserGuideMoves.h"
#include "screens/new_user_guide/ViewDayTabSlot.h"
#include "screens/new_user_guide/ViewNewUserGuideEventQuestSlot.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/tutorial/GuideControls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/EventTimeLeft.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using Player::NewUserGuideEvent;
using Player::NewUserGuildeEventQuestCache;
using EventPage = UINewUserGuideEventPopup::EventPage;

constexpr TextId DAY_TITLE_TEXT{32056};
constexpr TextId CLAIMED_TITLE_TEXT{32096};
constexpr TextId CLAIMED_DESC_TEXT{21423};
constexpr TextId NOT_ALL_CLAIMED_TEXT{32098};
constexpr TextId DAY_NOT_OPEN_TEXT{32099};
constexpr TextId EVENT_ENDED_TEXT{9167};
constexpr const char* GAUGE_FORMAT = "{0}/{1}";
constexpr float RESULT_DELAY_SECONDS = 0.1F;
/// The all-clear reward is reported by no row of its own.
constexpr int64_t NO_ROW = 0;
/// Upload now, whatever the chance.
constexpr int SAVE_CHANCE = 100;
constexpr double TICK_SECONDS = 1;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Gives nothing when the bundle has no entries, so callers must test the result. The entry is
// copied out because the bundle is a local vector.
std::optional<vantel::MailBundleDto> FirstEntryOf(int mailBundleId) {
    const std::vector<vantel::MailBundleDto> bundle = GameExtensions::GetMailBundleDtoArrayById(mailBundleId);
    if (bundle.empty()) {
        return std::nullopt;
    }
    return bundle.front();
}

int AllClearBundleId() {
    return SharedData().newUserGuideEventConstData->allClearRewardMailBundleId;
}

void ShowClaimed(const std::vector<DropItemData>& rewards) {
    if (const Ref<UIBulkGridResultPopup> result = PushPanel<UIBulkGridResultPopup>()) {
        result->SetItemUI(rewards, Localization::Dev(CLAIMED_TITLE_TEXT),
                          Localization::Dev(CLAIMED_DESC_TEXT), RESULT_DELAY_SECONDS, true, true);
    }
}

// Shared by the tabs' red dots and ClaimQuests, so a dot stands for a quest that a claim would
// take.
bool IsClaimable(const NewUserGuildeEventQuestCache& quest) {
    return quest.GetIsClear() && !quest.GetIsRewarded();
}

}  // namespace

REGISTER_COMPONENT(UINewUserGuideEventPopup);

void UINewUserGuideEventPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollViewTab", _reuseScrollViewTab);
    b("_reuseScrollViewQuest", _reuseScrollViewQuest);
    b("_reuseScrollViewPackage", _reuseScrollViewPackage);
    b("_remainTime", _remainTime);
    b("_questTab", _questTab);
    b("_packageTab", _packageTab);
    b("_questTabBtn", _questTabBtn);
    b("_packageTabBtn", _packageTabBtn);
    b("_uIItemSlotMain", _uIItemSlotMain);
    b("_uIGlowSlotMain", _uIGlowSlotMain);
    b("_uIButtonMainReward", _uIButtonMainReward);
    b("_goClearText", _goClearText);
    b("_textMainRewardName", _textMainRewardName);
    b("_buttonMail", _buttonMail);
    b("_mailRedDot", _mailRedDot);
    b("FingerTemplate", FingerTemplate);
}

/// An event that has ended is refused before it opens: a panel that closed itself while opening would be
/// added to the stack all the same.
void UINewUserGuideEventPopup::OnReady(std::function<void(bool)> onFinish) {
    const bool isActive = NewUserGuideEvent::IsActiveEvent();
    if (!isActive) {
        UINoticeManager::ShowEventEndedNotice(EVENT_ENDED_TEXT);
    }
    onFinish(isActive);
}

// Init comes first because SetPage refreshes lists that need their callbacks, and _selectDay is
// set before SetPage because the first draw reads it.
void UINewUserGuideEventPopup::OnOpen() {
    UIPanelStackManager::Instance().RegistChangePanel(this, [this] { RemoveFinger(); });
    Init();
    // Keeps the day within the table: with seven days, a progress day of 9 selects index 6. With
    // no days, min gives -1 at most and max brings it back to 0.
    _selectDay =
        std::max(0, std::min(NewUserGuideEvent::GetProgressDay(), NewUserGuideEvent::DayCount() - 1));
    SetPage(EventPage::Quest);
}

void UINewUserGuideEventPopup::OnClose() {
    UIPanelStackManager::Instance().UnregistChangePanel(this);
    _packageReading.Cancel();
    // Back to None, so that the next opening's SetPage sees a change of page and draws, and Redraw
    // does nothing while the popup is closed.
    nowPage = EventPage::None;
    // Covers the paths that close the popup because the event ended, such as the countdown and
    // RefreshUI, which show no notice themselves.
    if (!NewUserGuideEvent::IsActiveEvent()) {
        UINoticeManager::ShowEventEndedNotice(EVENT_ENDED_TEXT);
    }
}

void UINewUserGuideEventPopup::OnMaximize() {
    if (!NewUserGuideEvent::IsActiveEvent()) {
        OnBackBtnClick();
    }
}

// The handlers and list callbacks are set once and kept for later openings. The quest list is
// bound but not refreshed here, since its rows come from _questCaches, which RefreshQuestList
// fills afterwards.
void UINewUserGuideEventPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _questTabBtn->SetOnClick(this, &UINewUserGuideEventPopup::OnClickQuestTab);
    _packageTabBtn->SetOnClick(this, &UINewUserGuideEventPopup::OnClickPackageTab);
    _uIButtonMainReward->TargetButton()->SetOnClick(this, &UINewUserGuideEventPopup::OnClickMainReward);
    _buttonMail->SetOnClick(this, &UINewUserGuideEventPopup::OnClickMail);
    _reuseScrollViewTab->Init<ViewDayTabSlot>(this, &UINewUserGuideEventPopup::OnUpdateDay,
                                              &UINewUserGuideEventPopup::OnGetDayCount);
    _reuseScrollViewTab->Refresh(true);
    _reuseScrollViewQuest->Init<ViewNewUserGuideEventQuestSlot>(
        this, &UINewUserGuideEventPopup::OnUpdateQuest, &UINewUserGuideEventPopup::OnGetQuestCount);
    _reuseScrollViewPackage->Init<UIContentShopProductSlot>(
        this, &UINewUserGuideEventPopup::OnUpdateRedGemProduct,
        &UINewUserGuideEventPopup::OnGetRedGemProductCount);
    _reuseScrollViewPackage->Refresh(true);
}

void UINewUserGuideEventPopup::OnClickQuestTab() {
    SetPage(EventPage::Quest);
}

void UINewUserGuideEventPopup::OnClickPackageTab() {
    SetPage(EventPage::Package);
}

void UINewUserGuideEventPopup::OnClickMail() {
    PushPanel<UIMailInfoPopup>();
}

/// The product page comes to the front once its products are heard; the quest page at once.
void UINewUserGuideEventPopup::SetPage(EventPage page) {
    if (page == nowPage) {
        return;
    }
    // This branch leaves nowPage alone, so a redraw in the meantime still draws the page that is
    // in front.
    if (page == EventPage::Package) {
        (void)AsyncSetPackageData(_selectDay);
        return;
    }
    _packageReading.Cancel();
    ShowTab(EventPage::Quest);
    RefreshUI(true);
}

// Both tabs are switched off before the chosen one is switched on, so it does not matter which was
// lit. DrawPage reads nowPage, so this must run before the refresh.
void UINewUserGuideEventPopup::ShowTab(EventPage page) {
    nowPage = page;
    _questTab->DoClick(false);
    _packageTab->DoClick(false);
    (page == EventPage::Package ? _packageTab : _questTab)->DoClick(true);
}

// The full refresh, used after a change of page or day and after a claim. It restarts the
// countdown from the current remaining time, and for an ended event it goes back instead of
// drawing. Pass false to keep the list's scroll position.
void UINewUserGuideEventPopup::RefreshUI(bool resetPosition) {
    if (!NewUserGuideEvent::IsActiveEvent()) {
        OnBackBtnClick();
        return;
    }
    RestartRoutine(_timeCor, RemainTimeCountdown(NewUserGuideEvent::GetRemainTime()));
    DrawPage(resetPosition);
}

// Lighter than RefreshUI: it neither restarts the countdown nor closes the popup, and it keeps the
// scroll position.
void UINewUserGuideEventPopup::Redraw() {
    if (nowPage != EventPage::None && NewUserGuideEvent::IsActiveEvent()) {
        DrawPage(/*resetPosition=*/false);
    }
}

void UINewUserGuideEventPopup::DrawPage(bool resetPosition) {
    _reuseScrollViewQuest->GetNode().SetActive(nowPage == EventPage::Quest);
    _reuseScrollViewPackage->GetNode().SetActive(nowPage == EventPage::Package);
    if (nowPage == EventPage::Package) {
        _reuseScrollViewPackage->Refresh(resetPosition);
    } else {
        RefreshQuestList(resetPosition);
    }
    // The main reward and the day tabs belong to both pages, so they are redrawn whichever list is
    // in front.
    RefreshMainReward();
    _reuseScrollViewTab->Refresh(false);
}

/// Cleared and unclaimed first, then the rest, then the claimed, each group in the table's order.
void UINewUserGuideEventPopup::RefreshQuestList(bool resetPosition) {
    _questCaches = NewUserGuideEvent::QuestsOfDay(_selectDay);
    // The second sort decides the main order and, being stable, keeps the first one's order inside
    // each group. Take A uncleared, B claimed, C cleared but unclaimed and D uncleared: the first
    // sort gives B, C, A, D and the second C, A, D, B. With the sorts swapped, the claimed B would
    // land right behind C, above A and D.
    std::ranges::stable_sort(
        _questCaches, [](const auto& a, const auto& b) { return a->GetIsClear() && !b->GetIsClear(); });
    std::ranges::stable_sort(
        _questCaches, [](const auto& a, const auto& b) { return !a->GetIsRewarded() && b->GetIsRewarded(); });
    _reuseScrollViewQuest->Refresh(resetPosition);
}

void UINewUserGuideEventPopup::RefreshMainReward() {
    // An empty bundle leaves the slot, glow and name as they were; the button and the received
    // mark are updated all the same.
    if (const std::optional<vantel::MailBundleDto> reward = FirstEntryOf(AllClearBundleId())) {
        GameExtensions::ShowMailBundle(*_uIItemSlotMain, *reward);
        GameExtensions::SetActiveGlow(*_uIGlowSlotMain, *reward);
        _textMainRewardName->SetText(
            CommonUI::GetItemName(reward->itemId, static_cast<MailType>(reward->mailType)));
    }
    const bool received = User().Offers().IsNewUserGuideEventAllClearReward();
    _uIButtonMainReward->DoClick(NewUserGuideEvent::CanReceiveAllClearReward());
    _uIButtonMainReward->GetNode().SetActive(!received);
    _goClearText->SetActive(received);
}

int UINewUserGuideEventPopup::OnGetDayCount() const {
    return NewUserGuideEvent::DayCount();
}

// With seven days and progressDay 2, tabs 0 to 2 are open, tabs 0 to 5 get the off line, and tabs
// 0 and 1 get the on line. The last tab has neither line, as no day follows it.
void UINewUserGuideEventPopup::OnUpdateDay(int index, ViewDayTabSlot& slot) {
    const int progressDay = NewUserGuideEvent::GetProgressDay();
    const int lastDay = NewUserGuideEvent::DayCount() - 1;
    const bool isOpen = progressDay >= index;
    bool hasReward = false;
    // The quests of a day that is not open yet are not looked at, so its tab shows no red dot.
    if (isOpen) {
        for (const auto& quest : NewUserGuideEvent::QuestsOfDay(index)) {
            hasReward = hasReward || IsClaimable(*quest);
        }
    }
    slot.SetActive(true)
        .SetTextTitle(Localization::Dev(DAY_TITLE_TEXT, index + 1))
        .SetActiveOnMark(isOpen)
        .SetActiveOffLine(index < lastDay)
        .SetActiveOnLine(index < progressDay && index < lastDay)
        .SetActiveSelectMark(index == _selectDay)
        .SetOnClickSelect([this, index, progressDay] { OnClickDay(index, progressDay); });
    slot.Reddot().Show(hasReward);
}

// progressDay is the value from when the tab was drawn, not the current one. That is why
// RemainTimeCountdown refreshes the tabs when a day opens: otherwise a tap on the new day would
// still get the notice.
void UINewUserGuideEventPopup::OnClickDay(int day, int progressDay) {
    if (day > progressDay) {
        UINoticeManager::ShowDefaultNotice(DAY_NOT_OPEN_TEXT);
        return;
    }
    // On the product page _selectDay is not changed here; the day is handed to the product reading
    // instead.
    if (nowPage == EventPage::Package) {
        (void)AsyncSetPackageData(day);
        return;
    }
    _selectDay = day;
    RefreshUI(true);
}

int UINewUserGuideEventPopup::OnGetQuestCount() const {
    return static_cast<int>(NewUserGuideEvent::QuestsOfDay(_selectDay).size());
}

void UINewUserGuideEventPopup::OnUpdateQuest(int index, ViewNewUserGuideEventQuestSlot& slot) {
    // The row count comes from the event's quests of the day but the rows from _questCaches, so an
    // index past the cached list hides its slot instead of reading beyond the end.
    if (index < 0 || static_cast<size_t>(index) >= _questCaches.size()) {
        slot.GetNode().SetActive(false);
        return;
    }
    // Slots are reused, so one hidden by the check above has to be shown again.
    slot.GetNode().SetActive(true);
    const std::shared_ptr<NewUserGuildeEventQuestCache> quest = _questCaches[static_cast<size_t>(index)];
    slot.SetQuestTitleText(quest->GetTitleText());
    // The row shows the bundle's first entry, while ClaimQuests gives all of them. The click
    // handler holds its own copy because reward ends with this block.
    if (const std::optional<vantel::MailBundleDto> reward = FirstEntryOf(quest->RewardMailBundleId())) {
        slot.SetItemSlot(reward->itemId, Decimal(reward->itemCount), static_cast<MailType>(reward->mailType),
                         [entry = *reward] { GameExtensions::SetOnClickItemSlot(entry); });
    }
    const int64_t current = quest->GetQuestCurrentValue();
    const int64_t target = quest->QuestValue();
    // A target of 0 gives an empty bar instead of a division by zero; 3 of 10 fills it to 0.3.
    slot.SetGaugeBar(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0)
        .SetGaugeText(Format(GAUGE_FORMAT, CommonUI::CountUpToGoal(current, target), target));

    const bool rewarded = quest->GetIsRewarded();
    const bool cleared = quest->GetIsClear();
    // A claimed quest shows the lock and the clear text, a cleared but unclaimed one the reward
    // button, and the rest the move button.
    slot.SetActiveLockObj(rewarded)
        .SetActiveClearText(rewarded)
        .SetActiveRewardBtn(!rewarded && cleared)
        .SetDoClickRewardBtn(!rewarded && cleared)
        .SetActiveMoveBtn(!rewarded && !cleared)
        .SetDoClickMoveBtn(true);
    const int day = quest->Day();
    const vantel::MissionPassMissionType type = quest->QuestType();
    // Both handlers are set on each draw, with null where there is nothing to do, so a reused slot
    // does not keep its previous quest's action. They capture plain values, not the quest.
    slot.SetRewardBtnEvent(cleared ? std::function<void()>([this, day] { ClaimQuests(day); }) : nullptr)
        .SetMoveBtnEvent(!cleared && !rewarded ? std::function<void()>([this, type] { MoveContent(type); })
                                               : nullptr);
}

void UINewUserGuideEventPopup::MoveContent(vantel::MissionPassMissionType questType) {
    NewUserGuideMoves::MoveContent(*this, questType);
}

// One finger is reused while it exists. The template is copied only when nowFinger is empty, as
// after RemoveFinger, and the copy starts under the popup before PlaceFinger takes it to the
// target.
void UINewUserGuideEventPopup::CreateFinger(Node& parent) {
    if (!nowFinger) {
        nowFinger = FingerTemplate.Instantiate(&GetNode());
    }
    GuideControls::PlaceFinger(*nowFinger, parent);
    // A finger moved onto another target forgets the row that it watched.
    if (FingerRowWatch* watch = nowFinger->GetComponent<FingerRowWatch>()) {
        watch->Watch({}, {});
    }
    // A finger whose screen is hidden goes with it, so the next guide makes a new one.
    nowFinger->GetOrAddComponent<DisableRemove>();
}

// CreateFinger has to run first: it makes sure nowFinger is set, and it clears the old watch, so a
// watch set before it would be wiped.
void UINewUserGuideEventPopup::CreateFingerOnRow(Node& row, std::function<bool()> showsTheTarget) {
    CreateFinger(row);
    nowFinger->GetOrAddComponent<FingerRowWatch>()->Watch(Ref<UINewUserGuideEventPopup>(this),
                                                          std::move(showsTheTarget));
}

// nowFinger is emptied first, so a second call returns at once and the next guide makes a new
// finger. The old one is moved back out of the other screen before it is switched off.
void UINewUserGuideEventPopup::RemoveFinger() {
    const Ref<Node> finger = std::exchange(nowFinger, {});
    if (!finger) {
        return;
    }
    finger->SetParent(&GetNode(), KeepPose::LOCAL);
    // Taken back under the popup while a screen it led to hides it, the finger is hidden and so goes.
    if (finger) {
        finger->SetActive(false);
    }
}

void UINewUserGuideEventPopup::SetScrollRectRemoveFingerEvent(ScrollView& scrollRect) {
    ScrollUserDragDetector* detector = scrollRect.GetNode().GetOrAddComponent<ScrollUserDragDetector>();
    // Dropping this popup's earlier listener first keeps a single one per scroll view, however
    // often a guide leads to the same list.
    scrollRect.changed.UnsubscribeAll(this);
    scrollRect.changed.Subscribe(this, [this, drag = Ref<ScrollUserDragDetector>(detector)](Vector2) {
        // Positions that code sets leave the finger; only the player's own drag takes it away.
        if (drag && drag->IsUserDragging()) {
            RemoveFinger();
        }
    });
}

// Repeated guides to the same button leave one listener of this popup, as the old one is dropped
// first. A node without a Button is passed over.
void UINewUserGuideEventPopup::RemoveFingerOnClick(Node& button) {
    if (Button* press = button.GetComponent<Button>()) {
        press->clicked.UnsubscribeAll(this);
        press->clicked.Subscribe(this, [this] { RemoveFinger(); });
    }
}

/// One tap claims every claimable quest of the day; the grid lists what all of them gave.
void UINewUserGuideEventPopup::ClaimQuests(int day) {
    // Input stays locked until the method returns, so a second tap cannot start another claim
    // halfway through.
    const InputLock lock(true);
    std::vector<DropItemData> rewards;
    EventLogRules& logs = User().EventLogs();
    for (const auto& quest : _questCaches) {
        // Tested quest by quest: if quests 1 and 3 of the day are claimable and 2 is not, one tap
        // gives the bundles of 1 and 3 and leaves 2 alone.
        if (quest->Day() != day || !IsClaimable(*quest)) {
            continue;
        }
        for (const vantel::MailBundleDto& entry :
             GameExtensions::GetMailBundleDtoArrayById(quest->RewardMailBundleId())) {
            rewards.push_back(GameExtensions::ToDropItem(entry));
            GameExtensions::AddItem(entry, LogSourceType::none, true);
        }
        // What of it the server counts, it counts from the same quest.
        RequestCurrencyGrant(vantel::CurrencyGrantSource::NewUserGuideQuest, quest->Id());
        // Recorded after the quest's rewards are added and before the save below, so one save
        // follows both.
        logs.addNewUserEventRewardData(quest->Id());
    }
    if (!rewards.empty()) {
        ShowClaimed(rewards);
    }
    SaveLoadManager::SaveChangedDataToServer(SAVE_CHANCE);
    // The scroll position is kept, so the list does not jump to its start after a claim.
    RefreshUI(false);
}

/// Only the bundle's first entry is shown and given.
void UINewUserGuideEventPopup::OnClickMainReward() {
    // An event not yet all clear gets a notice, while a reward already taken is passed over in
    // silence.
    if (!User().EventLogs().GetNewUserEventIsAllClear()) {
        UINoticeManager::ShowDefaultNotice(NOT_ALL_CLAIMED_TEXT);
        return;
    }
    if (User().Offers().IsNewUserGuideEventAllClearReward()) {
        return;
    }
    const InputLock lock(true);
    if (const std::optional<vantel::MailBundleDto> reward = FirstEntryOf(AllClearBundleId())) {
        ShowClaimed({GameExtensions::ToDropItem(*reward)});
        GameExtensions::AddItem(*reward, LogSourceType::none, true);
    }
    // The request, the flag and the save run even when the bundle has no entry. The flag is set
    // before the save so that the upload follows it, and before RefreshUI so that the button gives
    // way to the received mark.
    RequestCurrencyGrant(vantel::CurrencyGrantSource::NewUserGuideAllClear, NO_ROW);
    User().Offers().SetIsNewUserGuideEventAllClearReward(true);
    SaveLoadManager::SaveChangedDataToServer(SAVE_CHANCE);
    RefreshUI(true);
}

/// The event's time left, as every event popup words it.
Routine UINewUserGuideEventPopup::RemainTimeCountdown(TimeSpan timeLeft) {
    // The end is fixed once and each pass measures what is left against server time, so late ticks
    // do not add up. RefreshUI replaces this routine with one that starts from a fresh remaining
    // time.
    const DateTime end = TimeManager::ServerTimeKstNow() + timeLeft;
    int progressDay = NewUserGuideEvent::GetProgressDay();
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        if (left <= TimeSpan::Zero()) {
            break;
        }
        _remainTime->SetText(CommonUI::GetEventTimeLeftText(left));
        // A day opens with the clock, which no change of the state announces: its tab takes taps at once.
        if (const int now = NewUserGuideEvent::GetProgressDay(); now != progressDay) {
            progressDay = now;
            _reuseScrollViewTab->Refresh(false);
        }
        // Waits in real time, so a slowed or paused game clock does not hold up the countdown.
        co_await WaitSecondsRealtime(TICK_SECONDS);
    }
    _remainTime->SetText(CommonUI::GetEventTimeLeftText(TimeSpan::Zero()));
    // The routine empties its own slot before it closes the popup, as it is about to finish.
    // OnClose then shows the ended notice if the event is no longer active.
    _timeCor.Clear();
    CloseWithAbove();
}

}  // namespace ember
