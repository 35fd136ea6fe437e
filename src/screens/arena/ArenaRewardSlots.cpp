/*
 * Turns table rows into what the arena's screens show: reward slots, tier names and badges, grades
 * and server tags. Mail bundles and tiers are looked up by their position in the table, not by an
 * id, through one bounds-checked helper. A position off the table comes back as null, which the
 * reward filling turns into an empty result.
 */
#include "screens/arena/ArenaRewardSlots.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/graphics/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::ArenaRewardSlots {
namespace {

constexpr const char* TIER_SPRITE = "PublicAtlas/arena_tier_{0}";
constexpr const char* SERVER_FORMAT = "[S{0:D3}]";
constexpr int PLAIN_GRADE = 1;
constexpr int TOP_GRADE = 6;

// The pointer leads into the table itself, so it holds only as long as the table's rows stay in
// place.
template <class Rows>
auto* RowAt(const Rows& rows, int position) {
    return position >= 0 && static_cast<size_t>(position) < rows.size() ? &rows[position] : nullptr;
}

}  // namespace

std::vector<vantel::MailBundleDto> ShowMailBundle(const std::vector<Ref<UIItemSlot>>& slots,
                                                  int bundlePosition) {
    // Hiding comes before the lookup, so a position off the table leaves no earlier rewards on
    // show.
    for (const Ref<UIItemSlot>& slot : slots) {
        slot->GetNode().SetActive(false);
    }
    const vantel::MailBundleData* row = RowAt(SharedData().mailBundleData, bundlePosition);
    if (!row) {
        return {};
    }
    const std::vector<vantel::MailBundleDto>& items = MailbundleManager::GetMailBundle(row->id);
    const size_t wanted = row->isGroup ? items.size() : std::min<size_t>(1, items.size());
    // Rewards beyond the number of slots are left out, from the display and from the returned list
    // alike: a group of 5 over 3 slots gives 3.
    const size_t count = std::min(wanted, slots.size());
    for (size_t index = 0; index < count; ++index) {
        // The tap handler captures this copy, so it does not depend on the list or the loop.
        const vantel::MailBundleDto item = items[index];
        UIItemSlot& slot = *slots[index];
        slot.SetUI(item.itemId, Decimal(item.itemCount),
                   [item](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(item); });
        slot.GetNode().SetActive(true);
    }
    return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count)};
}

const vantel::ArenaTierData* TierAt(int position) {
    return RowAt(SharedData().arenaTierData, position);
}

std::string TierName(const vantel::ArenaTierData& tier) {
    return Localization::Dev(tier.lmk);
}

void ShowTierBadge(const vantel::ArenaTierData& tier, Image& badge) {
    badge.SetSprite(Sprites::Get(Format(TIER_SPRITE, tier.resIndex)));
}

// With 3 marked places, rankings 1, 2 and 3 give 5, 4 and 3, and ranking 4 gives 1. A ranking of 0
// or less also gets 1. More than 5 marked places would take the grade below 1.
int PlaceGrade(int ranking, int markedPlaces) {
    return ranking >= 1 && ranking <= markedPlaces ? TOP_GRADE - ranking : PLAIN_GRADE;
}

// Server 7 reads "[S007]" and server 1234 reads "[S1234]".
std::string ServerTag(int server) {
    return Format(SERVER_FORMAT, server);
}

}  // namespace ember::ArenaRewardSlots
