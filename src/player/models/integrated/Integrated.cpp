/*
 * Loads the whole account state at login and hands each part to its feature model. The answer is
 * checked before anything is applied, then `UpdateData` runs through without a suspension point,
 * so no awaiting code sees it half done between two models.
 */
#include "player/models/integrated/Integrated.h"

#include "player/UserInfoManager.h"
#include "player/models/currency/ServerBalances.h"
#include "player/ports/LoginModels.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/PendingCurrencyCalls.h"
#include "sdk/cloud/Reply.h"
#include "sdk/cloud/integrated/IntegratedRecords.h"
#include "session/QXVantelManager.h"
#include "session/integrated/IntegratedCalls.h"

namespace ember::Player {
namespace {

using namespace LoginModels;

void GiveServerData(const vantel::ServerDataWrapper& character) {
    QXVantelManager::Instance().SetServerData(character);

    TakeServerBalances(character.currency);
    // An empty nickname leaves the current user name as it is.
    if (!character.nickname.empty()) {
        UserInfoManager::Instance().Account().SetUserName(character.nickname);
    }
}

}  // namespace

// Each step waits for the one before it. A refused load throws out of the first, so neither the
// pending currency calls nor the fishing status are touched.
Task<> Integrated::Init() {
    co_await AsyncGetIntegrated();
    co_await PendingCurrencyCalls::Settle();
    co_await UpdateFishingData();
}

Task<vantel::ResponseGetIntegrated> Integrated::AsyncGetIntegrated() {
    vantel::ResponseGetIntegrated res =
        co_await QXVantelManager::Instance().Of<IntegratedCalls>().AsyncGetIntegrated();
    if (!res.IsSuccess()) {
        throw vantel::RefusalError(
            {.code = res.successCode, .systemMessage = "The server refused the load at login"});
    }
    UpdateData(res);
    co_return res;
}

void Integrated::UpdateData(const vantel::ResponseGetIntegrated& res) {
    // Comes before the models, so the server data and balances are in place when they start.
    GiveServerData(res.character);
    InitHotTime(res.blessingEvent);
    InitBagExpansion(res.bag);
    InitBattleField(res.battlefield);
    InitSoul(res.demonDeal, res.soul);
    InitShockTroop(res.shockTroop);
    InitArena(res.arena);
    InitWing(res.demonWing, res.wing);
    InitEgo(res.demonEgo, res.ego);
    InitCarriage(res.carriage);
    InitBeastDemon(res.beastDemonRes, res.beastDemonCollectionRes);
    // Must stay ahead of `InitHiddenTemple`, which expects the orbs to be loaded.
    InitOrb(res.orb);
    InitWorldBattleField(res.worldBattlefield);
    InitHiddenTemple(res.hiddenTemple);
    InitAlchemy(res.alchemy);
    InitSeasonPass(res.seasonPass);
    InitPreset(res.presetDemon, res.presetTransport, res.preset, res.presetContent);
    InitSpecialAppearance(res.specialAppearance);
    InitDemonTown(res.demonTown);
    InitMine(res.demonTownMining);
    InitLaboratory(res.demonTownlaboratory);
    InitMissionPass(res.missionPass);
    InitMagicLab(res.demoTownGolem);
    InitServerArena(res.serverArena);
    CacheLuckyPig(res.luckyPig);
    // Both consume events go through one function, and the type tells them apart; swapping the two
    // answers would still compile if their records share a type.
    InitConsumeEvent(ConsumeEventType::SevenDayConsumeEvent, res.accumulateConsumeEvent);
    InitConsumeEvent(ConsumeEventType::AmountEvent, res.accumulateAmountEvent);
    InitBeastDemonEvent(res.beastDemonEvent);
}

}  // namespace ember::Player
