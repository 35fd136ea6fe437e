/*
 * Joins the pass tables with what the server says of the player's passes. Init builds one cache
 * per table row and then loads the answer, which splits in two: periods go into caches by pass
 * type, purchase counts into the row caches and the user's store. Three maps hold this state for
 * the whole program, and the getters hand out the shared caches themselves. The rows must be
 * filled before an answer is applied, or its counts find no pass to land on. A pass that arrives
 * by mail enters through MailModels and starts a refresh that nobody awaits.
 */
#include "player/models/battle_pass/BattlePass.h"

#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/ports/MailModels.h"
#include "player/rules/store/StoreRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/battle_field/BattleFieldCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player::BattlePass {
namespace {

/// What a purchase answers when no pass is sold as that product.
constexpr int UNSOLD_CODE = 1;

Resettable<OrderedMap<int, std::shared_ptr<BattlePassEffectCache>>> _battlePassEffectCacheMap;
Resettable<OrderedMap<int, std::shared_ptr<BattlePassCache>>> _battlePassIdMap;
Resettable<OrderedMap<vantel::BattlePassType, std::shared_ptr<BattlePassServerCache>>> _battlePassTypeMap;

BattleFieldCalls& Calls() {
    return QXVantelManager::Instance().Of<BattleFieldCalls>();
}

void FillRows() {
    // Each map is filled only while it is empty, so a repeated Init keeps the caches and the
    // counts in them.
    if (_battlePassIdMap->empty()) {
        for (const vantel::BattlePassData& row : SharedData().battlePassData) {
            _battlePassIdMap->TryAdd(row.id, std::make_shared<BattlePassCache>(row));
        }
    }
    if (_battlePassEffectCacheMap->empty()) {
        for (const vantel::BattlePassEffectData& row : SharedData().battlePassEffectData) {
            _battlePassEffectCacheMap->TryAdd(row.id, std::make_shared<BattlePassEffectCache>(row));
        }
    }
}

void ApplyPasses(const std::vector<vantel::BattlePassProductDto>& passes) {
    for (const vantel::BattlePassProductDto& pass : passes) {
        const auto type = static_cast<vantel::BattlePassType>(pass.passType);
        // A type already known keeps its cache and takes the new record, so of two records for one
        // type the later holds. A type that the answer leaves out keeps its earlier period.
        if (std::shared_ptr<BattlePassServerCache>* cache = _battlePassTypeMap->Find(type)) {
            (*cache)->RegistrationData(pass);
        } else {
            _battlePassTypeMap->TryAdd(type, std::make_shared<BattlePassServerCache>(pass));
        }
    }
}

void ApplyPurchases(const std::vector<vantel::PurchasedProductsUnitDto>& purchases) {
    for (const auto& [id, pass] : *_battlePassIdMap) {
        const auto bought =
            std::ranges::find(purchases, pass->ProductId(), &vantel::PurchasedProductsUnitDto::productId);
        if (bought != purchases.end()) {
            pass->PurchaseCount = bought->purchaseCount;
        }
    }
    // The store hears of each purchased product, also of those that no pass is sold as.
    for (const vantel::PurchasedProductsUnitDto& purchase : purchases) {
        UserInfoManager::Instance().Store().SetStoreItemCount(purchase.productId, purchase.purchaseCount);
    }
}

/// The pass is in the player's hands already: a status or a list that cannot be read now only leaves the
/// screens showing what they knew.
Task<> RefreshAfterMail() {
    // RefreshBattleFieldUI drops this task, so no caller could catch an error: each step catches
    // its own, and a failed status read does not stop the second step.
    try {
        co_await BattleField::AsyncGetBattleFieldStatus();
    } catch (const Error&) {
        // The panel keeps the status it had.
    }
    // With a listener the signal is all that happens; the reload and the season pass notice below
    // are for when nobody listens.
    if (OnChange->HasSubscribers()) {
        OnChange->Emit();
        co_return;
    }
    try {
        // Only a thrown error skips the season pass notice. A refused reload returns false and
        // still leads to it.
        co_await Init();
    } catch (const Error&) {
        co_return;
    }
    SeasonPass::OnChangeSeasonPass();
}

}  // namespace

std::string BattlePassCache::Name() const {
    return Localization::Dev(_data.nameLmk);
}

std::string BattlePassEffectCache::Description() const {
    return Localization::Dev(_data.lmk);
}

DateTime BattlePassServerCache::EndTiime() const {
    return _passData ? GameExtensions::KstOfUtcTextOrNow(_passData->endTime)
                     : TimeManager::ServerTimeKstNow();
}

bool BattlePassServerCache::IsActive() const {
    // The comparison is strict: a period that ends at this very moment is over.
    return EndTiime() > TimeManager::ServerTimeKstNow();
}

Task<bool> Init() {
    FillRows();
    co_return co_await ReloadServerData();
}

Task<bool> ReloadServerData() {
    const vantel::ResponseGetBattlePass answer = co_await vantel::RefusedWhenUnanswered(AsyncGetBattlePass());
    // A refused answer carries no passes: what was known stays.
    if (!answer.IsSuccess()) {
        co_return false;
    }
    ApplyPasses(answer.passes);
    ApplyPurchases(answer.purchases);
    co_return true;
}

Task<vantel::ResponseGetBattlePass> AsyncGetBattlePass() {
    return Calls().AsyncGetBattlePass();
}

// A purchase leaves the counts held here as they are; they change with the next ReloadServerData.
Task<vantel::ResponseBase> AsyncPurchaseBattlePass(int64_t storeId) {
    const std::optional<int> passId = GetBattlePassId(storeId);
    if (!passId) {
        vantel::ResponseBase refused;
        refused.successCode = UNSOLD_CODE;
        co_return refused;
    }
    co_return co_await Calls().AsyncPurchaseBattlePass(*passId);
}

std::optional<int> GetBattlePassId(int64_t storeId) {
    const vantel::BattlePassData* row =
        SharedData().battlePassData.Find(&vantel::BattlePassData::productId, storeId);
    return row ? std::optional<int>(row->id) : std::nullopt;
}

bool CheckedPassItem(int64_t itemId) {
    return SharedData().battlePassData.Find(&vantel::BattlePassData::currencyKey, itemId) != nullptr;
}

void RefreshBattleFieldUI() {
    RefreshAfterMail();
}

BattlePassCache& GetBattlePassCache(int id) {
    return *_battlePassIdMap->At(id);
}

BattlePassEffectCache& GetBattlePassEffectCache(int id) {
    return *_battlePassEffectCacheMap->At(id);
}

// The list is a new one but its caches are the shared ones, so later counts show in it. It is
// empty before the first Init.
std::vector<std::shared_ptr<BattlePassCache>> BattlePasses() {
    std::vector<std::shared_ptr<BattlePassCache>> passes;
    for (const auto& [id, pass] : *_battlePassIdMap) {
        passes.push_back(pass);
    }
    return passes;
}

std::optional<DateTime> GetBattlePassEndTime(vantel::BattlePassType type) {
    const std::shared_ptr<BattlePassServerCache>* cache = _battlePassTypeMap->Find(type);
    // Caches in this map are made from a received record, so a type without one gives nothing here
    // rather than the current time.
    return cache ? std::optional<DateTime>((*cache)->EndTiime()) : std::nullopt;
}

}  // namespace ember::Player::BattlePass

namespace ember {

bool MailModels::CheckedPassItem(int64_t itemId) {
    return Player::BattlePass::CheckedPassItem(itemId);
}

void MailModels::RefreshBattleFieldUI() {
    Player::BattlePass::RefreshBattleFieldUI();
}

}  // namespace ember
