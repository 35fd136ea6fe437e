/*
 * Turns one record of `PlayerRecords` into JSON and back by way of `KINDS`, a constant table whose
 * rows pair a save type with the functions that write, read, test and expose its record.
 * `MakeKind` builds a row from the record's C++ type and its place, which is either a base class
 * of `PlayerRecords` or one of its members. The public functions look the row up, answer for a
 * missing one, and then call through it. Reading parses into a separate value and assigns it only
 * at the end, so a text that fails to parse leaves the old record whole.
 */
#include "player/save/SaveCodec.h"

#include "core/log/DebugWrapper.h"
#include "engine/base/Errors.h"
#include "engine/base/Strings.h"
#include "player/records/PlayerRecords.h"

namespace ember::SaveCodec {
namespace {

using enum LocalSaveDataType;

constexpr char NULL_JSON[] = "null";

std::string EmptyFieldJson(ValueRef value);

// A record is written field by field through `EmptyFieldJson`, which comes back here for nested
// records. Anything else is written as it is, so a type whose whole value is a map or list keeps
// its normal empty form; only collections inside a record become null.
std::string EmptyJson(ValueRef value) {
    if (value.Kind() != ValueKind::Record) {
        return Json::Write(value);
    }

    std::vector<std::string> members;
    for (const Field& field : FieldsOf(value)) {
        members.push_back(Format("\"{0}\":{1}", field.name, EmptyFieldJson(field.value)));
    }
    return "{" + Join(",", members) + "}";
}

// A record whose field `b` is a list gives `"b":null` here, where `Json::Write` on the whole
// record would write the list itself.
std::string EmptyFieldJson(ValueRef value) {
    const bool isCollection = value.Kind() == ValueKind::List || value.Kind() == ValueKind::Map;
    return isCollection ? NULL_JSON : EmptyJson(value);
}

/// Null is an empty map or list, but no record: that would put zeros in place of the player's progress.
template <class Value>
Value ParseAside(std::string_view json) {
    // Parsing into an optional tells a JSON null apart from a record. Null leaves it empty and
    // ends in the throw below, before anything reaches the player's records.
    if constexpr (detail::RecordLike<Value>) {
        std::optional<Value> record = Json::Parse<std::optional<Value>>(json);
        if (!record) {
            throw JsonError("The text holds no record");
        }
        // Only record types that have `AfterLoad` get the call. It works on the parsed copy, so an
        // exception from it also leaves the player's record as it was.
        if constexpr (requires { record->AfterLoad(); }) {
            record->AfterLoad();
        }
        return std::move(*record);
    } else {
        return Json::Parse<Value>(json);
    }
}

template <class Value>
bool IsValid(const Value& value) {
    // The test is chosen at compile time: a type gets one by having `IsValidData`, with nothing to
    // add to the table.
    if constexpr (requires { value.IsValidData(); }) {
        return value.IsValidData();
    } else {
        return true;
    }
}

/// How one type of record is written and read.
struct Kind {
    LocalSaveDataType type;
    // These are plain function pointers, filled from lambdas without captures, which is what lets
    // the whole table be a compile-time constant. Such a lambda cannot carry state, so all it
    // needs must come from the template arguments or the parameters.
    std::string (*write)(const PlayerRecords& records);
    std::string (*writeEmpty)();
    void (*read)(PlayerRecords& records, std::string_view json);
    bool (*isValid)(const PlayerRecords& records);
    ValueRef (*record)(PlayerRecords& records);
};

/// `Place::In` finds the record among the others.
template <class Value, class Place>
constexpr Kind MakeKind(LocalSaveDataType type) {
    return {
        .type = type,
        .write = [](const PlayerRecords& records) { return Json::Write<Value>(Place::In(records)); },
        .writeEmpty =
            [] {
                Value zeros;
                return EmptyJson(zeros);
            },
        .read =
            [](PlayerRecords& records, std::string_view json) {
                // For a base class `In` yields the whole `PlayerRecords`, and the cast narrows the
                // assignment to the `Value` part. Without it the target would be all the records
                // rather than this one.
                static_cast<Value&>(Place::In(records)) = ParseAside<Value>(json);
            },
        .isValid = [](const PlayerRecords& records) { return IsValid<Value>(Place::In(records)); },
        .record = [](PlayerRecords& records) { return ValueRef(static_cast<Value&>(Place::In(records))); },
    };
}

// Hands back the whole object; the template argument `Value` in `MakeKind` then selects the base
// class.
struct AsBase {
    static auto& In(auto& records) { return records; }
};

template <auto MEMBER>
struct AsMember {
    // `auto&` keeps constness, so the same accessor serves `write`, which gets const records, and
    // `read`, which changes them.
    static auto& In(auto& records) { return records.*MEMBER; }
};

template <class Value>
constexpr Kind Base(LocalSaveDataType type) {
    return MakeKind<Value, AsBase>(type);
}

// The record type is deduced from the member pointer: applied to `PlayerRecords&` it yields a
// reference to the member, and stripping the reference leaves its type. A row therefore cannot
// name a type that disagrees with its member.
template <auto MEMBER>
constexpr Kind Member(LocalSaveDataType type) {
    using Value = std::remove_reference_t<std::invoke_result_t<decltype(MEMBER), PlayerRecords&>>;
    return MakeKind<Value, AsMember<MEMBER>>(type);
}

// A save type has a record only if it has a row here. Rows are found by their type and not by
// position, so their order is free, but with two rows for one type only the first would be used.
constexpr Kind KINDS[] = {
    Base<UserStatSaveData>(STAT),
    Member<&PlayerRecords::userSubDataInfo>(SUB_DATA),
    Member<&PlayerRecords::userStageInfo>(STAGE),
    Base<UserItemSaveData>(ITEM),
    Base<UserDollSaveData>(DOLL),
    Member<&PlayerRecords::bossDollMap>(BOSS_DOLL),
    Member<&PlayerRecords::mystericPowerMap>(MYSTERIC_POWER),
    Member<&PlayerRecords::darkPowerMap>(DARK_POWER),
    Base<UserRuneSaveData>(RUNE),
    Base<UserSkillSaveData>(SKILL),
    Base<UserMissionSaveData>(MISSION),
    Member<&PlayerRecords::levelMissionGroupInfo>(LEVEL_MISSION),
    Member<&PlayerRecords::attendanceMap>(ATTENDANCE),
    Member<&PlayerRecords::achievementMap>(ACHIEVEMENT),
    Member<&PlayerRecords::siegeInfo>(SIEGE),
    Member<&PlayerRecords::userEventMap>(EVENT),
    Member<&PlayerRecords::purchaseLogList>(PURCHASE_LOG),
    Member<&PlayerRecords::activityLogGroupInfo>(ACTIVITY_LOG),
    Member<&PlayerRecords::userTraitData>(TRAIT),
    Member<&PlayerRecords::userUploadTimeData>(UPLOAD_TIME),
    Member<&PlayerRecords::skillStoneMap>(SKILL_STONE),
    Member<&PlayerRecords::skillStoneCollectionMap>(SKILL_STONE_COLLECTION),
    Member<&PlayerRecords::relicMap>(RELIC),
    Member<&PlayerRecords::blackMarketData>(BLACK_MARKET),
    Member<&PlayerRecords::statBookMap>(STAT_BOOK),
    Member<&PlayerRecords::aideMap>(AIDE),
    Member<&PlayerRecords::artifactMap>(ARTIFACT),
    Member<&PlayerRecords::skillStonePresetMap>(SKILL_STONE_PRESET),
    Member<&PlayerRecords::phantomGroupData>(PHANTOM),
    Member<&PlayerRecords::specialEquipmentMap>(SPECIAL_EQUIPMENT),
    Member<&PlayerRecords::monsterRelationshipMap>(MONSTER_RELATIONSHIP),
    Member<&PlayerRecords::soldierInfoMap>(SOLDIER),
    Member<&PlayerRecords::potionGroupInfoMap>(POTION),
    Member<&PlayerRecords::foodInfoMap>(FOOD),
    Member<&PlayerRecords::specialRelicDatabase>(SPECIAL_RELIC),
    Member<&PlayerRecords::chatBlockData>(CHAT_BLOCK),
    Member<&PlayerRecords::instantPackageData>(INSTANT_PACKAGE),
    Member<&PlayerRecords::timeAttackData>(TIME_ATTACK),
    Member<&PlayerRecords::newSoulList>(NEW_SOUL),
    Member<&PlayerRecords::newWingList>(NEW_WING),
    Member<&PlayerRecords::reportHistoryList>(REPORT_HISTORY),
    Member<&PlayerRecords::newOrbList>(NEW_ORB),
    Member<&PlayerRecords::newEgoList>(NEW_EGO),
    Member<&PlayerRecords::newCarriageList>(NEW_CARRIAGE),
    Base<UserDarkPowerSaveData>(DARK_POWER_TAB),
    Member<&PlayerRecords::rankingEventLogMap>(RANKING_EVENT_LOG),
    Member<&PlayerRecords::newAppearanceList>(NEW_APPEARANCE),
    Base<UserMissionPassLogSaveData>(MISSION_PASS_LOG),
    Member<&PlayerRecords::userEtcInfo>(ETC),
    Member<&PlayerRecords::newBeastDemonList>(NEW_BEAST_DEMON),
    Base<UserOrdealDungeonResetLogSaveData>(ORDEAL_DUNGEON_RESET_LOG),
    Base<AccessoryLimitBreakLogSaveData>(ACCESSORY_LIMIT_BREAK_LOG),
    Base<BossDollSlotUpgradeLogSaveData>(BOSSDOLL_SLOT_UPGRADE_LOG),
};

// The silent lookup, for `Reads` and `RecordOf`, which report a missing row through their own
// result or exception. The end of the table becomes null, so callers must test before they call
// through it.
const Kind* FindKind(LocalSaveDataType type) {
    const Kind* kind = std::ranges::find(KINDS, type, &Kind::type);
    return kind == std::end(KINDS) ? nullptr : kind;
}

// The lookup for functions whose answer alone, "null" or false, would not show that the type was
// unknown.
const Kind* KindOf(LocalSaveDataType type) {
    const Kind* kind = FindKind(type);
    if (!kind) {
        DebugWrapper::LogErrorFormat("{0} 은 등록되지 않은 타입", EnumName(type));
    }
    return kind;
}

}  // namespace

std::string Write(const PlayerRecords& records, LocalSaveDataType type) {
    const Kind* kind = KindOf(type);
    return kind ? kind->write(records) : NULL_JSON;
}

std::string WriteEmpty(LocalSaveDataType type) {
    // `DARK_POWER` is answered before the lookup, so the `writeEmpty` of its row is not reached
    // from here.
    if (type == DARK_POWER) {
        return R"("")";
    }

    const Kind* kind = KindOf(type);
    return kind ? kind->writeEmpty() : NULL_JSON;
}

bool Read(PlayerRecords& records, LocalSaveDataType type, std::string_view json) {
    const Kind* kind = KindOf(type);
    if (!kind) {
        return false;
    }

    // Only a `ParseError` becomes false. Any other exception passes on to the caller.
    try {
        kind->read(records, json);
        return true;
    } catch (const ParseError& error) {
        Log::Error(Format("The saved record {0} is damaged: {1}", EnumName(type), error.what()));
        return false;
    }
}

bool Reads(LocalSaveDataType type, std::string_view json) {
    const Kind* kind = FindKind(type);
    if (!kind) {
        return false;
    }
    try {
        // A complete, fresh set of records is built for each call, because `read` needs somewhere
        // to put its result. That makes this dearer than its bool suggests.
        PlayerRecords aside;
        kind->read(aside, json);
        return true;
    } catch (const ParseError&) {
        return false;
    }
}

ValueRef RecordOf(PlayerRecords& records, LocalSaveDataType type) {
    const Kind* kind = FindKind(type);
    if (!kind) {
        throw ArgumentError(Format("{0} has no record", EnumName(type)));
    }
    // The reference is taken from the caller's records, not from a copy, so it must not be used
    // after they are gone.
    return kind->record(records);
}

bool IsValidData(const PlayerRecords& records, LocalSaveDataType type) {
    const Kind* kind = KindOf(type);
    // A type without a row counts as not valid, while a row whose record has no test counts as
    // valid.
    return kind && kind->isValid(records);
}

}  // namespace ember::SaveCodec
