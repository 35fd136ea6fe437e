#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonValue.h"
#include "player/rules/Rules.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "sdk/cloud/carriage/CarriageRecords.h"
#include "sdk/cloud/ego/EgoRecords.h"
#include "sdk/cloud/soul/SoulRecords.h"
#include "sdk/cloud/special_appearance/SpecialAppearanceRecords.h"
#include "sdk/cloud/wing/WingRecords.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SoulEffectType.h"
#include "tables/types/ElementType.h"
#include "tables/types/MailType.h"

namespace ember {

namespace vantel {
struct SoulData;
struct WingData;
struct EgoData;
struct SoulUpgradeData;
struct WingUpgradeData;
struct EgoUpgradeData;
struct CarriageUpgradeData;
struct BeastDemonUpgradeData;
}  // namespace vantel

/// The companions that the server holds: souls, wings, egos, carriages and the beast demon. Their models hand
/// in each new server state, and these rules rebuild that companion's stat source from the tables, keep what
/// is equipped and which look is shown, and keep the saved lists of companions that the player has not looked
/// at yet. A snapshot is handed the same records from the other player's view, so it computes the same stats.
class CompanionRules : public Rules {
public:
    using Rules::Rules;

    /// A look id below this shows the equipped companion's own look.
    static constexpr int OWN_LOOK = -1;
    /// The look id after a look record that was absent.
    static constexpr int NO_LOOK_RECORD = -2;

    // Each clears its stat source and refills it: the holding effects of every owned one at its level, the
    // equip effects of the equipped one and the demon track's effects at its grade and level.
    void UpdateSoulData(const std::vector<vantel::SoulDto>& souls,
                        const std::optional<vantel::SoulDto>& equippedSoul,
                        const std::optional<vantel::DemonDealDto>& demonDeal);
    void UpdateWingData(const std::vector<vantel::WingDto>& wings,
                        const std::optional<vantel::WingDto>& equippedWing,
                        const std::optional<vantel::DemonWingDto>& demonWing);
    void UpdateEgoData(const std::vector<vantel::EgoDto>& egos,
                       const std::optional<vantel::EgoDto>& equippedEgo,
                       const std::optional<vantel::DemonEgoDto>& demonEgo);
    void UpdateCarriageData(const std::vector<vantel::CarriageDto>& carriages,
                            const std::optional<vantel::CarriageDto>& equippedCarriage);
    /// The holding effects of every special look at its level.
    void UpdateSpecialAppearanceData(const std::vector<vantel::SpecialAppearanceDto>& specialAppearances);
    /// The equipped beast demon's star grade and awakened abilities, and the enrolled collections. An empty
    /// or absent collection list keeps the last one and adds no collection effects.
    void UpdateBeastDemonData(
        const std::optional<vantel::BeastDemonDto>& equippedBeastDemon,
        const std::optional<std::vector<vantel::BeastDemonawCollectionDto>>& collection);

    /// Another player's view, whose members for each companion are the answers of that companion's list and
    /// demon track, as the integrated load names them. A member that is absent leaves its companion as it is.
    void UpdateFromOpponentView(const JsonObject& view);

    /// The element that the equipped soul lends in fights between players, in the game's numbering, which the
    /// element counter table is laid out by; none without a soul of one.
    ember::ElementType ElementType() const { return elementType; }
    /// The row of the element counter table at that element, the first for none, or null without a table.
    const vantel::ElementCounterData* ElementCounterData() const;
    /// Takes the element that an effect lends, when it is one of the four elements' effects.
    void CheckedElementType(vantel::SoulEffectType type);

    const std::optional<vantel::SoulDto>& EquippedSoul() const { return equippedSoul; }
    const std::optional<vantel::WingDto>& EquippedWing() const { return equippedWing; }
    const std::optional<vantel::EgoDto>& EquippedEgo() const { return equippedEgo; }
    const std::optional<vantel::CarriageDto>& EquippedCarriage() const { return equippedCarriage; }
    const std::optional<vantel::BeastDemonDto>& EquippedBeastDemon() const { return equippedBeastDemon; }
    const std::vector<vantel::BeastDemonawCollectionDto>& BeastDemoncCollections() const {
        return beastDemonCollections;
    }

    /// The upgrade row of the equipped companion at its level; null when none is equipped or it has no rows.
    /// The fighter hides a companion without one.
    const vantel::SoulUpgradeData* EquipSoulUpgradeCache() const { return equipSoulUpgrade; }
    const vantel::WingUpgradeData* EquipWingUpgradeCache() const { return equipWingUpgrade; }
    const vantel::EgoUpgradeData* EquipEgoUpgradeCache() const { return equipEgoUpgrade; }
    const vantel::CarriageUpgradeData* EquipCarriageUpgradeCache() const { return equipCarriageUpgrade; }
    const vantel::BeastDemonUpgradeData* EquipBeastDemonUpgradeCache() const {
        return equipBeastDemonUpgrade;
    }

    // The looks. The record form takes the server's look record, the id form the player's pick.
    void UpdateLookSoulData(const std::optional<vantel::SoulDto>& equippedLookSoul);
    void UpdateLookSoulData(int lookId);
    void UpdateLookWingData(const std::optional<vantel::WingDto>& equippedLookWing);
    void UpdateLookWingData(int lookId);
    void UpdateLookEgoData(const std::optional<vantel::EgoDto>& equippedLookEgo);
    void UpdateLookEgoData(int lookId);
    int SoulApppearanceId() const { return soulLook.appearanceId; }
    int WingApppearanceId() const { return wingLook.appearanceId; }
    int EgoApppearanceId() const { return egoLook.appearanceId; }
    /// The companion whose look is shown, or null.
    const vantel::SoulData* EquipLookSoulCache() const;
    const vantel::WingData* EquipLookWingCache() const;
    const vantel::EgoData* EquipLookEgoCache() const;

    // The companions obtained and not looked at yet. An add with `isNewEvent` opens the acquisition popup; a
    // soul, wing or ego above grade 3 is told in the chat.
    void AddNewSoulList(int id, bool isNewEvent);
    void AddNewWingList(int id, bool isNewEvent);
    void AddNewEgoList(int id, bool isNewEvent);
    /// Throws for a carriage or beast demon that has no row.
    void AddNewCarriageList(int id, bool isNewEvent);
    void AddNewBeastDemonList(int id, bool isNewEvent);
    void AddNewAppearanceList(int id, bool isNewEvent);
    void AddNewOrbList(int id);
    void RemoveNewSoulList(int id);
    void RemoveNewWingList(int id);
    void RemoveNewEgoList(int id);
    void RemoveNewCarriageList(int id);
    void RemoveNewBeastDemonList(int id);
    void RemoveNewAppearanceList(int id);
    void RemoveNewOrbList(int id);
    const std::vector<int>& NewSoulList() const;
    const std::vector<int>& NewWingList() const;
    const std::vector<int>& NewEgoList() const;
    const std::vector<int>& NewCarriageList() const;
    const std::vector<int>& NewBeastDemonList() const;
    const std::vector<int>& NewAppearanceList() const;
    const std::vector<int>& NewOrbList() const;

    bool IsBeastDemonReplaceReddot() const;
    void SetIsBeastDemonReplaceReddot(bool state);

    void OnRecordsReplaced() override;

private:
    struct Look {
        int appearanceId = NO_LOOK_RECORD;
        std::optional<int> shownId;
        /// It wears the equipped companion's own look, so it moves with every change of the equipped one.
        bool followsEquipped = false;
    };

    /// Notes the id once, saves the list and tells; false when it was noted already.
    bool AddNew(std::vector<int>& list, LocalSaveDataType type, int id);
    void RemoveNew(std::vector<int>& list, LocalSaveDataType type, int id);
    void Announce(MailType kind, int id, int grade, bool isNewEvent);

    ember::ElementType elementType = ember::ElementType::NONE;
    std::optional<vantel::SoulDto> equippedSoul;
    std::optional<vantel::WingDto> equippedWing;
    std::optional<vantel::EgoDto> equippedEgo;
    std::optional<vantel::CarriageDto> equippedCarriage;
    std::optional<vantel::BeastDemonDto> equippedBeastDemon;
    std::vector<vantel::BeastDemonawCollectionDto> beastDemonCollections;
    const vantel::SoulUpgradeData* equipSoulUpgrade = nullptr;
    const vantel::WingUpgradeData* equipWingUpgrade = nullptr;
    const vantel::EgoUpgradeData* equipEgoUpgrade = nullptr;
    const vantel::CarriageUpgradeData* equipCarriageUpgrade = nullptr;
    const vantel::BeastDemonUpgradeData* equipBeastDemonUpgrade = nullptr;
    Look soulLook;
    Look wingLook;
    Look egoLook;
};

}  // namespace ember
