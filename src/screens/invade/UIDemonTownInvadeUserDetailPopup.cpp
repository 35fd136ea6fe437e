/*
 * Shows another player's town to a would-be raider, with one row for each lumber mill currency,
 * and leads on to the invasion or to an ally's defence. Both openers end in Open, which stores the
 * request and starts AsyncRefreshUI; a successful answer is kept in
 * `_demonTownInvadeUserStatusDto`, and all drawing reads from that copy. A change in the invasion
 * data, a row's raid ending and the barrier running out all lead to Reload, which fetches again
 * without pushing the panel. The barrier countdown runs on `_timerCts` and stops when the panel
 * closes.
 */
#include "screens/invade/UIDemonTownInvadeUserDetailPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "player/models/invade/Invade.h"
#include "player/models/invade/InvadeCaches.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/invade/InvadeScreens.h"
#include "screens/invade/UIDemonTownInvadeInfoPopup.h"
#include "screens/invade/UIDemonTownInvadeStatusPopup.h"
#include "screens/invade/ViewDemonTownInvadeUserCurrencySlot.h"
#include "screens/items/UIItemSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/DemonTownBuildingType.h"
#include "tables/types/PromotionType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {

REGISTER_COMPONENT(UIDemonTownInvadeUserDetailPopup);

namespace {

using vantel::DemonTownInvadeUserStatusDto;
using vantel::ProductionCurrencyDto;

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{977004};
constexpr TextId NO_GUILD_TEXT{12353};
constexpr TextId NO_TROOP_TEXT{15757};
constexpr TextId BARRIER_TEXT{21608};
constexpr TextId LOCKED_TEXT{21609};
constexpr TextId NOT_PRODUCED_TEXT{21610};
constexpr TextId BEING_INVADED_TEXT{21611};
constexpr TextId TOO_LITTLE_TEXT{21612};
constexpr const char* LEVEL_FORMAT = "Lv.{0}";
// Takes a fraction, not a number out of 100, so the fill from FillOf is passed as it is.
constexpr const char* PERCENT_FORMAT = "P0";
constexpr int LUMBER_MILL = static_cast<int>(DemonTownBuildingType::LumberMill);
constexpr double TIMER_SECONDS = 1.0;

// The pointer leads into the target's own list and is good only while that answer is kept. Null
// means that the town has no stock entry for the currency, which SetCurrencyRows draws as not
// produced.
const ProductionCurrencyDto* StockOf(const DemonTownInvadeUserStatusDto& target, int currencyKey) {
    for (const ProductionCurrencyDto& stock : target.productionCurrencies) {
        if (stock.currencyKey == currencyKey) {
            return &stock;
        }
    }
    return nullptr;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// Every currency that the lumber mill makes at some level, in the order its levels add them: a level's row
/// lists only what it makes, so the first row may list none.
std::vector<int> LumberMillCurrencyIds() {
    std::vector<int> ids;
    for (const auto& row : Player::DemonTown::GetDemonTownBuildingUpgradeCacheByBuildingId(LUMBER_MILL)) {
        for (const int id : row->OutputCurrencyIds()) {
            // A currency usually recurs on later levels, and only its first sighting counts.
            // Levels listing {}, {5} and {5, 8} give 5, 8, and that order decides which row each
            // currency takes.
            if (!Contains(ids, id)) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

/// What the row makes of the currency a level; 0 when it makes none.
int OutputOf(const Player::DemonTownBuildingUpgradeCache& row, int currencyId) {
    const std::vector<int>& ids = row.OutputCurrencyIds();
    const std::vector<int>& amounts = row.OutputCurrencyAmounts();
    const auto at = static_cast<size_t>(std::find(ids.begin(), ids.end(), currencyId) - ids.begin());
    return at < amounts.size() ? amounts[at] : 0;
}

// A player without the building counts as level 0, which is below any real unlock level.
int OwnLumberMillLevel() {
    const Player::DemonTownBuildingCache* mill =
        Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(LUMBER_MILL);
    return mill ? mill->Level() : 0;
}

// The casts keep the fraction: 30 of 120 gives 0.25. A limit of 0 gives an empty gauge instead of
// a division by zero.
float FillOf(const ProductionCurrencyDto& stock) {
    return stock.limitAmount > 0 ? static_cast<float>(stock.amount) / static_cast<float>(stock.limitAmount)
                                 : 0.0f;
}

// A negative id marks the lack of a guild or troop; 0 counts as a real id.
std::string OrNone(int id, const std::string& name, TextId none) {
    return id < 0 ? Localization::Dev(none) : name;
}

}  // namespace

void OpenInvadePlayerSheet(int characterId, int server) {
    // The result serves only as a test that the sheet can be had; the static call below does the
    // opening.
    if (UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()) {
        UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, server, false);
    }
}

void OpenInvadeUserDetailFromHistory(int searchType, int characterId) {
    if (const Ref<UIDemonTownInvadeUserDetailPopup> popup =
            UIManagedPanel::Get<UIDemonTownInvadeUserDetailPopup>()) {
        // No list row exists here, so the cache is null and the history flag is set; either one
        // keeps AsyncRefreshUI from writing the detail back.
        popup->Open(nullptr, searchType, characterId, true);
    }
}

void OpenInvadeUserDetailFromList(std::shared_ptr<Player::InvadeUserStatusCache> cache, int searchType,
                                  int characterId) {
    if (const Ref<UIDemonTownInvadeUserDetailPopup> popup =
            UIManagedPanel::Get<UIDemonTownInvadeUserDetailPopup>()) {
        popup->Open(std::move(cache), searchType, characterId, false);
    }
}

void UIDemonTownInvadeUserDetailPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewProfileSlot", _viewProfileSlot);
    b("_textNickName", _textNickName);
    b("_textGuildName", _textGuildName);
    b("_textStage", _textStage);
    b("_textShockTroopName", _textShockTroopName);
    b("_textBuildingLevel", _textBuildingLevel);
    b("_textBarrierEndTime", _textBarrierEndTime);
    b("_viewDemonTownInvadeUserCurrencySlots", _viewDemonTownInvadeUserCurrencySlots);
    b("_goBarrier", _goBarrier);
    b("_buttonClose", _buttonClose);
    b("_buttonHelp", _buttonHelp);
    b.Handler("OnClickHelp", &UIDemonTownInvadeUserDetailPopup::OnClickHelp);
}

// Sharing either one is enough. The test for a troop id of 0 or more keeps two players without a
// troop from matching on the same negative id, and HasGuild does the same for players without a
// guild.
bool UIDemonTownInvadeUserDetailPopup::IsAlly(const DemonTownInvadeUserStatusDto& target) {
    const QXVantelManager& me = QXVantelManager::Instance();
    return (target.shockTroopId >= 0 && target.shockTroopId == me.ShockTroopId()) ||
           (me.HasGuild() && target.guildId == me.GuildId());
}

// Rows are taken in the order the table gives them, so the result is the lowest level only while
// they are in rising order. A level that lists the currency with amount 0 is passed over. The 0
// for a currency never made lets every mill level pass the test in SetCurrencyRow.
int UIDemonTownInvadeUserDetailPopup::UnlockLevelOf(int currencyId) {
    for (const auto& row : Player::DemonTown::GetDemonTownBuildingUpgradeCacheByBuildingId(LUMBER_MILL)) {
        if (OutputOf(*row, currencyId) >= 1) {
            return row->Level();
        }
    }
    return 0;
}

void UIDemonTownInvadeUserDetailPopup::Open(std::shared_ptr<Player::InvadeUserStatusCache> cache,
                                            int searchType, int characterId, bool isHistory) {
    // The request is kept in fields because a later Reload repeats the fetch with no arguments of
    // its own.
    _cache = std::move(cache);
    _searchType = searchType;
    _characterId = characterId;
    _isHistory = isHistory;
    Init();
    (void)AsyncRefreshUI(true);
}

// The flag matters most for the subscription: without it each Open would add one more Reload for
// every change.
void UIDemonTownInvadeUserDetailPopup::Init() {
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _buttonClose->SetOnClick(this, &UIDemonTownInvadeUserDetailPopup::Close);
    Player::Invade::OnChange->Subscribe(this, &UIDemonTownInvadeUserDetailPopup::Reload);
}

void UIDemonTownInvadeUserDetailPopup::OnOpen() {}

void UIDemonTownInvadeUserDetailPopup::OnClose() {
    StopTimer();
}

void UIDemonTownInvadeUserDetailPopup::Close() {
    OnBackBtnClick();
}

void UIDemonTownInvadeUserDetailPopup::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIDemonTownInvadeUserDetailPopup::Reload() {
    (void)AsyncRefreshUI(false);
}

Task<> UIDemonTownInvadeUserDetailPopup::AsyncRefreshUI(bool isOpen) {
    // Held in the coroutine's frame, so input is blocked until the answer has been handled and
    // drawn.
    const InputLock lock(true);
    DemonTownInvadeUserStatusDto answer =
        co_await Player::Invade::AsyncGetDemonTownInvadeDetail(_characterId);
    if (answer.IsSuccess()) {
        if (!_isHistory && _cache) {
            // The list's row must take the detail before the move below, which leaves `answer`
            // without its contents.
            _cache->UpdateData(answer);
        }
        _demonTownInvadeUserStatusDto = std::move(answer);
        if (isOpen) {
            PushPanel(*this);
        }
    } else {
        // The town shown stays; one not yet open stays closed.
        SayInvadeRefused(answer.successCode);
    }
    // Runs after the push because SetBarrier starts its countdown only on an active panel. After a
    // refusal it redraws the detail already held, or does nothing if none has ever arrived.
    RefreshUI();
}

void UIDemonTownInvadeUserDetailPopup::RefreshUI() {
    if (!_demonTownInvadeUserStatusDto) {
        return;
    }
    const DemonTownInvadeUserStatusDto& target = *_demonTownInvadeUserStatusDto;
    SetTexts(target);
    SetCurrencyRows(target);
    ResourceManager::SetSprite(&_viewProfileSlot->ImageProfile(), ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetPromotionIcon(static_cast<PromotionType>(target.appearanceType)));
    // As on the list's row, the owner's picture opens the owner's sheet.
    _viewProfileSlot->SetOnClickProfile(
        [characterId = target.characterId, server = target.languageDivisionServer] {
            // Id and server are captured by value, since `target` refers to the stored answer,
            // which the next refresh overwrites.
            OpenInvadePlayerSheet(characterId, server);
        });
    SetBarrier(target);
}

void UIDemonTownInvadeUserDetailPopup::SetTexts(const DemonTownInvadeUserStatusDto& target) {
    _textNickName->SetText(target.nickname);
    _textGuildName->SetText(OrNone(target.guildId, target.guildName, NO_GUILD_TEXT));
    _textShockTroopName->SetText(OrNone(target.shockTroopId, target.shockTroopName, NO_TROOP_TEXT));
    _textStage->SetText(std::to_string(target.stage));
    _textBuildingLevel->SetText(Format(LEVEL_FORMAT, target.buildingLevel));
}

void UIDemonTownInvadeUserDetailPopup::SetCurrencyRows(const DemonTownInvadeUserStatusDto& target) {
    // All rows are hidden first and only those filled below are shown again: with five rows and
    // three currencies, the last two stay hidden.
    for (const Ref<ViewDemonTownInvadeUserCurrencySlot>& row : _viewDemonTownInvadeUserCurrencySlots) {
        row->SetActive(false);
    }
    const bool isAlly = IsAlly(target);
    const std::vector<int> currencyIds = LumberMillCurrencyIds();
    const int rows = static_cast<int>(_viewDemonTownInvadeUserCurrencySlots.size());
    // Stops at the shorter of the two lists, so currencies beyond the rows laid out in the scene
    // are not drawn.
    for (int i = 0; i < static_cast<int>(currencyIds.size()) && i < rows; ++i) {
        const int currencyId = currencyIds[static_cast<size_t>(i)];
        ViewDemonTownInvadeUserCurrencySlot& row =
            *_viewDemonTownInvadeUserCurrencySlots[static_cast<size_t>(i)];
        if (TableManager::ItemInfoTable().TryGetValue(currencyId)) {
            row.SetTextName(CommonUI::GetItemName(static_cast<int64_t>(currencyId)));
        }
        row.ItemSlot().SetUI(currencyId, Decimal(0), OpenSlotItemInfo);
        if (const ProductionCurrencyDto* stock = StockOf(target, currencyId)) {
            SetCurrencyRow(row, *stock, isAlly);
            continue;
        }
        // A currency without stock still gets its row, locked and at zero, so the player sees what
        // the mill can make. Both buttons are hidden, as there is nothing to invade or defend.
        row.SetTextAmount(CountGauge::Pair(0, 0))
            .SetTextPercent(ToString(0.0, PERCENT_FORMAT))
            .SetActiveLock(true)
            .SetTextLockDesc(Localization::Dev(NOT_PRODUCED_TEXT))
            .SetActiveThiefIcon(false)
            .SetActiveInvadeTimeText(false)
            .SetActive(true);
        row.ImageGauge().SetFillAmount(0);
        row.ButtonInvade().SetActive(false);
        row.ButtonHelp().SetActive(false);
    }
}

void UIDemonTownInvadeUserDetailPopup::SetCurrencyRow(ViewDemonTownInvadeUserCurrencySlot& row,
                                                      const ProductionCurrencyDto& stock, bool isAlly) {
    // The lock is lifted only when both mills have reached the level that first makes the
    // currency. With an unlock level of 3, an own mill at 4 and a target at 2 still show the lock.
    const int unlockLevel = UnlockLevelOf(stock.currencyKey);
    const bool unlocked =
        OwnLumberMillLevel() >= unlockLevel && _demonTownInvadeUserStatusDto->buildingLevel >= unlockLevel;
    const float percent = FillOf(stock);
    row.SetTextAmount(CountGauge::Pair(stock.amount, stock.limitAmount))
        .SetTextPercent(ToString(static_cast<double>(percent), PERCENT_FORMAT))
        .SetActiveLock(!unlocked)
        .SetTextLockDesc(Localization::Dev(LOCKED_TEXT))
        .SetActiveThiefIcon(stock.isInInvade)
        .SetActive(true)
        .SetTimeRoutineToEndTime(stock.invadeEndTime, [this] { Reload(); });
    row.ImageGauge().SetFillAmount(percent);

    const int me = QXVantelManager::Instance().CharacterId();
    // Help is offered only against somebody else's raid on an ally. An id of 0 or less means that
    // no invader is named, and a raid led by the player is not one to defend against.
    const bool allyUnderInvasion = isAlly && stock.isInInvade &&
                                   stock.invaderCharacterProfile.characterId > 0 &&
                                   stock.invaderCharacterProfile.characterId != me;
    UIButton& invade = row.ButtonInvade();
    // This and the help button take opposite values, so a row with stock shows exactly one of
    // them.
    invade.SetActive(!allyUnderInvasion);
    invade.DoClick(!stock.isInInvade && percent >= Player::Invade::invadeCriterionRate());
    // The stock is copied into the handler because the parameter refers to an element of the
    // stored answer, which a reload replaces while the button is still on screen.
    invade.TargetButton()->SetOnClick(this, [this, stock] { OnClickInvade(stock); });

    UIButton& help = row.ButtonHelp();
    help.SetActive(allyUnderInvasion);
    // False once the player is among the defenders, as each joins a defence only once.
    help.DoClick(!Contains(stock.defenderCharacterIds, me));
    // A local copy ties the button to the town it was drawn for; `_characterId` changes when the
    // popup is opened for another player.
    const int host = _characterId;
    help.TargetButton()->SetOnClick(this, [host] {
        if (const Ref<UIDemonTownInvadeStatusPopup> status =
                UIManagedPanel::Get<UIDemonTownInvadeStatusPopup>()) {
            status->Open(host, "", false);
        }
    });
}

// Repeats the two tests behind the button's state and tells the player which one failed. A running
// raid is named first, even when the stock is also too low.
void UIDemonTownInvadeUserDetailPopup::OnClickInvade(const ProductionCurrencyDto& stock) {
    if (stock.isInInvade) {
        UINoticeManager::ShowDefaultNotice(BEING_INVADED_TEXT);
        return;
    }
    // The share of the limit counts, not the amount. At a rate of 0.5, a stock of 40 out of 100 is
    // refused and one of 50 goes on to the invasion popup.
    if (FillOf(stock) < Player::Invade::invadeCriterionRate()) {
        UINoticeManager::ShowDefaultNotice(TOO_LITTLE_TEXT);
        return;
    }
    if (const Ref<UIDemonTownInvadeInfoPopup> info = UIManagedPanel::Get<UIDemonTownInvadeInfoPopup>()) {
        // The stored answer is sure to be there, since the rows that carry this handler are drawn
        // only from one.
        info->Open(*_demonTownInvadeUserStatusDto, stock, _searchType);
    }
}

void UIDemonTownInvadeUserDetailPopup::SetBarrier(const DemonTownInvadeUserStatusDto& target) {
    _goBarrier->SetActive(target.isInBarrier);
    const DateTime barrierEnd = GameExtensions::KstOfUtcTextOrNow(target.barrierEndTime);
    // Both times are in Korean time, so they compare directly. A hidden panel starts no countdown,
    // and neither does a barrier whose end has passed, which would otherwise go straight to
    // another Reload.
    if (ActiveInHierarchy() && target.isInBarrier && TimeManager::ServerTimeKstNow() < barrierEnd) {
        // Each refresh passes here again, so the countdown already running is cancelled before the
        // new one starts.
        StopTimer();
        (void)Timer(barrierEnd, _timerCts.Token());
    }
}

void UIDemonTownInvadeUserDetailPopup::StopTimer() {
    _timerCts.Cancel();
    // A fresh source is needed, as a cancelled one can't be used again. Linking it to `_token`
    // makes a cancel of that token end the countdown too.
    _timerCts = CancellationSource::Linked({_token});
}

Task<> UIDemonTownInvadeUserDetailPopup::Timer(DateTime barrierEnd, CancellationToken token) {
    TimeSpan left = GameExtensions::GetLeftTimeSpan(barrierEnd);
    while (left.TotalSeconds() >= 0) {
        _textBarrierEndTime->SetText(Localization::Dev(BARRIER_TEXT, CommonUI::TimeToStringHHMMSS(left)));
        co_await DelayRealtime(TIMER_SECONDS, token);
        // A stopped countdown leaves here and so never reaches the Reload below; only one that has
        // run its full time fetches again.
        if (token.IsCancellationRequested()) {
            co_return;
        }
        left = GameExtensions::GetLeftTimeSpan(barrierEnd);
    }
    // The barrier's end changes the town's state on the server, so the detail is fetched anew
    // rather than the barrier just being hidden here.
    Reload();
}

}  // namespace ember
