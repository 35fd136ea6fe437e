/*
 * Fills the two rows of member cards that preset screens share: soul, wing and ego in one,
 * carriage, beast demon and a locked card in the other. Each fill first resets its cards to the
 * empty look and then draws the members that are found in the player's models, so nothing stays
 * from the preset shown before. The caller's `PresetRowLook` decides on taps and the equip mark.
 */
#include "screens/presets/PresetObjectRows.h"

#include <memory>

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/ego/Ego.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "screens/presets/ViewPresetObjectSlot.h"
#include "tables/wording/GradeColors.h"

namespace ember {
namespace {

constexpr int NO_GRADE = 0;
constexpr int NO_STARS = -1;
constexpr size_t LOCKED_TRANSPORT_SLOT = 2;

// Brings a card to the state of an empty member: plus mark on, icons and lock off, no grade. The
// functions that show a member change only what differs from this, so they rely on it having run
// first.
void Reset(ViewPresetObjectSlot& slot, PresetSettingType kind, const PresetRowLook& look) {
    slot.SetTextLevel("")
        .SetActiveEquip(look.equipped == kind)
        .SetActiveLock(false)
        .SetActivePlus(true)
        .SetActiveIcon(false)
        .SetActiveBeastDemonIcon(false)
        .SetActive(true)
        .SetEnableDetail(look.enableDetail)
        .SetStarGrade(NO_STARS);
    CommonUI::SetGradeColor(slot._imageGrade.Get(), NO_GRADE);
    if (look.onDetail) {
        // The handler holds its own copy of `onDetail`, since `look` is only a reference and may
        // be gone by the time of a tap.
        slot.SetOnClickDetail([onDetail = look.onDetail, kind] { onDetail(kind); });
    } else {
        slot.SetOnClickDetail(nullptr);
    }
}

/// A member that the table does not know shows as empty.
template <class Cache>
void ShowMember(ViewPresetObjectSlot& slot, const Cache* cache, ResourceType atlas) {
    if (!cache) {
        return;
    }
    CommonUI::SetGradeColor(slot._imageGrade.Get(), cache->Grade());
    ResourceManager::SetSprite(slot._imageIcon, atlas, cache->ResName());
    slot.SetActiveIcon(true).SetActivePlus(false).SetActive(true);
}

// A negative id means an empty member and gives null without a lookup, as does an id that the map
// lacks. The pointer is borrowed from the map's entry and is not to be kept.
template <class Map>
auto* CacheIn(const Map& map, int id) {
    const auto* found = id >= 0 ? map.Find(id) : nullptr;
    return found ? found->get() : nullptr;
}

const Player::BeastDemonCache* BeastDemonOf(int beastDemonId, int beastDemonPkId) {
    if (const Player::BeastDemonCache* owned =
            CacheIn(*Player::BeastDemon::ObtainBeastDemonPkIdMap, beastDemonPkId)) {
        return owned;
    }
    return CacheIn(*Player::BeastDemon::BeastDemonIdMap, beastDemonId);
}

void ShowBeastDemon(ViewPresetObjectSlot& slot, const Player::BeastDemonCache* cache) {
    if (!cache) {
        return;
    }
    CommonUI::SetGradeColor(slot._imageGrade.Get(), cache->Grade());
    ResourceManager::SetSprite(slot._imageBeastDemonIcon, ResourceType::ATLAS_BEASTDEMON, cache->ResName());
    slot.SetActiveBeastDemonIcon(true).SetActivePlus(false).SetActive(true).SetStarGrade(cache->StarGrade());
}

}  // namespace

void FillDemonRow(const std::vector<Ref<ViewPresetObjectSlot>>& slots, int soulId, int wingId, int egoId,
                  const PresetRowLook& look) {
    for (size_t i = 0; i < slots.size(); ++i) {
        // The place is the kind here: 0 is the soul, 1 the wing, 2 the ego.
        Reset(*slots[i], static_cast<PresetSettingType>(i), look);
    }
    ShowMember(*slots.at(0), CacheIn(*Player::Soul::SoulIdMap, soulId), ResourceType::ATLAS_SOUL);
    ShowMember(*slots.at(1), CacheIn(*Player::Wing::WingIdMap, wingId), ResourceType::ATLAS_WING);
    ShowMember(*slots.at(2), CacheIn(*Player::Ego::EgoIdMap, egoId), ResourceType::ATLAS_EGO);
}

void FillTransportRow(const std::vector<Ref<ViewPresetObjectSlot>>& slots, int carriageId, int beastDemonId,
                      int beastDemonPkId, const PresetRowLook& look) {
    for (size_t i = 0; i < slots.size(); ++i) {
        // Places 0 and 1 become 3 and 4, the carriage and the beast demon. Place 2 becomes 5,
        // which no named kind has; its tap is removed below.
        Reset(*slots[i], static_cast<PresetSettingType>(i + TRANSPORT_KIND_OFFSET), look);
    }
    ShowMember(*slots.at(0), CacheIn(*Player::Carriage::CarriageIdMap, carriageId),
               ResourceType::ATLAS_CARRIAGE);
    // The own id decides whether there is a beast demon at all: when it is negative the card stays
    // empty, even if `beastDemonId` names a kind.
    if (beastDemonPkId >= 0) {
        ShowBeastDemon(*slots.at(1), BeastDemonOf(beastDemonId, beastDemonPkId));
    }
    // This has to follow the reset, which turns the plus mark on, the lock off and may have set a
    // tap handler.
    ViewPresetObjectSlot& locked = *slots.at(LOCKED_TRANSPORT_SLOT);
    locked.SetActivePlus(false).SetActiveLock(true).SetOnClickDetail(nullptr);
}

}  // namespace ember
