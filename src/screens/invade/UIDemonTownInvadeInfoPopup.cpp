/*
 * Previews one invasion of a town's currency and starts it. Open stores the target, the stock and
 * the search type, draws them through SetUI and pushes the panel; SetUI gets the amounts from
 * HaulOf, which turns the weight a raid can carry into a number of items. The invade button runs
 * TryInvade, which refuses locally when the counts are known to be used up, otherwise asks the
 * server, and hands over to the enemy sheet when the town defends itself automatically.
 */
#include "screens/invade/UIDemonTownInvadeInfoPopup.h"

#include <algorithm>
#include <cmath>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/models/invade/Invade.h"
#include "player/models/invade/InvadeCaches.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/services/PassBuffServices.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/invade/UIDemonTownInvadeStatusPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/BuffType.h"
#include "tables/shared/PassRows.h"
#include "tables/types/StatType.h"
#include "tables/wording/NameTexts.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UIDemonTownInvadeInfoPopup);

namespace {

constexpr TextId DESC_TEXT{21614};
constexpr TextId TIME_TEXT{21616};
constexpr TextId NONE_LEFT_TEXT{21756};
constexpr const char* AMOUNT_FORMAT = "{0}X{1}";
constexpr const char* ADD_AMOUNT_FORMAT = "({0} <color=#{1}>+{2}</color>)";
constexpr float PERCENT = 100;
constexpr float SECONDS_A_MINUTE = 60;

float TotalStat(StatType type) {
    return static_cast<float>(UserInfoManager::Instance().TotalStats().GetTotalBattleStat(type));
}

float InvadePassBuff(vantel::BuffType buff) {
    // Returned as a fraction, judging by HaulOf, which multiplies it by 100 before adding it to a
    // percent stat.
    return UserInfoManager::Instance().Services().Of<PassBuffServices>().GetSeasonPassBuffValue(
        vantel::SeasonPassType::invade, buff);
}

/// Counts that no list has told yet (a limit of 0) leave the refusal to the server: a town opened from the
/// history would otherwise always read as out of invasions.
bool HasNoInvadeLeft(int searchType) {
    const std::shared_ptr<Player::InvadeStatusCache>& status = *Player::Invade::LastStatusCache;
    if (!status) {
        return false;
    }
    // World and server invasions are counted apart, so the search type picks which pair of numbers
    // is read.
    const bool world = searchType == vantel::DemonTownInvadeMyStatusDto::WORLD;
    const int limit = world ? status->InvadeWorldLimitCount() : status->InvadeServerLimitCount();
    const int left = world ? status->LeftInvadeWorldCount() : status->LeftInvadeServerCount();
    return limit > 0 && left == 0;
}

}  // namespace

// Needs a weight above zero, which SetUI checks before the call. With a carried weight of 100, an
// item weight of 3, a flat stat of 20, a percent stat of 10 and a reward bonus of 10 percent: base
// is 33, the weight grows to 120 and then 132, amount is 44, bonus is 4, and expected is 48, or 40
// if the town holds 40.
UIDemonTownInvadeInfoPopup::Haul UIDemonTownInvadeInfoPopup::HaulOf(float weight, int held) {
    const auto invadeWeight = static_cast<float>(Player::Invade::InvadeWeight());
    const int base = static_cast<int>(std::floor(invadeWeight / weight));
    const float w = invadeWeight + std::trunc(TotalStat(StatType::DEMON_TOWN_INVADE_WIGHT_MAX_UP));
    // The percent applies after the flat stat was added, so it raises that part too; each step is
    // rounded down before the next.
    const float w2 = w + std::floor(w * TotalStat(StatType::MOD_DEMON_TOWN_INVADE_WIGHT_MAX_UP) / PERCENT);
    const int amount = static_cast<int>(std::floor(w2 / weight));
    const float bonusPercent = InvadePassBuff(vantel::BuffType::INVADE_REWARD_UP) * PERCENT +
                               TotalStat(StatType::DEMON_TOWN_INVADE_REWARD_UP);
    const int bonus = static_cast<int>(std::floor(bonusPercent * static_cast<float>(amount) / PERCENT));
    // Only the expected amount is capped by the stock. The base can therefore be the larger of the
    // two, and SetUI then hides the added part.
    return {base, std::min(amount + bonus, held)};
}

void UIDemonTownInvadeInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textDesc", _textDesc);
    b("_textTime", _textTime);
    b("_textAmount", _textAmount);
    b("_textAddAmount", _textAddAmount);
    b("_goAddAmount", _goAddAmount);
    b("_uIItemSlot", _uIItemSlot);
    b("_buttonInvade", _buttonInvade);
    b("_buttonClose", _buttonClose);
}

void UIDemonTownInvadeInfoPopup::Open(vantel::DemonTownInvadeUserStatusDto target,
                                      vantel::ProductionCurrencyDto stock, int searchType) {
    // The records are taken by value and moved in, so the popup keeps its own copies for later
    // redraws and for the start.
    _demonTownInvadeUserStatusDto = std::move(target);
    _productionCurrencyDto = std::move(stock);
    _searchType = searchType;
    Init();
    SetUI();
    PushPanel(*this);
}

void UIDemonTownInvadeInfoPopup::Init() {
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _buttonClose->SetOnClick(this, &UIDemonTownInvadeInfoPopup::OnBackBtnClick);
    _buttonInvade->SetOnClick(this, &UIDemonTownInvadeInfoPopup::StartInvade);
}

void UIDemonTownInvadeInfoPopup::OnOpen() {}

void UIDemonTownInvadeInfoPopup::OnClose() {}

void UIDemonTownInvadeInfoPopup::SetUI() {
    const int currencyKey = _productionCurrencyDto.currencyKey;
    // An unknown currency gives weight 0, and the haul then stays 0 and 0 instead of being divided
    // by zero.
    const Player::CurrencyCache* currency = Player::Currency::GetCurrencyCache(currencyKey);
    const float weight = currency ? currency->Weight() : 0;
    const Haul haul = weight > 0 ? HaulOf(weight, _productionCurrencyDto.amount) : Haul{};
    const std::string name = TableManager::ItemInfoTable().TryGetValue(currencyKey)
                                 ? CommonUI::GetItemName(static_cast<int64_t>(currencyKey))
                                 : std::string();
    if (!name.empty()) {
        _textAmount->SetText(Format(AMOUNT_FORMAT, name, haul.expected));
    }
    // The bracket is shown only for a real gain: base 33 and expected 40 read as 33 and +7, while
    // base 33 and expected 20 show no bracket.
    _goAddAmount->SetActive(haul.base < haul.expected);
    _textAddAmount->SetText(Format(ADD_AMOUNT_FORMAT, haul.base, GameVariables::HexColorString_BrightGreen,
                                   haul.expected - haul.base));
    _uIItemSlot->SetUI(currencyKey, Decimal(0), OpenSlotItemInfo);
    // Dividing as floats keeps part minutes: 90 seconds give 1.5.
    _textTime->SetText(Localization::Dev(
        TIME_TEXT, static_cast<float>(UIDemonTownInvadeStatusPopup::InvadeSeconds()) / SECONDS_A_MINUTE));
    _textDesc->SetText(Localization::Dev(DESC_TEXT, _demonTownInvadeUserStatusDto.nickname, name));
}

void UIDemonTownInvadeInfoPopup::StartInvade() {
    (void)TryInvade();
}

Task<> UIDemonTownInvadeInfoPopup::TryInvade() {
    if (HasNoInvadeLeft(_searchType)) {
        UINoticeManager::ShowDefaultNotice(NONE_LEFT_TEXT);
        co_return;
    }
    const InputLock lock(true);
    // Copied before the await, so the defence fight gets the same character that the start request
    // named, whatever the member holds by then.
    const int target = _demonTownInvadeUserStatusDto.characterId;
    const vantel::DemonTownInvadeBattleStatusDto answer = co_await Player::Invade::AsyncDemonTownInvadeStart(
        _searchType, target, _productionCurrencyDto.currencyKey);
    // The server decides whether the town defends itself; its answer carries the uuid that the
    // automatic fight is opened with.
    if (answer.invadeAutoDefense) {
        if (const Ref<UIEnemyCharacterInfoPopup> sheet = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()) {
            (void)sheet->OnClickDemonTwonInvadeAutoDefenseBattle(answer.invadeUuid, target);
        }
    }
    // Reached after the server's answer, with or without a defence fight; the local refusal above
    // leaves the popup open.
    OnBackBtnClick();
}

}  // namespace ember
