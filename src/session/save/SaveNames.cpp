/*
 * Translates between a saved record's type, its key in the preferences, its path in the cloud copy
 * and its protocol type. One constant table holds a row per record, and the lookups by type or by
 * path scan it from the top; a second table pairs the server's own types with protocols. No state
 * is kept, so the functions can be called in any order. What a miss gives, and whether it is
 * logged, differs from function to function.
 */
#include "session/save/SaveNames.h"

#include "core/log/DebugWrapper.h"

namespace ember::SaveNames {
namespace {

using enum LocalSaveDataType;

// One row of `NAMES`. Rows are found by comparing values, not by index, so their order is free,
// but a repeated type or path would be answered from its first row alone. The views point at
// string literals, which live as long as the program.
struct Names {
    LocalSaveDataType type;
    // Not to be derived from `path`: `save_stat` goes with `stat`, but `purchase_log` and
    // `boss_doll` are the same in both columns. Records stored under an old key are not found
    // after it is changed here.
    std::string_view localKey;
    // Searched in reverse by `TypeOfDatabaseDataPath`, so it has to be unique. The comparison is
    // exact, capitals included, as in `bossDollSlot_Upgrade_log`.
    std::string_view path;
    // Spelled out for each row because the names follow no single pattern: `STAT` goes with
    // `USER_STAT`, but `TIME_ATTACK` with `TIME_ATTACK`.
    CloudProtocolType protocol;
};

// clang-format off
constexpr Names NAMES[] = {
    {NONE, "save_none", "", CloudProtocolType::NONE},
    {STAT, "save_stat", "stat", CloudProtocolType::USER_STAT},
    {SUB_DATA, "save_sub_data", "sub_data", CloudProtocolType::USER_SUB_DATA},
    {STAGE, "save_stage", "stage", CloudProtocolType::USER_STAGE},
    {ITEM, "save_item", "item", CloudProtocolType::USER_ITEM},
    {DOLL, "save_doll", "doll", CloudProtocolType::USER_DOLL},
    {BOSS_DOLL, "boss_doll", "boss_doll", CloudProtocolType::USER_BOSS_DOLL},
    {MYSTERIC_POWER, "save_mysteric_power", "mysteric_power", CloudProtocolType::USER_MYSTERIC_POWER},
    {DARK_POWER, "save_dark_power", "dark_power", CloudProtocolType::USER_DARK_POWER},
    {RUNE, "save_rune", "rune", CloudProtocolType::USER_RUNE},
    {SKILL, "save_skill", "skill", CloudProtocolType::USER_SKILL},
    {MISSION, "save_mission", "mission", CloudProtocolType::USER_MISSION},
    {LEVEL_MISSION, "save_level_mission", "level_mission", CloudProtocolType::USER_LEVEL_MISSION},
    {ATTENDANCE, "save_attendance", "attendance", CloudProtocolType::USER_ATTENDANCE},
    {ACHIEVEMENT, "save_achievement", "achievement", CloudProtocolType::USER_ACHIEVEMENT},
    {SIEGE, "save_siege", "siege", CloudProtocolType::USER_SIEGE},
    {EVENT, "save_event", "event", CloudProtocolType::USER_EVENT},
    {PURCHASE_LOG, "purchase_log", "purchase_log", CloudProtocolType::USER_PURCHASE_LOG},
    {ACTIVITY_LOG, "activity_log", "activity_log", CloudProtocolType::USER_ACTIVITY_LOG},
    {TRAIT, "save_trait", "trait", CloudProtocolType::USER_TRAIT},
    {UPLOAD_TIME, "save_upload_time", "upload_time", CloudProtocolType::USER_UPLOAD_TIME},
    {SKILL_STONE, "save_skill_stone", "skill_stone", CloudProtocolType::USER_SKILL_STONE},
    {SKILL_STONE_COLLECTION, "save_skill_stone_collection", "skill_stone_collection",
     CloudProtocolType::USER_SKILL_STONE_COLLECTION},
    {RELIC, "save_relic", "relic", CloudProtocolType::USER_RELIC},
    {BLACK_MARKET, "save_black_market", "black_market", CloudProtocolType::USER_BLACK_MARKET},
    {STAT_BOOK, "save_stat_book", "stat_book", CloudProtocolType::USER_STAT_BOOK},
    {AIDE, "save_aide", "aide", CloudProtocolType::USER_AIDE},
    {ARTIFACT, "save_artifact", "artifact", CloudProtocolType::USER_ARTIFACT},
    {SKILL_STONE_PRESET, "save_skill_stone_preset", "skill_stone_preset",
     CloudProtocolType::USER_SKILL_STONE_PRESET},
    {PHANTOM, "save_phantom", "phantom", CloudProtocolType::USER_PHANTOM},
    {SPECIAL_EQUIPMENT, "save_special_equipment", "special_equipment",
     CloudProtocolType::USER_SPECIAL_EQUIPMENT},
    {MONSTER_RELATIONSHIP, "save_monster_relationship", "monster_relationship",
     CloudProtocolType::USER_MONSTER_RELATIONSHIP},
    {SOLDIER, "save_soldier", "soldier", CloudProtocolType::USER_SOLDIER},
    {POTION, "save_potion", "potion", CloudProtocolType::USER_POTION},
    {FOOD, "save_food", "food", CloudProtocolType::USER_FOOD},
    {SPECIAL_RELIC, "save_special_relic", "special_relic", CloudProtocolType::USER_SPECIAL_RELIC},
    {CHAT_BLOCK, "save_chat_block", "chat_block", CloudProtocolType::USER_CHAT_BLOCK},
    {INSTANT_PACKAGE, "save_instant_package", "instant_package", CloudProtocolType::INSTANT_PACKAGE},
    {TIME_ATTACK, "save_time_attack", "time_attack", CloudProtocolType::TIME_ATTACK},
    {NEW_SOUL, "save_new_soul", "new_soul", CloudProtocolType::NEW_SOUl},
    {NEW_WING, "save_new_wing", "new_wing", CloudProtocolType::NEW_WING},
    {REPORT_HISTORY, "save_report_history", "report_history", CloudProtocolType::REPORT_HISTORY},
    {NEW_ORB, "save_new_orb", "new_orb", CloudProtocolType::NEW_ORB},
    {NEW_EGO, "save_new_ego", "new_ego", CloudProtocolType::NEW_EGO},
    {NEW_CARRIAGE, "save_new_carriage", "new_carriage", CloudProtocolType::NEW_CARRIAGE},
    {DARK_POWER_TAB, "save_dark_power_tab", "dark_power_tab", CloudProtocolType::USER_DARK_POWER_TAB},
    {RANKING_EVENT_LOG, "save_ranking_event_log", "ranking_event_log", CloudProtocolType::RANKING_EVENT_LOG},
    {NEW_APPEARANCE, "save_new_appearance", "new_appearance", CloudProtocolType::NEW_APPEARANCE},
    {MISSION_PASS_LOG, "save_mission_pass_log", "mission_pass_log", CloudProtocolType::MISSION_PASS_LOG},
    {ETC, "", "etc", CloudProtocolType::ETC},
    {NEW_BEAST_DEMON, "save_new_beast_demon", "new_beast_demon", CloudProtocolType::NEW_BEAST_DEMON},
    {ORDEAL_DUNGEON_RESET_LOG, "save_ordeal_dungeon_reset_log", "ordeal_dungeon_reset_log",
     CloudProtocolType::ORDEAL_DUNGEON_RESET_LOG},
    {ACCESSORY_LIMIT_BREAK_LOG, "save_accessory_limit_break_log", "accessory_limit_break_log",
     CloudProtocolType::ACCESSORY_LIMIT_BREAK_LOG},
    {BOSSDOLL_SLOT_UPGRADE_LOG, "save_bossDollSlot_Upgrade_log", "bossDollSlot_Upgrade_log",
     CloudProtocolType::BOSSDOLL_SLOT_UPGRADE_LOG},
};
// clang-format on

constexpr std::pair<ServerSaveDataType, CloudProtocolType> SERVER_PROTOCOLS[] = {
    {ServerSaveDataType::LAST_LOGIN_INFO, CloudProtocolType::LAST_USER_LOGIN},
    {ServerSaveDataType::SET_USER_MAIL, CloudProtocolType::USER_MAIL},
    {ServerSaveDataType::USER_MAIL, CloudProtocolType::USER_MAIL},
    {ServerSaveDataType::CONTENTS_LOCK, CloudProtocolType::CONTENTS_LOCK},
    {ServerSaveDataType::SET_RANKING_STAGE, CloudProtocolType::SET_RANKING_STAGE},
    {ServerSaveDataType::GET_RANKING_STAGE, CloudProtocolType::GET_RANKING_STAGE},
    {ServerSaveDataType::SET_PUBLIC_MAIL, CloudProtocolType::SET_PUBLIC_MAIL},
    {ServerSaveDataType::GET_PUBLIC_MAIL, CloudProtocolType::GET_PUBLIC_MAIL},
    {ServerSaveDataType::SET_RANKING_BOSS_RAID1, CloudProtocolType::SET_RANKING_BOSS_RAID1},
    {ServerSaveDataType::GET_RANKING_BOSS_RAID1, CloudProtocolType::GET_RANKING_BOSS_RAID1},
    {ServerSaveDataType::SET_RANKING_BOSS_RAID2, CloudProtocolType::SET_RANKING_BOSS_RAID2},
    {ServerSaveDataType::GET_RANKING_BOSS_RAID2, CloudProtocolType::GET_RANKING_BOSS_RAID2},
    {ServerSaveDataType::SET_RANKING_BOSS_RAID3, CloudProtocolType::SET_RANKING_BOSS_RAID3},
    {ServerSaveDataType::GET_RANKING_BOSS_RAID3, CloudProtocolType::GET_RANKING_BOSS_RAID3},
    {ServerSaveDataType::SET_RANKING_BOSS_RAID4, CloudProtocolType::SET_RANKING_BOSS_RAID4},
    {ServerSaveDataType::GET_RANKING_BOSS_RAID4, CloudProtocolType::GET_RANKING_BOSS_RAID4},
    {ServerSaveDataType::SET_RANKING_BOSS_RAID5, CloudProtocolType::SET_RANKING_BOSS_RAID5},
    {ServerSaveDataType::GET_RANKING_BOSS_RAID5, CloudProtocolType::GET_RANKING_BOSS_RAID5},
    {ServerSaveDataType::SET_RANKING_BOSS_RAID6, CloudProtocolType::SET_RANKING_BOSS_RAID6},
    {ServerSaveDataType::GET_RANKING_BOSS_RAID6, CloudProtocolType::GET_RANKING_BOSS_RAID6},
    {ServerSaveDataType::HOT_TIME, CloudProtocolType::HOT_TIME},
};

// Gives a pointer into the constant table, which never dangles, or null when the type has no row.
// `NONE` has a row of its own, so a caller that must refuse it has to test for it as well.
const Names* Find(LocalSaveDataType type) {
    const Names* names = std::ranges::find(NAMES, type, &Names::type);
    // On a miss the search gives the end of the array, which must not be read, so it is turned
    // into null.
    return names == std::end(NAMES) ? nullptr : names;
}

// Compares the enum's numeric values, not positions in `NAMES`. The answer therefore depends on
// the order in which `LocalSaveDataType` declares its values: one inserted between `STAT` and
// `SPECIAL_RELIC` is accepted without a change here, while one placed outside has to be named, as
// `DARK_POWER_TAB` and `ETC` are.
bool HasServerTable(LocalSaveDataType type) {
    return (type >= STAT && type <= SPECIAL_RELIC) || type == DARK_POWER_TAB || type == ETC;
}

// Takes the name as text so that both enums can share it.
void LogNoProtocol(const std::string& typeName) {
    DebugWrapper::LogErrorFormat("No cloud protocol type matches {0}", typeName);
}

}  // namespace

// The values come from the enum, not from `NAMES`, so a type that has no row yet is listed too.
std::vector<LocalSaveDataType> AllTypes() {
    std::vector<LocalSaveDataType> types = EnumValues<LocalSaveDataType>();
    // Erases by value and keeps the order of the rest.
    std::erase(types, NONE);
    return types;
}

// A type without a row is not logged here, unlike in `GetDatabaseDataPath`.
std::string GetDescription(LocalSaveDataType type) {
    const Names* names = Find(type);
    return names ? std::string(names->localKey) : "";
}

// `STAGE` gives `stage`. `NONE` is found in the table like any other type, so asking for it logs
// nothing; the error is kept for a type without a row.
std::string GetDatabaseDataPath(LocalSaveDataType type) {
    const Names* names = Find(type);
    if (!names) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 타입이기 떄문에 path를 구할 수 없음",
                                     EnumName(type));
        return "";
    }
    return std::string(names->path);
}

// Searches the path column alone: `stat` gives `STAT`, while the preferences key `save_stat` gives
// `NONE`. The miss is not logged, so the caller has to check for `NONE`.
LocalSaveDataType TypeOfDatabaseDataPath(std::string_view path) {
    const Names* names = std::ranges::find(NAMES, path, &Names::path);
    return names == std::end(NAMES) ? NONE : names->type;
}

// The range test decides whether there is a name, and the table then supplies it. `SKILL` gives
// `skill`; a type outside the test is logged and gives nothing, even if it has a path in `NAMES`.
std::optional<std::string> GetServerTableName(LocalSaveDataType type) {
    if (!HasServerTable(type)) {
        LogNoProtocol(EnumName(type));
        return std::nullopt;
    }
    return GetDatabaseDataPath(type);
}

CloudProtocolType GetCloudProtocolType(LocalSaveDataType type) {
    const Names* names = Find(type);
    // `NONE` would find its row and get the same answer from it; it is refused here so that asking
    // for it is logged.
    if (!names || type == NONE) {
        LogNoProtocol(EnumName(type));
        return CloudProtocolType::NONE;
    }
    return names->protocol;
}

// The server's types have a table of their own. Two of them may share a protocol, as
// `SET_USER_MAIL` and `USER_MAIL` do, so a protocol cannot be turned back into one type.
CloudProtocolType GetCloudProtocolType(ServerSaveDataType type) {
    for (const auto& [candidate, protocol] : SERVER_PROTOCOLS) {
        if (candidate == type) {
            return protocol;
        }
    }

    // Reached when no pair matched, since a match returns from inside the loop.
    LogNoProtocol(EnumName(type));
    return CloudProtocolType::NONE;
}

}  // namespace ember::SaveNames
