/*
 * Opens the beast demon summon panel, prices its two draw buttons and sends the chosen draw to the
 * server. Open sets the panel up once, then OpenRoutine fetches the day's counts and pushes the
 * panel only if that succeeds. RefreshUI and OnClickSummon both ask IsDailyBasicSummon which price
 * applies, so the price shown and the price checked follow one rule. A draw passes the bag check,
 * then the cost check, then SummonRoutine, which takes the price from the local bag and hands the
 * results to the summon popup. The counts come from BeastDemon::StatusCache, which must be filled
 * before RefreshUI reads it.
 */
#include "screens/beast_demon/UIBeastDemonSummonPanel.h"

#include <cmath>

#include "core/input/InputManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "player/models/shop/Shop.h"
#include "player/rules/items/ItemRules.h"
#include "screens/beast_demon/UIBeastDemonSummonChancePopup.h"
#include "screens/beast_demon/UIBeastDemonSummonPopup.h"
#include "screens/carriage/CarriageNeighbours.h"
#include "screens/summon/UIGachaSlotSummonButton.h"
#include "screens/top_bar/UITopBar.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr int64_t SUMMON_TICKET_ID = 20231;
/// The exclusion of the daily summon, kept as the summon popup keeps its automatic repeat.
constexpr const char* EXCLUDE_PREF_KEY = "beast_demon_summon_exclude_daily";
// These two values go to the server as the summon type, and SummonRoutine reads the type again to
// know which price to take from the bag.
constexpr int DAILY_BASIC_SUMMON_TYPE = 0;
constexpr int TICKET_SUMMON_TYPE = 1;
constexpr int SINGLE_DRAW = 1;
constexpr int FIVE_DRAWS = 5;
constexpr TextId ONE_DRAW_TEXT{31749};
constexpr TextId FIVE_DRAWS_TEXT{31750};
constexpr TextId DAILY_LEFT_TEXT{31751};
constexpr TextId SUMMON_COUNT_TEXT{31748};
constexpr TextId STORE_TITLE_TEXT{22342};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{31873};

using Player::BeastDemon;

/// The day's basic summon is priced by the shared table, the one the server charges by.
const vantel::BeastDemonConstData& SummonRules() {
    return *vantel::VantelStaticData::Get().Shared().beastDemonConstData;
}

int64_t DailySummonCostId() {
    return SummonRules().dailyBasicSummonCurrencyKey;
}

int64_t DailySummonPrice() {
    // The table amount may carry a fraction while the bag check and the deduction use whole units,
    // so it is rounded to the nearest: 99.6 becomes 100.
    return std::llround(SummonRules().dailyBasicSummonCurrencyAmount);
}

std::string TicketCostText(int needed) {
    const Decimal held = UserInfoManager::Instance().Items().GetItemCount(SUMMON_TICKET_ID);
    // Held comes first, then needed: 12 tickets in the bag and a draw of five read "12/5".
    return Format("{0:N0}/{1:N0}", held, needed);
}

}  // namespace

REGISTER_COMPONENT(UIBeastDemonSummonPanel);

bool HasBeastDemonSummon() {
    return true;
}

void OpenBeastDemonSummonPanel(bool isEvent) {
    // If no panel can be had, the call does nothing. The flag isEvent changes only what OnClose
    // does with the top bar.
    if (Ref<UIBeastDemonSummonPanel> panel = UIManagedPanel::Get<UIBeastDemonSummonPanel>()) {
        panel->Open(isEvent);
    }
}

void UIBeastDemonSummonPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_summonOneButton", _summonOneButton);
    b("_summonFiveButton", _summonFiveButton);
    b("_buttonChance", _buttonChance);
    b("_goExcludeCheck", _goExcludeCheck);
    b("_textSummonCount", _textSummonCount);
    // The two draw buttons have no handler here; Init attaches theirs in code.
    b.Handler("OnClickStore", &UIBeastDemonSummonPanel::OnClickStore);
    b.Handler("OnClickHelp", &UIBeastDemonSummonPanel::OnClickHelp);
    b.Handler("OnClickChance", &UIBeastDemonSummonPanel::OnClickChance);
    b.Handler("OnClickExclude", &UIBeastDemonSummonPanel::OnClickExclude);
}

void UIBeastDemonSummonPanel::Open(bool isEvent) {
    _isEvent = isEvent;
    // Init must run before the mark is read, because the first opening restores the mark from the
    // saved preference there.
    Init();
    // The mark says what the player chose last.
    _isExclude = _goExcludeCheck->ActiveSelf();
    Player::BeastDemonEvent::CreateEvent();
    // The routine is not awaited here, so the panel may not be on the stack yet when Open returns.
    Task<> opening = OpenRoutine();
}

void UIBeastDemonSummonPanel::Init() {
    // Runs once per panel. Without this guard each opening would register OnNewDay with the
    // TimeManager again.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    // A game started again shows the mark as the player left it.
    _goExcludeCheck->SetActive(SecuredPrefs::HasKey(EXCLUDE_PREF_KEY) &&
                               SecuredPrefs::GetBool(EXCLUDE_PREF_KEY));
    _summonOneButton->TextTitle()->SetText(ONE_DRAW_TEXT);
    _summonFiveButton->TextTitle()->SetText(FIVE_DRAWS_TEXT);
    _summonOneButton->ButtonSummon()->TargetButton()->SetOnClick(this,
                                                                 &UIBeastDemonSummonPanel::OnClickSummonOne);
    _summonFiveButton->ButtonSummon()->TargetButton()->SetOnClick(
        this, &UIBeastDemonSummonPanel::OnClickSummonFive);
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, &UIBeastDemonSummonPanel::OnNewDay);
}

void UIBeastDemonSummonPanel::OnNewDay() {
    // A hidden panel skips the reload; the next Open fetches the counts itself in OpenRoutine.
    if (GetNode().ActiveInHierarchy()) {
        ReloadStatus();
    }
}

Task<> UIBeastDemonSummonPanel::ReloadStatus() {
    // Only the server starts the day's basic summons again; its answer redraws the panel.
    co_await BeastDemon::AsyncGetBeastDemonList(false);
}

Task<> UIBeastDemonSummonPanel::OpenRoutine() {
    // The lock is a local of the coroutine, so it lasts over the wait for the answer and ends with
    // the routine, on failure too.
    const InputLock lock(true);
    const vantel::ResponseGetBeastDemonList res = co_await BeastDemon::AsyncGetBeastDemonList(false);
    // Without the day's counts the panel could only offer a price that the server may refuse.
    if (!res.IsSuccess()) {
        BeastDemon::OnErrorMessage(res.successCode);
        co_return;
    }
    UIPanelStackManager::Instance().PushPanel(this);
    RefreshUI(false);
}

void UIBeastDemonSummonPanel::OnOpen() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::BEAST_DEMON_SUMMON_PANEL);
    }
    // The chance button shows only when the popup it opens can be had.
    _buttonChance->SetActive(UIManagedPanel::Get<UIBeastDemonSummonChancePopup>() != nullptr);
}

void UIBeastDemonSummonPanel::OnClose() {
    UITopBar* bar = UITopBar::Find();
    if (!bar) {
        return;
    }
    // An opening for an event leaves no top bar behind; any other opening gives the bar back to
    // the carriage panel.
    if (_isEvent) {
        bar->Hide();
    } else {
        bar->Show(TopBarType::CARRIAGE_PANEL);
    }
}

bool UIBeastDemonSummonPanel::IsDailyBasicSummon(int count) const {
    const Player::BeastDemonCharacterStatusCache& status = *BeastDemon::StatusCache;
    // With a limit of 3 and 2 already used, a single draw is still a daily one; at 3 used it falls
    // back to tickets. A draw of five is never daily, whatever is left.
    return count == SINGLE_DRAW && !_isExclude &&
           status.DailyBasicSummonCount() < status.DailyBasicSummonCountLimit();
}

void UIBeastDemonSummonPanel::RefreshUI(bool) {
    const Player::BeastDemonCharacterStatusCache& status = *BeastDemon::StatusCache;
    UIGachaSlotSummonButton& one = *_summonOneButton;
    if (IsDailyBasicSummon(SINGLE_DRAW)) {
        CommonUI::SetCostImage(one.ImageCost(), DailySummonCostId());
        // A limit of 3 with 1 used shows 2 left, in brackets after the price.
        const int left = status.DailyBasicSummonCountLimit() - status.DailyBasicSummonCount();
        one.TextCost()->SetText(Format("{0} ({1})", CommonUI::GetCostText(DailySummonPrice()),
                                       Localization::Dev(DAILY_LEFT_TEXT, left)));
    } else {
        CommonUI::SetCostImage(one.ImageCost(), SUMMON_TICKET_ID);
        one.TextCost()->SetText(TicketCostText(SINGLE_DRAW));
    }
    CommonUI::SetCostImage(_summonFiveButton->ImageCost(), SUMMON_TICKET_ID);
    _summonFiveButton->TextCost()->SetText(TicketCostText(FIVE_DRAWS));
    _textSummonCount->SetText(Localization::Dev(SUMMON_COUNT_TEXT, status.LeftSummonCount()));
}

void UIBeastDemonSummonPanel::Redraw() {
    // Redraw can be called before the first Open, when the buttons have no titles or handlers yet;
    // it then does nothing.
    if (_isInitialized) {
        RefreshUI(false);
    }
}

void UIBeastDemonSummonPanel::OnClickSummon(int count) {
    // The bag is checked before the price, so a player short of both sees only the notice about
    // space. RefusesFullBag shows that notice itself.
    if (RefusesFullBag(count)) {
        return;
    }
    const bool daily = IsDailyBasicSummon(count);
    const int64_t costId = daily ? DailySummonCostId() : SUMMON_TICKET_ID;
    // The daily price is for the whole draw, which is always a single one. Tickets go one per
    // beast demon, so a draw of five costs 5.
    const int64_t cost = daily ? DailySummonPrice() : count;
    if (!UserInfoManager::Instance().Items().CheckItemEnough(costId, cost)) {
        CommonUI::ShowLackOfResourceNotice(costId);
        return;
    }
    Task<> summon = SummonRoutine(daily ? DAILY_BASIC_SUMMON_TYPE : TICKET_SUMMON_TYPE, count);
}

Task<> UIBeastDemonSummonPanel::SummonRoutine(int summonType, int count) {
    const InputLock lock(true);
    const vantel::ResponseSummonBeastDemon res =
        co_await BeastDemon::AsyncSummonBeastDemon(summonType, count);
    if (res.IsSuccess()) {
        // The kind is read from the type that was sent, not asked of IsDailyBasicSummon again:
        // once the last daily summon is used up, that would answer false and tickets would be
        // taken instead.
        const bool daily = summonType == DAILY_BASIC_SUMMON_TYPE;
        const int64_t costId = daily ? DailySummonCostId() : SUMMON_TICKET_ID;
        // The server has taken the same price already; this keeps the bag's count in step with it.
        UserInfoManager::Instance().Items().UseItem(costId, daily ? DailySummonPrice() : count,
                                                    LogSourceType::item_use);
        std::vector<SummonData> results = BeastDemonSummonResults(res.receivedBeastDemonIds);
        Ref<UIBeastDemonSummonPopup> popup = UIManagedPanel::Get<UIBeastDemonSummonPopup>();
        if (!results.empty() && popup) {
            // The popup is pushed before SetUI, because its reveal starts only while the popup is
            // active in the hierarchy.
            UIPanelStackManager::Instance().PushPanel(&*popup);
            popup->SetUI(SummonType::BEAST_DEMON, costId, std::move(results));
        }
    }
}

void UIBeastDemonSummonPanel::OnClickStore() {
    Player::Shop::OpenShopPanel(STORE_TITLE_TEXT, vantel::ShopType::BeastDemon,
                                static_cast<int>(LogSourceType::beast_demon), {});
}

void UIBeastDemonSummonPanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIBeastDemonSummonPanel::OnClickChance() {
    if (Ref<UIBeastDemonSummonChancePopup> popup = UIManagedPanel::Get<UIBeastDemonSummonChancePopup>()) {
        popup->Open();
    }
}

void UIBeastDemonSummonPanel::OnClickExclude() {
    _isExclude = !_isExclude;
    _goExcludeCheck->SetActive(_isExclude);
    SecuredPrefs::SetBool(EXCLUDE_PREF_KEY, _isExclude);
    // The exclusion changes the price of the single draw, so the button has to be drawn again:
    // with daily summons left, it switches between the daily price and tickets.
    RefreshUI(false);
}

}  // namespace ember
