#include <algorithm>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Accounts.h"
#include "backend/routes/SeasonPasses.h"
#include "engine/base/Format.h"
#include "sdk/cloud/special_mission/SpecialMissionRecords.h"
#include "tables/GameVariables.h"
#include "tables/shared/MissionRows.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"

// The special mission: started once per character, it runs for the hours of `specialMissionConstData` and may
// be extended by its extension hours, as often as its limit allows, once the time is up. Its missions are
// read from what the server saw the character do: a linked account, a chosen nickname, red gems spent, the
// ad-free pass bought, and all of them. Each reward step waits for its count of cleared missions and is paid
// once, while the time runs.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// The tag of the game's spend of red gems on the ad-free pass, which it keeps itself.
constexpr const char* AD_PASS_SPEND_TAG = "SEASON_PASS_AdPass";

enum class Mission {
    Account,
    NickName,
    RedGem,
    AllClear,
    RemoveAD
};
constexpr Mission MISSIONS[] = {Mission::Account, Mission::NickName, Mission::RedGem, Mission::AllClear,
                                Mission::RemoveAD};

const Schema SCHEMA{"special_missions",
                    {R"(
    CREATE TABLE special_missions (
        character INTEGER PRIMARY KEY REFERENCES characters,
        start INTEGER NOT NULL,
        end INTEGER NOT NULL,
        extend_count INTEGER NOT NULL DEFAULT 0,
        red_gems_spent INTEGER NOT NULL DEFAULT 0
    ) STRICT;
    CREATE TABLE special_mission_rewards (
        character INTEGER NOT NULL REFERENCES characters,
        reward INTEGER NOT NULL,
        PRIMARY KEY (character, reward)
    ) STRICT
)",
                     R"(
    -- The ad-free pass bought for red gems that the server took, by when they were spent.
    CREATE TABLE special_mission_ad_passes (
        character INTEGER PRIMARY KEY REFERENCES characters,
        spent_at INTEGER NOT NULL
    ) STRICT
)"}};

const SpecialMissionConstData& Rules(Context& context) {
    return *context.Shared().specialMissionConstData;
}

std::optional<Row> StateRow(Context& context, int characterId) {
    return context.db.First(
        "SELECT start, end, extend_count, red_gems_spent FROM special_missions WHERE character = ?",
        {characterId});
}

Row RunningOrRefuse(Call& call) {
    std::optional<Row> row = StateRow(call, call.characterId);
    if (!row) {
        throw Refusal::ByRule("The special mission was never started");
    }
    return *row;
}

/// A guest's own key is no link, and nor is one that a caller made up: only a link of the local sign-in's.
bool HasLinkedAccount(Context& context, int characterId) {
    const Row character = context.db.One("SELECT account FROM characters WHERE id = ?", {characterId});
    return Accounts::HasLocalLink(context, character.Int("account"));
}

bool HasChosenNickname(Context& context, int characterId) {
    return context.db.First("SELECT 1 FROM nicknames WHERE character = ? AND is_chosen = 1", {characterId})
        .has_value();
}

/// The game keeps the ad pass itself, so only what the server served counts: a purchase in the store and a
/// reward are held as the season pass, and a purchase for red gems is the spend that the game tags for it.
bool HoldsAdPass(Context& context, int characterId) {
    return SeasonPasses::Holds(context, characterId, SeasonPassType::AdPass) ||
           context.db.First("SELECT 1 FROM special_mission_ad_passes WHERE character = ?", {characterId})
               .has_value();
}

/// By `MISSIONS`' order.
std::vector<bool> ClearedOf(Context& context, int characterId, const Row& state) {
    const bool account = HasLinkedAccount(context, characterId);
    const bool nickName = HasChosenNickname(context, characterId);
    const bool redGem = state.Bool("red_gems_spent");
    const bool removeAd = HoldsAdPass(context, characterId);
    return {account, nickName, redGem, account && nickName && redGem && removeAd, removeAd};
}

int CountOf(const std::vector<bool>& flags) {
    return static_cast<int>(std::ranges::count(flags, true));
}

bool IsRewarded(Context& context, int characterId, int rewardId) {
    return context.db
        .First("SELECT 1 FROM special_mission_rewards WHERE character = ? AND reward = ?",
               {characterId, rewardId})
        .has_value();
}

/// The reward steps in their track order.
std::vector<const SpecialMissionRewardData*> Steps(Context& context) {
    std::vector<const SpecialMissionRewardData*> steps;
    for (const SpecialMissionRewardData& step : context.Shared().specialMissionRewardData) {
        steps.push_back(&step);
    }
    std::ranges::stable_sort(steps, {}, &SpecialMissionRewardData::sortOrder);
    return steps;
}

ResponseGetSpecialMissionDto StateOf(Call& call, const Row& state) {
    const std::vector<bool> cleared = ClearedOf(call, call.characterId, state);
    ResponseGetSpecialMissionDto answer;
    answer.extendCount = state.Int("extend_count");
    answer.extendCountLimit = Rules(call).extendCountLimit;
    answer.eventStartTime = state.IsoTime("start");
    answer.eventEndTime = state.IsoTime("end");
    const auto& missionRows = call.Shared().specialMissionMissionData;
    for (size_t i = 0; i < std::size(MISSIONS); ++i) {
        const int missionId =
            i < missionRows.size() ? missionRows[static_cast<int64_t>(i)].missionId : static_cast<int>(i);
        answer.mission.push_back({.missionId = missionId, .isCleared = cleared[i]});
    }
    for (const SpecialMissionRewardData* step : Steps(call)) {
        answer.missionReward.push_back({.rewardId = step->rewardId,
                                        .rewardMailBundleId = step->rewardMailBundleId,
                                        .isRewarded = IsRewarded(call, call.characterId, step->rewardId)});
    }
    return answer;
}

ResponseGetSpecialMissionDto Get(Call& call) {
    return StateOf(call, RunningOrRefuse(call));
}

ResponseGetSpecialMissionDto Start(Call& call) {
    if (StateRow(call, call.characterId)) {
        throw Refusal::ByRule("The special mission was started already");
    }
    const DateTime end = call.now + TimeSpan::FromHours(Rules(call).durationHour);
    call.db.Run("INSERT INTO special_missions (character, start, end) VALUES (?, ?, ?)",
                {call.characterId, call.now, end});
    return Get(call);
}

ResponseGetSpecialMissionDto Extend(Call& call) {
    const Row state = RunningOrRefuse(call);
    if (state.Time("end") > call.now) {
        throw Refusal::ByRule("The special mission's time is not up");
    }
    if (state.Int("extend_count") >= Rules(call).extendCountLimit) {
        throw Refusal::ByRule("The special mission has no extension left");
    }
    const DateTime end = call.now + TimeSpan::FromHours(Rules(call).extendDurationHour);
    call.db.Run("UPDATE special_missions SET end = ?, extend_count = extend_count + 1 WHERE character = ?",
                {end, call.characterId});
    return Get(call);
}

ResponseGetSpecialMissionRewardDto Receive(Call& call) {
    const Row state = RunningOrRefuse(call);
    if (state.Time("end") <= call.now) {
        throw Refusal::ByRule("The special mission's time is up");
    }
    const int cleared = CountOf(ClearedOf(call, call.characterId, state));
    ResponseGetSpecialMissionRewardDto answer;
    for (const SpecialMissionRewardData* step : Steps(call)) {
        if (step->clearMissionCount > cleared || IsRewarded(call, call.characterId, step->rewardId)) {
            continue;
        }
        call.db.Run("INSERT INTO special_mission_rewards VALUES (?, ?)", {call.characterId, step->rewardId});
        for (const MailBundleDto& item : Contenders::BundleItems(call, step->rewardMailBundleId)) {
            Announce(call, RewardGranted{call.characterId, item});
            answer.receivedBundles.push_back({.itemId = item.itemId,
                                              .itemCount = NarrowedCount(item.itemCount),
                                              .mailType = item.mailType});
        }
    }
    if (answer.receivedBundles.empty()) {
        throw Refusal::ByRule("No special mission reward waits");
    }
    return answer;
}

bool IsRedGems(int itemId, int64_t amount) {
    return itemId == GameVariables::GemItemId && amount > 0;
}

/// The least that the game asks in red gems for the ad-free pass, in any of its offers.
int64_t LeastAdPassPrice(Context& context) {
    int64_t least = 0;
    for (const AdRemovePackageData& offer : context.Shared().adRemovePackageData) {
        if (offer.priceId == GameVariables::GemItemId && (least == 0 || offer.priceAmount < least)) {
            least = offer.priceAmount;
        }
    }
    return least;
}

/// The game tags a spend with what it bought and the amount: "SEASON_PASS_AdPass_4900".
bool NamesAdPass(const CurrencySpent& spent) {
    return spent.tag == Format("{0}_{1}", AD_PASS_SPEND_TAG, spent.amount);
}

bool IsAdPassBought(Context& context, const CurrencySpent& spent) {
    const int64_t price = LeastAdPassPrice(context);
    return NamesAdPass(spent) && IsRedGems(spent.itemId, spent.amount) && price > 0 && spent.amount >= price;
}

/// Kept as the amount spent since the start, so that a spend given back clears the mission only when no
/// other spend still holds it.
void CountRedGems(Context& context, const CurrencySpent& spent) {
    if (IsAdPassBought(context, spent)) {
        context.db.Run("REPLACE INTO special_mission_ad_passes VALUES (?, ?)",
                       {spent.characterId, context.now});
    }
    if (IsRedGems(spent.itemId, spent.amount)) {
        context.db.Run("UPDATE special_missions SET red_gems_spent = red_gems_spent + ? WHERE character = ?",
                       {spent.amount, spent.characterId});
    }
}

/// Whether a step already paid asked for more cleared missions than there are.
bool PaidBeyond(Context& context, int characterId, int cleared) {
    return std::ranges::any_of(Steps(context), [&](const SpecialMissionRewardData* step) {
        return step->clearMissionCount > cleared && IsRewarded(context, characterId, step->rewardId);
    });
}

/// A spend given back leaves the count, and the ad pass that it bought, unless a reward step was paid on the
/// missions it cleared.
void TakeBackRedGems(Context& context, const CurrencyReturned& returned) {
    if (!IsRedGems(returned.itemId, returned.amount)) {
        return;
    }
    const std::optional<Row> before = StateRow(context, returned.characterId);
    const bool passReturned =
        context.db.Run("DELETE FROM special_mission_ad_passes WHERE character = ? AND spent_at = ?",
                       {returned.characterId, returned.spentAt}) > 0;
    if (!before) {
        return;
    }
    const bool counted = returned.spentAt >= before->Time("start") && before->Bool("red_gems_spent");
    if (counted) {
        context.db.Run(
            "UPDATE special_missions SET red_gems_spent = max(0, red_gems_spent - ?) WHERE character = ?",
            {returned.amount, returned.characterId});
    }
    if (!counted && !passReturned) {
        return;
    }
    const Row after = *StateRow(context, returned.characterId);
    if (PaidBeyond(context, returned.characterId, CountOf(ClearedOf(context, returned.characterId, after)))) {
        throw Refusal::ByRule("A special mission's reward was taken on that spend");
    }
}

const Listener<CurrencySpent> ON_SPEND{CountRedGems};
const Listener<CurrencyReturned> ON_RETURN{TakeBackRedGems};

const Route ROUTES[] = {
    {POST, "/special-mission/{character}/start", Access::OwnCharacter, Start},
    {GET, "/special-mission/{character}", Access::OwnCharacter, Get},
    {POST, "/special-mission/{character}/extend", Access::OwnCharacter, Extend},
    {POST, "/special-mission/{character}/receive/reward", Access::OwnCharacter, Receive},
};

}  // namespace
}  // namespace ember::backend
