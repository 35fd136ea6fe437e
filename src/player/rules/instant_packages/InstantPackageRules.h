#pragma once

#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "player/records/ShopRecords.h"
#include "player/rules/Rules.h"

namespace ember {

namespace vantel {
enum class InstantPackageType;
struct InstantPackageData;
}  // namespace vantel

/// The packages that are offered for a while once the player reaches a goal. Each new offer's price step
/// follows how the one before it went: up after a purchase or while it still runs, down when it ran out
/// unbought. Offers are never removed; the sold and the ended ones only leave the active list.
class InstantPackageRules : public Rules {
public:
    using Rules::Rules;

    void OnRecordsReplaced() override { cachedList.reset(); }

    OrderedMap<int, UserInstantPackageData>& UserInstantPackageDataDic() const;

    /// The offers in the order they were made. Absent until it is built.
    std::optional<std::vector<UserInstantPackageData>> CachedInstantPackageDataList() const;

    /// Builds the list of offers from the saved ones, oldest first.
    void InitList();

    /// `InitList`, then the offer icon.
    void InitInstantPackage();

    std::optional<UserInstantPackageData> GetLastPackageData() const;
    void AddInstantPackageData(vantel::InstantPackageType type, int64_t value, bool needSave);
    void PurchaseInstantPackageData(int id, bool needSave);

    /// Absent, not empty, when the list was never built.
    std::optional<std::vector<UserInstantPackageData>> GetActivePackageDataList() const;

private:
    /// One offer of the list. It is the saved one of its id, unless that id was offered before; then the
    /// later offer lives only in the list.
    struct CachedOffer {
        int id = 0;
        std::optional<UserInstantPackageData> detached;
    };

    static const vantel::InstantPackageData* FindPackageForGoal(vantel::InstantPackageType type,
                                                                int64_t value);
    const UserInstantPackageData& OfferOf(const CachedOffer& offer) const;
    int NextPriceStep(const vantel::InstantPackageData& package) const;

    std::optional<std::vector<CachedOffer>> cachedList;
};

}  // namespace ember
