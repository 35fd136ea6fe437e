/*
 * Joins the recipe rows of the shared tables with the counts and level the server sends, and
 * carries a craft from the chosen orbs to the granted items. Init builds the categories and
 * recipes at login, and AsyncGetMyAlchemy rebuilds the recipes from each successful read. A craft
 * first grants and shows its items, then reloads the state, then signals the screens. All state is
 * static and shared by the screens, which follow it through OnChange and OnChangeSlot.
 */
#include "player/models/alchemy/Alchemy.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/ports/ResultScreens.h"
#include "player/rules/mail/MailRules.h"
#include "player/services/PlayerServices.h"
#include "session/QXVantelManager.h"
#include "session/alchemy/AlchemyCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

namespace ember::Player {

namespace {

constexpr TextId RESULT_TITLE_TEXT{15858};
constexpr TextId RESULT_TEXT{15859};
constexpr TextId GREAT_SUCCESS_TEXT{16023};
/// Some crafted items could not be added to the player's.
constexpr TextId UNRECEIVED_TEXT{943001};
constexpr float RESULT_DELAY_SECONDS = 0.1F;
// SetUpgradeSlot ignores any negative index, so with this value an orb cannot be placed.
constexpr int NO_SLOT = -1;

AlchemyCalls& Calls() {
    return QXVantelManager::Instance().Of<AlchemyCalls>();
}

}  // namespace

void AlchemyCache::SetCurrQuantity(int quantity) {
    if (_serverData) {
        _serverData->currQuantity = quantity;
    }
}

std::string AlchemyBigCategoryCache::Name() const {
    return Localization::Dev(_data->nameLmk);
}

std::string AlchemyMiddleCategoryCache::Name() const {
    return Localization::Dev(_data->nameLmk);
}

void Alchemy::Init(const vantel::ResponseGetMyAlchemy& res) {
    // A second login in the same run builds the same categories as the first.
    BigCategoryCaches->clear();
    MiddleCategoryCaches->clear();
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    // The caches keep pointers to the table rows, so the shared tables must outlive them.
    for (const vantel::AlchemyBigCategoryData& row : shared.alchemyBigCategoryData) {
        BigCategoryCaches->push_back(std::make_shared<AlchemyBigCategoryCache>(row));
    }
    for (const vantel::AlchemyMiddleCategoryData& row : shared.alchemyMiddleCategoryData) {
        MiddleCategoryCaches->push_back(std::make_shared<AlchemyMiddleCategoryCache>(row));
    }
    *Level = res.level;
    *Exp = res.exp;
    UpdateAlchemyrbList(res.alchemyData);
}

// The table decides which recipes exist. With rows 1, 2 and 3 and a server record for 2 alone,
// three caches result, 1 and 3 with a fresh record that has just the id set. A server record
// without a row is dropped. The cache objects are replaced each time, so one held from before no
// longer follows the server's counts.
void Alchemy::UpdateAlchemyrbList(const std::vector<vantel::ServerDataAlchemy>& alchemys) {
    AlchemyCaches->clear();
    AlchemyByIdMap->Clear();
    for (const vantel::AlchemyData& row : SharedData().alchemyData) {
        const auto found = std::ranges::find(alchemys, row.id, &vantel::ServerDataAlchemy::id);
        auto record = std::make_shared<vantel::ServerDataAlchemy>(
            found != alchemys.end() ? *found : vantel::ServerDataAlchemy{.id = row.id});
        auto cache = std::make_shared<AlchemyCache>(row, std::move(record));
        // The list and the map share one object, so a count set through either shows in both.
        AlchemyCaches->push_back(cache);
        AlchemyByIdMap->Set(row.id, cache);
    }
}

std::shared_ptr<AlchemyCache> Alchemy::GetAlchemyCache(int id) {
    const std::shared_ptr<AlchemyCache>* cache = AlchemyByIdMap->Find(id);
    return cache ? *cache : nullptr;
}

std::shared_ptr<OrbCache> Alchemy::GetUpgradeSlot(int index) {
    // The list reaches only as far as the highest slot filled so far, so an index past its end
    // means an empty slot.
    if (index < 0 || static_cast<size_t>(index) >= SelectedOrb->size()) {
        return nullptr;
    }
    return (*SelectedOrb)[static_cast<size_t>(index)];
}

void Alchemy::SetUpgradeSlot(const std::shared_ptr<OrbCache>& cache, int) {
    const int slot = *CurrentUpgradeSlotIndex;
    if (slot < 0) {
        return;
    }
    // Grows the list with null slots up to the chosen one: slot 2 in an empty list gives null,
    // null and the orb.
    if (SelectedOrb->size() < static_cast<size_t>(slot) + 1) {
        SelectedOrb->resize(static_cast<size_t>(slot) + 1);
    }
    (*SelectedOrb)[static_cast<size_t>(slot)] = cache;
    OnChangeSlot->Emit();
}

void Alchemy::TryRemoveUpgradeSlot(const std::shared_ptr<OrbCache>& cache) {
    // The slot is set to null, not erased, so the other orbs keep their slot numbers. The match is
    // on the cache object itself, while ContainsOrbCache compares the orb's key.
    std::ranges::replace(*SelectedOrb, cache, std::shared_ptr<OrbCache>{});
    OnChangeSlot->Emit();
}

bool Alchemy::ContainsOrbCache(const OrbCache& cache) {
    return std::ranges::any_of(*SelectedOrb, [&](const std::shared_ptr<OrbCache>& placed) {
        // Compared by key, so another cache object of the same orb counts as placed.
        return placed && placed->OrbPkId() == cache.OrbPkId();
    });
}

void Alchemy::RemoveSelectedOrbInLocal() {
    // Walks a copy, so a change to the slots during LocalRemove cannot upset the loop.
    const OrbList placed = *SelectedOrb;
    for (const std::shared_ptr<OrbCache>& orb : placed) {
        if (orb) {
            orb->LocalRemove();
        }
    }
    SelectedOrb->clear();
}

Task<std::optional<vantel::ResponseGetMyAlchemy>> Alchemy::AsyncGetMyAlchemy() {
    std::optional<vantel::ResponseGetMyAlchemy> res = co_await Calls().AsyncGetMyAlchemy();
    // With no answer or a refusal, the level, experience and recipes stay as last read.
    if (res && res->IsSuccess()) {
        *Level = res->level;
        *Exp = res->exp;
        UpdateAlchemyrbList(res->alchemyData);
    }
    co_return res;
}

// Expects a craft that succeeded. An item that cannot be received is logged and left out of the
// results, and the rest go on: of three normal bundles with one refused, two are shown, along with
// a single notice.
void Alchemy::GrantCrafted(const vantel::ResponseAlchemyCraft& craft) {
    std::vector<DropItemData> shown;
    bool refused = false;
    UserInfoManager* user = UserInfoManager::Find();
    for (const vantel::MailBundleDto& bundle : craft.craftedBundles) {
        const auto kind = static_cast<MailType>(bundle.mailType);
        if (kind == MailType::Normal) {
            if (!user || !user->Mail().ReceiveMailItem(bundle)) {
                refused = true;
                DebugWrapper::LogWarningFormat("A crafted item {0} x{1} could not be received", bundle.itemId,
                                               bundle.itemCount);
                continue;
            }
        }
        // The server granted the other kinds, which the grid reads back from it.
        shown.push_back(GameExtensions::ToDropItem(bundle));
    }
    if (refused && user) {
        user->Services().ShowNotice(UNRECEIVED_TEXT);
    }
    ResultScreens::ShowBulkUpgradeResult(shown, RESULT_TITLE_TEXT,
                                         craft.greatSuccessCount >= 1 ? GREAT_SUCCESS_TEXT : RESULT_TEXT,
                                         RESULT_DELAY_SECONDS);
    *CurrentUpgradeSlotIndex = NO_SLOT;
    // Empties the slots along with the chosen index, since the orbs in them went into this craft.
    // A slot must be chosen again before the next orb can be placed.
    SelectedOrb->clear();
}

Task<vantel::ResponseAlchemyCraft> Alchemy::AsyncAlchemyCraft(int alchemyId, int quantity,
                                                              std::vector<int> orbPkIds,
                                                              std::vector<int> carriageIds) {
    // The id lists are taken by value because the coroutine can outlive the caller's own lists.
    vantel::ResponseAlchemyCraft res =
        co_await Calls().AsyncAlchemyCraft(alchemyId, quantity, std::move(orbPkIds), std::move(carriageIds));
    // What the server crafted is the player's before the reload, which may fail.
    if (res.IsSuccess()) {
        GrantCrafted(res);
    }
    // The reload's answer is not passed on: the caller gets the craft's response, whether or not
    // this read succeeds.
    co_await AsyncGetMyAlchemy();
    // Screens redraw once the level, experience and counts left are those the craft reached.
    if (res.IsSuccess()) {
        OnChange->Emit();
    }
    co_return res;
}

}  // namespace ember::Player
