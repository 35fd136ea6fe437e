#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Ref.h"

namespace ember {

class ViewPresetObjectSlot;

/// Which settings a preset screen lists.
enum class PresetType {
    DemonPower = 3,
    Transport = 4,
};

/// The member that a card of a row shows; a transport card's kind is its place plus `TRANSPORT_KIND_OFFSET`.
enum class PresetSettingType {
    Soul = 0,
    Wing = 1,
    Ego = 2,
    Carriage = 3,
    BeastDemon = 4,
};

inline constexpr int TRANSPORT_KIND_OFFSET = 3;

/// What differs between the screens that show a row: whether its cards take taps, which one wears the equip
/// mark, and what a tap on a member's card does. The locked third transport card never answers.
struct PresetRowLook {
    bool enableDetail = false;
    std::optional<PresetSettingType> equipped;
    std::function<void(PresetSettingType)> onDetail;
};

/// Soul, wing and ego; -1 is an empty member, shown by its plus mark.
void FillDemonRow(const std::vector<Ref<ViewPresetObjectSlot>>& slots, int soulId, int wingId, int egoId,
                  const PresetRowLook& look);

/// Carriage, beast demon and the locked third. The beast demon is the owned copy of that own id, or the kind
/// when that copy is no longer held.
void FillTransportRow(const std::vector<Ref<ViewPresetObjectSlot>>& slots, int carriageId, int beastDemonId,
                      int beastDemonPkId, const PresetRowLook& look);

}  // namespace ember
