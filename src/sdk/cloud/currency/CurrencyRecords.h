#pragma once

#include <cstdint>
#include <string>

#include "sdk/cloud/account/AccountRecords.h"
#include "sdk/web/ResponseRecords.h"

namespace ember::vantel {

/// Where a gain of a currency that the server counts comes from when the game grants it itself. The server
/// reads the amount from the same row, so the game names only the row.
enum class CurrencyGrantSource {
    /// The next step of an attendance group's ladder, once a Korean day; the id is the group.
    Attendance = 0,
    /// A training mission's rewards, once each; the id is the mission.
    TrainingMission = 1,
    /// A store product sold for money, which the store has paid; the id is the store row and the grant's id
    /// the purchase that the server opened for it.
    StorePurchase = 2,
    /// A time attack mission's rewards, once each; the id is the mission.
    TimeAttackMission = 3,
    /// A quest of the new-user guide, once each; the id is the quest.
    NewUserGuideQuest = 4,
    /// The new-user guide's reward for clearing all its quests, once; the id is none.
    NewUserGuideAllClear = 5,
    /// One sweep of a final tower floor that the server believes cleared, within the day's tickets; the id is
    /// the floor's number.
    FinalTowerSweep = 6,
    /// A starter package sold for money, which the store has paid; the id is the package and the grant's id
    /// the purchase that the server opened for it. Its rewards are mailed.
    StarterPackagePurchase = 7,
    /// A beast demon event package sold for money, which the store has paid; the id is the package and the
    /// grant's id the purchase that the server opened for it. Its rewards are mailed.
    BeastDemonEventPackagePurchase = 8,
    /// A VIP level sold for money, which the store has paid; the id is the level and the grant's id the
    /// purchase that the server opened for it. Its first-purchase rewards are mailed.
    VipPurchase = 9,
};

/// A spend as the game sends it, kept until an answer is read: one whose answer was lost is given back at
/// the next start, by its id, as the game cannot tell whether its goods came.
struct PendingSpend {
    std::string spendId;
    int characterId = 0;
    int64_t key = 0;
    int amount = 0;
    int instantPackageDataId = -1;
    bool isInstantConsume = false;
    std::string tag;

    void Describe(Fields& f);
};

/// A gain as the game reports it, kept until an answer is read and sent again at the next start. The id
/// makes the server count it once however often it comes.
struct PendingGrant {
    std::string grantId;
    int characterId = 0;
    CurrencyGrantSource source = CurrencyGrantSource::Attendance;
    int64_t id = 0;

    void Describe(Fields& f);
};

/// A purchase for money that the game opens at the server before the store takes it: the store's transaction
/// carries the id, and the product's grant is paid once against it.
struct ResponseOpenStorePurchase : ResponseBase {
    std::string purchaseId;

    void Describe(Fields& f);
};

/// The balances that the server counts, after a grant or a spend given back.
struct ResponseCurrencyGrant : ResponseBase {
    ServerDataCurrency currency;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
