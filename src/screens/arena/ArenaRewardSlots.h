#pragma once

#include <string>
#include <vector>

#include "engine/async/Ref.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {
class Image;
class UIItemSlot;
}  // namespace ember

namespace ember::vantel {
struct ArenaTierData;
}  // namespace ember::vantel

// What the arena's screens share in showing tiers and rewards.

namespace ember::ArenaRewardSlots {

/// Hides every slot, then shows the rewards of the mail bundle row at that position: the first alone for a
/// single bundle, each in turn for a group. Gives back what it showed; nothing for a position off the table.
std::vector<vantel::MailBundleDto> ShowMailBundle(const std::vector<Ref<UIItemSlot>>& slots,
                                                  int bundlePosition);

/// The tier row at that position of the tier table, or none off the table.
const vantel::ArenaTierData* TierAt(int position);

std::string TierName(const vantel::ArenaTierData& tier);

/// The grade colour of a ranking row: first place takes grade 5 and each place below one less, down to the
/// last of `markedPlaces`; the rest grade 1.
int PlaceGrade(int ranking, int markedPlaces);

/// A ranking row's server: "[S" and the id in three digits or more, "]".
std::string ServerTag(int server);
void ShowTierBadge(const vantel::ArenaTierData& tier, Image& badge);

}  // namespace ember::ArenaRewardSlots
