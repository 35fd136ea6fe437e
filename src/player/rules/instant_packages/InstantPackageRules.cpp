/*
 * Keeps a time-ordered list of package offers beside the saved records and derives each new
 * offer's price step from the last entry of that list. The saved map holds one offer per id, so a
 * repeated id lives as a full copy in its list entry, while other entries hold just the id and
 * read through to the map. Reaching a goal adds an offer, a purchase raises the count on the saved
 * one, and the active list is filtered from copies. Replacing the records drops the list, and with
 * it the detached copies.
 */
#include "player/rules/instant_packages/InstantPackageRules.h"

#include <algorithm>

#include "core/time/KoreanTime.h"
#include "player/PlayerState.h"
#include "player/ports/FeatureModels.h"
#include "player/records/PlayerRecords.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"

namespace ember {

InstantPackageRules& PlayerState::InstantPackages() {
    return Rule<InstantPackageRules>();
}

OrderedMap<int, UserInstantPackageData>& InstantPackageRules::UserInstantPackageDataDic() const {
    return records.instantPackageData.dataMap;
}

// The reference points into the list entry or the saved map, so it must not outlive a change to
// either; the callers that keep an offer copy it.
const UserInstantPackageData& InstantPackageRules::OfferOf(const CachedOffer& offer) const {
    return offer.detached ? *offer.detached : records.instantPackageData.dataMap.At(offer.id);
}

std::optional<std::vector<UserInstantPackageData>> InstantPackageRules::CachedInstantPackageDataList() const {
    if (!cachedList) {
        return std::nullopt;
    }
    std::vector<UserInstantPackageData> offers;
    for (const CachedOffer& offer : *cachedList) {
        offers.push_back(OfferOf(offer));
    }
    return offers;
}

void InstantPackageRules::InitList() {
    if (!cachedList) {
        cachedList.emplace();
    }
    for (const int id : records.instantPackageData.dataMap.Keys()) {
        cachedList->push_back({.id = id});
    }
    // Offers with equal creation times keep the order in which they were appended.
    std::ranges::stable_sort(*cachedList, [&](const CachedOffer& a, const CachedOffer& b) {
        return OfferOf(a).GetCreateTime() < OfferOf(b).GetCreateTime();
    });
}

void InstantPackageRules::InitInstantPackage() {
    InitList();
    FeatureModels::CheckInstantPackageIcon();
}

std::optional<UserInstantPackageData> InstantPackageRules::GetLastPackageData() const {
    if (!cachedList || cachedList->empty()) {
        return std::nullopt;
    }
    return OfferOf(cachedList->back());
}

// The goal must match exactly: with a goal value of 50, a value of 51 finds nothing. The first
// matching row wins.
const vantel::InstantPackageData* InstantPackageRules::FindPackageForGoal(vantel::InstantPackageType type,
                                                                          int64_t value) {
    for (const vantel::InstantPackageData& package : SharedData().instantPackageData) {
        if (package.packageType == type && package.goalValue == value) {
            return &package;
        }
    }
    return nullptr;
}

// With three store items the step stays within 0 to 3. From a saved step of 2, an offer that
// expired unbought leads to 1, and one that was bought or still runs leads to 3. From 0 the way
// down stays at 0. The first offer of all starts at 0.
int InstantPackageRules::NextPriceStep(const vantel::InstantPackageData& package) const {
    const auto last = GetLastPackageData();
    if (!last) {
        return 0;
    }

    const bool endedUnbought = last->PurchaseCount < 1 && last->IsExpired(services.ServerTimeKstNow());
    // The saved step is outside input: stepping it in its own width would wrap at the ends of its range.
    const int64_t saved = last->PackageIndex;
    const int64_t step = endedUnbought ? saved - 1 : saved + 1;
    // The last step may lie one past the store items: the screens then show the last of them.
    return static_cast<int>(std::clamp<int64_t>(step, 0, static_cast<int64_t>(package.storeItemIds.size())));
}

void InstantPackageRules::AddInstantPackageData(vantel::InstantPackageType type, int64_t value,
                                                bool needSave) {
    const vantel::InstantPackageData* package = FindPackageForGoal(type, value);
    if (!package) {
        return;
    }
    // The list has to exist before the new offer enters the saved map. Built afterwards, it would
    // already contain that offer, which would then count as its own predecessor and be appended a
    // second time.
    if (!cachedList) {
        InitList();
    }

    const UserInstantPackageData offer{
        .ID = package->id,
        .PackageIndex = NextPriceStep(*package),
        .PurchaseCount = 0,
        .CreateTimeIsoString = GameExtensions::ToIsoString(services.ServerTimeKstNow()),
    };
    // When the id is already saved, the map keeps the earlier offer and the list entry carries the
    // new one.
    const bool isNew = records.instantPackageData.dataMap.TryAdd(offer.ID, offer);
    cachedList->push_back({.id = offer.ID, .detached = isNew ? std::nullopt : std::optional(offer)});
    if (needSave) {
        services.Save(LocalSaveDataType::INSTANT_PACKAGE);
    }
}

void InstantPackageRules::PurchaseInstantPackageData(int id, bool needSave) {
    if (UserInstantPackageData* offer = records.instantPackageData.dataMap.Find(id)) {
        offer->PurchaseCount += 1;
    }
    if (needSave) {
        services.Save(LocalSaveDataType::INSTANT_PACKAGE);
    }
}

std::optional<std::vector<UserInstantPackageData>> InstantPackageRules::GetActivePackageDataList() const {
    auto offers = CachedInstantPackageDataList();
    if (!offers) {
        return std::nullopt;
    }

    const DateTime now = services.ServerTimeKstNow();
    // One reading of the clock judges all offers alike. Only the copies are erased, so the cached
    // list keeps its last offer for the next price step. A built list with nothing active gives an
    // empty result.
    std::erase_if(*offers, [&](const UserInstantPackageData& offer) {
        return offer.IsSoldOut() || offer.IsExpired(now);
    });
    std::ranges::stable_sort(*offers, {}, &UserInstantPackageData::GetCreateTime);
    return offers;
}

}  // namespace ember
