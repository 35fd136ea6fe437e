#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"
#include "tables/shared/BattlePassRows.h"

namespace ember::Player::BattlePass {

/// One battle pass for sale, with how often the player has bought it in the current period.
class BattlePassCache {
public:
    explicit BattlePassCache(vantel::BattlePassData data) : _data(std::move(data)) {}

    int Id() const { return _data.id; }
    std::string Name() const;
    const vantel::BattlePassData& Data() const { return _data; }
    const std::vector<int>& PassEffectIds() const { return _data.passEffectIds; }
    vantel::BattlePassType PassType() const { return _data.passType; }
    int ProductId() const { return _data.productId; }
    int MailBundleId() const { return _data.mailBundleId; }
    int CostKey() const { return _data.costKey; }
    int CostValue() const { return _data.costValue; }
    int MaxPurchaseCount() const { return _data.maxPurchaseCount; }
    vantel::ResetType PurchaseResetType() const { return _data.purchaseResetType; }
    void RegistrationData(vantel::PurchasedProductsUnitDto purchasedData) { _purchasedData = purchasedData; }

    int PurchaseCount = 0;

private:
    vantel::BattlePassData _data;
    std::optional<vantel::PurchasedProductsUnitDto> _purchasedData;
};

/// What a battle pass does: more entries, more seconds or more score on the battle field.
class BattlePassEffectCache {
public:
    explicit BattlePassEffectCache(vantel::BattlePassEffectData data) : _data(std::move(data)) {}

    int Id() const { return _data.id; }
    vantel::BattlePassEffectType PassEffectKey() const { return _data.battlePassEffectType; }
    float PassEffectValue() const { return _data.passEffectValue; }
    std::string Description() const;
    std::string ShortDescription() const { return Description(); }

private:
    vantel::BattlePassEffectData _data;
};

/// The server's current period of a kind of pass.
class BattlePassServerCache {
public:
    explicit BattlePassServerCache(std::optional<vantel::BattlePassProductDto> passData)
        : _passData(std::move(passData)) {}

    int PassType() const { return _passData ? _passData->passType : 0; }
    /// In Korean time; now while there is no record.
    DateTime EndTiime() const;
    bool IsActive() const;
    void RegistrationData(vantel::BattlePassProductDto passData) { _passData = std::move(passData); }

private:
    std::optional<vantel::BattlePassProductDto> _passData;
};

/// Raised when a pass has come by mail, while the battle field's map listens.
inline Resettable<Signal<>> OnChange;

/// Fills the passes from the tables, the first time, and loads their server records; false when the server
/// refused them, which leaves the records known before.
Task<bool> Init();
Task<bool> ReloadServerData();
Task<vantel::ResponseGetBattlePass> AsyncGetBattlePass();
/// Buys the pass that the store product sells; a product that sells none is refused without a call.
Task<vantel::ResponseBase> AsyncPurchaseBattlePass(int64_t storeId);
/// The pass that the store product sells, or none.
std::optional<int> GetBattlePassId(int64_t storeId);
bool CheckedPassItem(int64_t itemId);
/// After a pass arrived by mail: the battle field's status again, and the screens that show passes.
void RefreshBattleFieldUI();
/// Throws for an id that the tables lack.
BattlePassCache& GetBattlePassCache(int id);
BattlePassEffectCache& GetBattlePassEffectCache(int id);
/// The passes in table order.
std::vector<std::shared_ptr<BattlePassCache>> BattlePasses();
/// `EndTiime` of the pass of that type, in Korean time; nothing while the server has sent no period of it.
std::optional<DateTime> GetBattlePassEndTime(vantel::BattlePassType type);

}  // namespace ember::Player::BattlePass
