/*
 * Holds the operator's switches as bits and fills them from a server row or from a JSON object of
 * names. One table ties each content to its JSON key and its field in the row, and the position in
 * that table is also the bit's position. Lookups and row copies take a flag count, which limits
 * them to the front of the table. Bits that no copy has reached are clear, which reads as not
 * locked.
 */
#include "player/rules/contents/ContentsLockSaveData.h"

#include "tables/shared/ContentsRows.h"

namespace ember {
namespace {

using enum ContentsLockType;
using Row = vantel::ContentsLock;

// One content's switch in its three forms. The member pointer lets a single loop copy the fields
// of a row without naming them.
struct LockFlag {
    ContentsLockType type;
    const char* name;
    bool Row::* source;
};

// The order matters. The first 33 entries, up to AWAKE_CHARACTER, are the early flags, so a new
// content belongs at the end; inserting one earlier would push an early flag out of that range.
// The names are the exact JSON keys and need not follow the enum's spelling: AIDE_BTN is looked up
// as "AidePanel".
constexpr LockFlag LOCK_FLAGS[] = {
    {CHARACTER_VIEW, "CharacterView", &Row::characterView},
    {ITEM_VIEW, "ItemView", &Row::itemView},
    {SKILL_VIEW, "SkillView", &Row::skillView},
    {DOLL_VIEW, "DollView", &Row::dollView},
    {STORE_VIEW, "StoreView", &Row::storeView},
    {EXCHANGE_PANEL, "ExchangePanel", &Row::exchangePanel},
    {COLLECTION_PANEL, "CollectionPanel", &Row::collectionPanel},
    {MYSTERIC_POWER_PANEL, "MystericPowerPanel", &Row::mystericPowerPanel},
    {RUNE_PANEL, "RunePanel", &Row::runePanel},
    {DARK_POEWR_PANEL, "DarkPowerPanel", &Row::darkPowerPanel},
    {ATTENDANCE_PANEL, "AttendancePanel", &Row::attendancePanel},
    {CASTLE_PANEL, "CastlePanel", &Row::castlePanel},
    {MISSION_PANEL, "MissionPanel", &Row::missionPanel},
    {TRAINING_MISSION_PANEL, "TrainingMissionPanel", &Row::trainingMissionPanel},
    {OPTION_PANEL, "OptionPanel", &Row::optionPanel},
    {ADVENTURE_PANEL, "AdventurePanel", &Row::adventurePanel},
    {MAIL_PANEL, "MailPanel", &Row::mailPanel},
    {RANKING_PANEL, "RankingPanel", &Row::rankingPanel},
    {EVENT_PANEL, "EventPanel", &Row::eventPanel},
    {SIEGE_INFO_PANEL, "SiegeInfoPanel", &Row::siegeInfoPanel},
    {BOSS_DOLL, "BossDollPanel", &Row::bossDollPanel},
    {SKILL_STONE_PANEL, "SkillStonePanel", &Row::skillStonePanel},
    {AIDE_BTN, "AidePanel", &Row::aidePanel},
    {PHANTOM_BTN, "PhantomPanel", &Row::phantomPanel},
    {SPECIAL_EQUIPMENT_PANEL, "SpecialEquipment", &Row::specialEquipment},
    {ORDEAL_DUNGEON_BTN, "OrdealDungeon", &Row::ordealDungeon},
    {MONSTER_RLATIONSHIP, "MonsterRelationship", &Row::monsterRelationship},
    {SOLDIER, "SoldierPanel", &Row::soldierPanel},
    {THANKS_GIVING_EVENT, "ThanksGivingEvent", &Row::thanksGivingEvent},
    {SHOWCASE_PANEL, "ShowcasePanel", &Row::showcasePanel},
    {OLD_DUNGEON, "OldDungeonPanel", &Row::oldDungeonPanel},
    {FOOD, "FoodPanel", &Row::foodPanel},
    {AWAKE_CHARACTER, "AwakeCharacterPanel", &Row::awakeCharacterPanel},
    {GUILD, "GuildPanel", &Row::guildPanel},
    {COVENANTO_OF_BLOOD, "CovenantofBloodPanel", &Row::covenantofBlood},
    {BATTLEFIELD, "BattleField", &Row::battleField},
    {SOUL, "Soul", &Row::soul},
    {SHOCKTROOP, "ShockTroop", &Row::shockTroop},
    {ARENA, "Arena", &Row::arena},
    {WING, "Wing", &Row::wing},
    {ORB, "Orb", &Row::orb},
    {WORLD_BATTLEFIELD, "WorldBattleField", &Row::worldBattleField},
    {COMMERCE, "Commerce", &Row::commerce},
    {HIDDENTEMPLE, "HiddenTemple", &Row::hiddenTemple},
    {EGO, "Ego", &Row::ego},
    {FRIEND_INVITE, "FriendInvite", &Row::friendInvite},
    {ALCHEMY, "Alchemy", &Row::alchemy},
    {CARRIAGE, "Carriage", &Row::carriage},
    {PRESET, "Preset", &Row::preset},
    {DEMONTOWN, "DemonTown", &Row::demonTown},
    {SPECIAL_MISSION, "SpecialMission", &Row::specialMission},
    {DEMONTOWN_INVADE, "DemonTownInvade", &Row::demonTownInvade},
    {CONTENTS_OPENPOPUP, "ContentsOpenPopup", &Row::contentsOpenPopup},
    {HOT_TIME, "HotTime", &Row::hotTime},
    {SPIRIT_BLESSING, "SpiritBlessing", &Row::spiritBlessing},
    {WORLD_DEMONTOWN_INVADE, "WorldDemonTownInvade", &Row::worldDemonTownInvade},
    {AD_BIRD, "ADbird", &Row::adBird},
    {LUCKY_PIG, "LuckyPig", &Row::luckyPig},
    {SEVEN_DAY_CONSUME, "SevenDayConsume", &Row::sevenDayConsume},
    {QR_CODE, "QrCode", &Row::qrCode},
    {CHANGE_INGAMEVIEW, "ChangeIngameView", &Row::changeInGameView},
    {AMOUNT_EVENT, "AmountEvent", &Row::amountEvent},
    {STARTER_PACKAGE, "StarterPackage", &Row::starterPackage},
    {BEAST_DEMON_EVENT, "BeastDemonEvent", &Row::beastDemonEvent},
    {SERVER_ARENA, "ServerArena", &Row::serverArena},
    {BEAST_DEMON, "BeastDemon", &Row::beastDemon},
    {ADREMOVE_DISCOUNT_PACKAGE, "AdRemovePackage", &Row::adRemovePackage},
    {FISHING_EVENT, "FishingEvent", &Row::fishingEvent},
    {NEW_USER_GUIDE_EVENT, "NewUserGuideEvent", &Row::newUserGuideEvent},
    {FINAL_TOWER, "FinalTower", &Row::finalTower},
    {BOSSDOLL_EXPAND_SLOT, "BossDollExpandSlot", &Row::bossDollExpandSlot},
};
// Keeps the table and the bitset the same length, so adding an entry without raising FLAG_COUNT
// does not compile.
static_assert(std::size(LOCK_FLAGS) == ContentsLockSaveData::FLAG_COUNT);

}  // namespace

std::optional<bool> ContentsLockSaveData::IsLocked(ContentsLockType type, size_t flagCount) const {
    // The count must not exceed FLAG_COUNT, as nothing here checks it before indexing. GUILD sits
    // at index 33: with a count of 33 the search ends just before it and the answer is absent,
    // while with 71 it returns bit 33.
    for (size_t index = 0; index < flagCount; ++index) {
        if (LOCK_FLAGS[index].type == type) {
            return flags[index];
        }
    }
    return std::nullopt;
}

void ContentsLockSaveData::CopyFrom(const Row& row, size_t flagCount) {
    for (size_t index = 0; index < flagCount; ++index) {
        // Reads the field that this entry points to. With the early count, the bits from 33 on
        // keep their former values.
        flags[index] = row.*LOCK_FLAGS[index].source;
    }
}

void ContentsLockSaveData::CopyFrom(const JsonObject& flagsByName) {
    // Only the early bits are rewritten; the later ones stay as the last row copy left them.
    for (size_t index = 0; index < EARLY_FLAG_COUNT; ++index) {
        const JsonValue* flag = flagsByName.Find(LOCK_FLAGS[index].name);
        // A missing key clears the bit instead of keeping it, so the object has to name each early
        // content that is to be locked.
        flags[index] = flag && flag->AsBool();
    }
}

}  // namespace ember
