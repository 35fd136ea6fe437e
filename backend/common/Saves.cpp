#include "backend/common/Saves.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <mutex>

#include "backend/common/Characters.h"
#include "backend/common/Nicknames.h"
#include "backend/common/PracticeFights.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/world/World.h"
#include "backend/world/WorldSaves.h"
#include "core/save/Compresson.h"
#include "engine/base/Parse.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/platform/Encoding.h"
#include "player/save/SaveCodec.h"
#include "sdk/cloud/save/SaveRecords.h"
#include "session/save/SaveNames.h"
#include "tables/types/AchievementType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// The field of a save that holds the player's key to the account.
constexpr const char* AUTH_KEY = "AuthKey";
constexpr const char* SUB_DATA_TABLE = "sub_data";
constexpr const char* STAT_TABLE = "stat";
/// Starts a character written by its number, as any letter of a key may be.
constexpr std::string_view JSON_ESCAPE = "\\u";
/// The content for which the game asks another player's view.
constexpr const char* CONTENT_QUERY = "contentId";
/// The name that another player sees on the sheet.
constexpr const char* USER_NAME = "UserName";
/// Whether the player has given the character up, under the key that the game saves, misspelt as it is.
constexpr const char* CHARACTER_OFF = "IsCharacrterOff";

/// The game saves 53 kinds of table. More would only make every read of the save longer.
constexpr size_t MAX_TABLES = 64;
/// After the first hour the largest table, "stat", unpacks to 30 KB. Reading JSON costs some sixty times its
/// size in memory, so a packed table is bounded by what it unpacks to.
constexpr size_t MAX_TABLE_JSON_BYTES = 4 * 1024 * 1024;
/// Values, members and items of one table: the largest that the game writes holds a few thousand.
constexpr size_t MAX_TABLE_JSON_VALUES = 500'000;
/// A packed table is Base64 of GZip, which adds a few bytes a block to what it unpacks to at worst, so a
/// longer one unpacks to more than a table holds and is refused before it is decoded.
constexpr size_t GZIP_ROOM = 64 * 1024;
constexpr size_t MAX_PACKED_TABLE_LENGTH = (MAX_TABLE_JSON_BYTES + GZIP_ROOM + 2) / 3 * 4;
/// All of a character's stored tables together, whatever uploads brought them: what another player's view
/// copies and packs under the database's lock. The game's 53 kinds unpack to well under a megabyte after
/// months of play.
constexpr size_t MAX_SAVE_JSON_BYTES = 8 * 1024 * 1024;
/// Values, members and items of all of a character's stored tables: a few per byte of the game's own.
constexpr size_t MAX_SAVE_JSON_VALUES = 1'000'000;
/// An upload's tables are unpacked and read before its turn at the database, but not for ever.
constexpr std::chrono::seconds UPLOAD_READING_BUDGET{5};
/// Every table that an upload stores read as its record, so it is JSON within the bound.
constexpr bool IS_READ_AGAIN = true;
/// How a GZip stream begins.
constexpr std::string_view GZIP_MAGIC = "\x1f\x8b";

/// What another player's sheet and a fight against the character read. The rest (receipts, reports, chat
/// blocks, events, logs) is the owner's alone.
constexpr std::string_view SHOWN_TABLES[] = {
    "stat",
    "sub_data",
    "stage",
    "item",
    "doll",
    "boss_doll",
    "mysteric_power",
    "dark_power",
    "rune",
    "skill",
    "mission",
    "achievement",
    "trait",
    "skill_stone",
    "skill_stone_collection",
    "relic",
    "stat_book",
    "aide",
    "artifact",
    "skill_stone_preset",
    "phantom",
    "special_equipment",
    "monster_relationship",
    "soldier",
    "potion",
    "food",
    "special_relic",
    "dark_power_tab",
    "etc",
};

/// Of the sub data, a fight reads the summon levels, the passes, the buffs and the skill settings. The sheet
/// shows the name, which is put in as it is shown. The key, the linked providers and the purchase counts stay
/// out.
constexpr std::string_view SHOWN_SUB_DATA[] = {
    "IsAutoUseSkillMode",
    "OpenedSkillSlotIndex",
    "RuneGachaLevel",
    "DollGachaLevel",
    "AttackSkillGachaLevel",
    "IsAdPassActivated",
    "MonthlyPassBoughtTimeTick",
    "BuffEffectTimeMap",
    "OrdealDungeonBuffId",
    CHARACTER_OFF,
};

/// Where a field that other features read lies in a table: a member, or a member of a member.
struct BriefField {
    std::string_view table;
    std::array<std::string_view, 2> path;
};

/// The achievement table is keyed by the number of the achievement's type.
constexpr std::string_view MAX_STAGE_ACHIEVEMENT = "1";
static_assert(static_cast<int>(AchievementType::MAX_STAGE_LEVEL) == 1);

/// What the rankings, the special mission and a troop's profiles read of a player's own tables. It is picked
/// out when the table comes, so that no call parses a whole table under the database's lock.
constexpr BriefField BRIEFED[] = {
    {SUB_DATA_TABLE, {CHARACTER_OFF}},
    {SUB_DATA_TABLE, {"IsAdPassActivated"}},
    {SUB_DATA_TABLE, {"BestBossRaidScore"}},
    {SUB_DATA_TABLE, {"BestBossRaidScore2"}},
    {SUB_DATA_TABLE, {"BestBossRaidScore3"}},
    {SUB_DATA_TABLE, {"BestBossRaidScore4"}},
    {SUB_DATA_TABLE, {"BestBossRaidScore5"}},
    {SUB_DATA_TABLE, {"BestBossRaidScore6"}},
    {"achievement", {MAX_STAGE_ACHIEVEMENT, "AchievementValue"}},
    {STAT_TABLE, {"UserStatInfo", "AppearanceType"}},
};

/// What a character's saved stats show of it: the look that picks its figure and portrait.
struct SavedStat {
    struct Info {
        int appearanceType = 0;

        void Describe(Fields& f) { f("AppearanceType", appearanceType); }
    };

    Info info;

    void Describe(Fields& f) { f("UserStatInfo", info); }
};

const Schema SCHEMA{"saves",
                    {R"(
    CREATE TABLE saves (
        character INTEGER PRIMARY KEY REFERENCES characters,
        token TEXT NOT NULL,
        count INTEGER NOT NULL,
        -- Who made the last upload, and the token that it quoted.
        session INTEGER NOT NULL,
        quoted_token TEXT NOT NULL
    ) STRICT;

    CREATE TABLE save_tables (
        character INTEGER NOT NULL REFERENCES characters,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (character, key)
    ) STRICT
)",
                     // Whether the table unpacked to JSON within the bound when it came. Only such a table is
                     // ever parsed again.
                     "ALTER TABLE save_tables ADD COLUMN is_checked INTEGER NOT NULL DEFAULT 0",
                     R"(
    -- What the table unpacks to, what another player sees of it and what features read of it, all made when it
    -- came, outside the database's lock. Null for a table stored before, until the start measures it.
    ALTER TABLE save_tables ADD COLUMN json_bytes INTEGER;
    ALTER TABLE save_tables ADD COLUMN json_values INTEGER;
    ALTER TABLE save_tables ADD COLUMN shown TEXT;
    ALTER TABLE save_tables ADD COLUMN brief TEXT
)"}};

/// How much a table, or a whole save, unpacks to.
struct JsonSize {
    size_t bytes = 0;
    size_t values = 0;

    bool IsWithin(size_t mostBytes, size_t mostValues) const {
        return bytes <= mostBytes && values <= mostValues;
    }

    JsonSize operator+(const JsonSize& other) const {
        return {.bytes = bytes + other.bytes, .values = values + other.values};
    }
};

/// Every value but the first follows a comma or opens a container, also inside texts, so this is never fewer
/// than the values that a reader makes.
JsonSize SizeOf(std::string_view json) {
    const auto opens = [](char c) { return c == ',' || c == '{' || c == '['; };
    return {.bytes = json.size(), .values = static_cast<size_t>(std::ranges::count_if(json, opens)) + 1};
}

std::optional<Row> FindSave(Call& call) {
    return call.db.First("SELECT * FROM saves WHERE character = ?", {call.characterId});
}

std::optional<std::string> FindTable(Context& context, int characterId, const std::string& key) {
    const std::optional<Row> row =
        context.db.First("SELECT value FROM save_tables WHERE character = ? AND key = ?", {characterId, key});
    return row ? std::optional(row->Text("value")) : std::nullopt;
}

std::optional<std::string> FindBrief(Context& context, int characterId, const std::string& key) {
    const std::optional<Row> row = context.db.First(
        "SELECT brief FROM save_tables WHERE character = ? AND key = ? AND brief IS NOT NULL",
        {characterId, key});
    return row ? std::optional(row->Text("brief")) : std::nullopt;
}

JsonObject AllTables(Context& context, int characterId) {
    JsonObject tables;
    for (const Row& row :
         context.db.Rows("SELECT * FROM save_tables WHERE character = ? ORDER BY key", {characterId})) {
        tables[row.Text("key")] = row.Text("value");
    }
    return tables;
}

struct StoredSize {
    size_t tables = 0;
    JsonSize json;
};

StoredSize StoredSizeOf(Context& context, int characterId) {
    const Row total = context.db.One(
        "SELECT count(*) AS tables, coalesce(sum(json_bytes), 0) AS bytes, coalesce(sum(json_values), 0) AS "
        "json_values FROM save_tables WHERE character = ?",
        {characterId});
    return {.tables = static_cast<size_t>(total.Int64("tables")),
            .json = {.bytes = static_cast<size_t>(total.Int64("bytes")),
                     .values = static_cast<size_t>(total.Int64("json_values"))}};
}

bool IsPacked(std::string_view bytes) {
    return bytes.starts_with(GZIP_MAGIC);
}

/// The text that the game reads from a table: Base64 of GZip, or the text itself. Refuses one that would
/// unpack to more than a table holds.
std::string Unpack(const std::string& value) {
    std::string bytes;
    try {
        bytes = Encoding::FromBase64(value);
    } catch (const ParseError&) {
    }
    const bool isPacked = IsPacked(bytes);
    if (!isPacked && value.size() > MAX_TABLE_JSON_BYTES) {
        throw Refusal(Status::PayloadTooLarge, "A table is larger than a save holds");
    }
    if (!isPacked) {
        return value;
    }
    try {
        return Encoding::Gunzip(bytes, MAX_TABLE_JSON_BYTES);
    } catch (const ParseError&) {
        throw Refusal(Status::PayloadTooLarge, "A table is damaged or unpacks to more than a save holds");
    }
}

/// Bounds what the tables of one upload unpack to, together, and how long they take to read.
class ReadingBudget {
public:
    /// Refuses the table when the upload has unpacked, read or taken more than it may.
    void Take(const JsonSize& table) {
        taken = taken + table;
        if (!taken.IsWithin(MAX_SAVE_JSON_BYTES, MAX_SAVE_JSON_VALUES)) {
            throw Refusal(Status::PayloadTooLarge, "The save unpacks to more than a save holds");
        }
        if (std::chrono::steady_clock::now() > deadline) {
            throw Refusal(Status::Unavailable, "The save took too long to read");
        }
    }

private:
    JsonSize taken;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + UPLOAD_READING_BUDGET;
};

bool IsShown(std::string_view key) {
    return std::ranges::find(SHOWN_TABLES, key) != std::end(SHOWN_TABLES);
}

/// Plain JSON without the name.
std::string ShownSubData(const JsonValue& subData) {
    JsonObject shown;
    for (const std::string_view field : SHOWN_SUB_DATA) {
        if (const JsonValue* value = subData.Find(std::string(field))) {
            shown[std::string(field)] = *value;
        }
    }
    return JsonValue(shown).ToJson();
}

/// The name goes first, as the game writes it. The shown sub data is an object of our own writing.
std::string WithName(const std::string& shownSubData, const std::optional<std::string>& name) {
    if (!name) {
        return shownSubData;
    }
    const bool isEmpty = shownSubData == "{}";
    return "{" + JsonValue(USER_NAME).ToJson() + ":" + JsonValue(*name).ToJson() + (isEmpty ? "" : ",") +
           shownSubData.substr(1);
}

std::string PackedSubData(const std::string& shownSubData, const std::optional<std::string>& name) {
    return Compresson::CompressString(WithName(shownSubData, name));
}

/// Copies the field, if the table has it, into the brief at the same place.
void CopyInto(JsonObject& brief, const JsonValue& table, const BriefField& field) {
    const JsonValue* value = &table;
    for (const std::string_view step : field.path) {
        if (!step.empty()) {
            value = value->Find(std::string(step));
        }
        if (value == nullptr) {
            return;
        }
    }
    const bool isNested = !field.path[1].empty();
    if (!isNested) {
        brief[std::string(field.path[0])] = *value;
        return;
    }
    JsonValue& outer = brief[std::string(field.path[0])];
    if (!outer.IsObject()) {
        outer = JsonObject{};
    }
    outer.AsObject()[std::string(field.path[1])] = *value;
}

bool IsBriefed(std::string_view key) {
    return std::ranges::any_of(BRIEFED, [key](const BriefField& field) { return field.table == key; });
}

/// Parsing a large table is most of an upload's cost, and only the sub data, a briefed table and one that may
/// hold the key that signs in need it; any other is kept as it came. A key can be written with escapes.
bool IsReadWhole(const std::string& key, std::string_view json) {
    const auto holds = [json](std::string_view text) { return json.find(text) != std::string_view::npos; };
    return key == SUB_DATA_TABLE || IsBriefed(key) || holds(AUTH_KEY) || holds(JSON_ESCAPE);
}

std::string BriefOf(const std::string& key, const JsonValue& table) {
    JsonObject brief;
    for (const BriefField& field : BRIEFED) {
        if (field.table == key) {
            CopyInto(brief, table, field);
        }
    }
    return JsonValue(brief).ToJson();
}

/// The table as it is kept, shown and read, from the JSON that it unpacked to. The key that signs in stays on
/// the owner's device: a restore elsewhere signs in with its own, and a stored one would only wait for a
/// leak. A kept table keeps its form, packed or plain.
PreparedUpload::Table Kept(const std::string& key, const std::string& value, const std::string& json) {
    JsonValue table = IsReadWhole(key, json) ? JsonValue::Parse(json) : JsonValue();
    const bool hadKey = table.IsObject() && table.AsObject().Remove(AUTH_KEY);
    const bool wasPacked = json != value;
    const JsonSize size = SizeOf(json);
    PreparedUpload::Table kept{.key = key,
                               .stored = value,
                               .jsonBytes = size.bytes,
                               .jsonValues = size.values,
                               .brief = BriefOf(key, table)};
    if (hadKey && key == SUB_DATA_TABLE) {
        kept.stored = wasPacked ? Compresson::CompressString(table.ToJson()) : table.ToJson();
    }
    if (key == SUB_DATA_TABLE) {
        kept.shown = ShownSubData(table);
    } else if (IsShown(key)) {
        kept.shown = hadKey ? Compresson::CompressString(table.ToJson()) : value;
    }
    return kept;
}

/// Only the kinds that the game saves are kept, and each must read as its record, since rankings and other
/// players read it. A key of no kind is refused before anything is unpacked.
PreparedUpload::Table CheckedTable(const std::string& key, const std::string& value, ReadingBudget& budget) {
    Require(!key.empty(), "A table has no key");
    const LocalSaveDataType type = SaveNames::TypeOfDatabaseDataPath(key);
    // The key is not quoted: it would reach the log as it came.
    Require(type != LocalSaveDataType::NONE, "A table is of no kind that the game saves");
    if (value.size() > MAX_PACKED_TABLE_LENGTH) {
        throw Refusal(Status::PayloadTooLarge, "A table is larger than a save holds");
    }
    const std::string json = Unpack(value);
    const JsonSize size = SizeOf(json);
    if (size.values > MAX_TABLE_JSON_VALUES) {
        throw Refusal(Status::PayloadTooLarge, "A table holds more values than a save holds");
    }
    budget.Take(size);
    Require(SaveCodec::Reads(type, json), "The table " + key + " does not read as its record");
    return Kept(key, value, json);
}

SqlValue OrNull(const std::optional<std::string>& text) {
    return text ? SqlValue(*text) : SqlValue();
}

/// Beyond the bound, a table is kept for its owner and read by nobody.
void KeepUnread(Context& context, int characterId, const std::string& key) {
    context.db.Run(
        "UPDATE save_tables SET shown = NULL, brief = NULL, is_checked = 0 WHERE character = ? AND key = ?",
        {characterId, key});
}

/// The save is bounded as a whole, whatever uploads brought its tables. One stored before the bound that lies
/// beyond it may still take tables that do not grow it, but nobody reads them until it is within the bound.
void Store(Context& context, int characterId, const std::vector<PreparedUpload::Table>& tables) {
    const StoredSize before = StoredSizeOf(context, characterId);
    for (const PreparedUpload::Table& table : tables) {
        context.db.Run(
            "REPLACE INTO save_tables (character, key, value, is_checked, json_bytes, json_values, shown, "
            "brief) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {characterId, table.key, table.stored, IS_READ_AGAIN, table.jsonBytes, table.jsonValues,
             OrNull(table.shown), table.brief});
    }
    const StoredSize after = StoredSizeOf(context, characterId);
    Require(after.tables <= MAX_TABLES, "The save has too many tables");
    if (after.json.IsWithin(MAX_SAVE_JSON_BYTES, MAX_SAVE_JSON_VALUES)) {
        return;
    }
    if (after.json.bytes > before.json.bytes || after.json.values > before.json.values) {
        throw Refusal(Status::PayloadTooLarge, "The save would hold more than a save holds");
    }
    for (const PreparedUpload::Table& table : tables) {
        KeepUnread(context, characterId, table.key);
    }
}

/// A game that missed the answer to its own last upload still quotes the token before, with a higher count.
/// Nobody has saved in between, so it may go on.
bool IsUpToDate(const Call& call, const PutDataBody& body, const Row& save) {
    const bool missedOwnAnswer = call.sessionId == save.Int("session") &&
                                 body.saveToken == save.Text("quoted_token") &&
                                 body.integratedSaveCount > save.Int("count");
    return body.saveToken == save.Text("token") || missedOwnAnswer;
}

/// Its tables were checked before its turn, and what remains is to store them.
ResponsePutData Upload(Call& call, const PreparedUpload& upload) {
    const PutDataBody& body = upload.body;
    Require(!IsBlank(body.saveToken) && body.integratedSaveCount > 0, "The save token or count is missing");
    if (const std::optional<Row> save = FindSave(call); save && !IsUpToDate(call, body, *save)) {
        throw Refusal(Status::Conflict, "The save token is stale: the character has been saved since");
    }
    if (upload.refusal) {
        throw *upload.refusal;
    }

    Store(call, call.characterId, upload.tables);
    const std::string token = Encoding::NewUuid();
    call.db.Run("REPLACE INTO saves VALUES (?, ?, ?, ?, ?)",
                {call.characterId, token, body.integratedSaveCount, call.sessionId, body.saveToken});
    Announce(call, SaveStored{call.characterId, body.keys});
    return {.saveToken = token, .integratedSaveCount = body.integratedSaveCount};
}

ResponseGetUserData AnswerToRead(Call& call, JsonValue data) {
    ResponseGetUserData answer{.data = std::move(data)};
    if (const std::optional<Row> save = FindSave(call)) {
        answer.saveToken = save->Text("token");
        answer.integratedSaveCount = save->Int("count");
    }
    return answer;
}

ResponseGetUserData ReadAll(Call& call) {
    JsonObject tables = AllTables(call, call.characterId);
    // The game knows a character without a save by a blank text.
    return AnswerToRead(call, tables.empty() ? JsonValue("") : JsonValue(std::move(tables)));
}

ResponseGetUserData ReadPart(Call& call) {
    const std::optional<std::string> value = FindTable(call, call.characterId, call.Query("key"));
    return AnswerToRead(call, value ? JsonValue(UserDataPart{*value}) : JsonValue());
}

/// A player's name is the one the server holds: the save's may be older than the last change. What is shown
/// was made when each table came, so the view only gathers it.
JsonObject ShownTables(Context& context, int characterId) {
    JsonObject shown;
    const std::string name = Nicknames::Of(context, characterId).name;
    for (const Row& row : context.db.Rows(
             "SELECT key, shown FROM save_tables WHERE character = ? AND shown IS NOT NULL ORDER BY key",
             {characterId})) {
        const std::string& key = row.Text("key");
        shown[key] = key == SUB_DATA_TABLE ? PackedSubData(row.Text("shown"), name) : row.Text("shown");
    }
    return shown;
}

/// What others see of a save of the world's, made once: it is the same for every character that reached its
/// step, but for the name.
struct WorldView {
    /// As a view carries them; the sub data as plain JSON without the name.
    JsonObject shown;
    /// Unpacked, as an export carries them.
    JsonObject plain;
    /// What features read of each, as of a player's.
    JsonObject briefs;
    /// The name in the save's own sub data, which a bot's file shows.
    std::optional<std::string> savedName;
};

struct WorldViews {
    std::mutex mutex;
    /// The saves are kept with their views, so that no other save takes the place of one.
    std::map<std::shared_ptr<const WorldSave>, std::shared_ptr<const WorldView>> views;
};

Resettable<WorldViews> worldViews;

std::optional<std::string> SavedNameOf(const std::string& subDataJson) {
    const JsonValue subData = JsonValue::Parse(subDataJson);
    const JsonValue* name = subData.Find(USER_NAME);
    return name && name->IsString() ? std::optional(name->AsString()) : std::nullopt;
}

/// A build of the game's own made every table, so each reads.
std::shared_ptr<const WorldView> MakeWorldView(const WorldSave& save) {
    auto view = std::make_shared<WorldView>();
    for (const auto& [key, value] : save.tables) {
        if (!IsShown(key) || !value.IsString()) {
            continue;
        }
        const std::string json = Unpack(value.AsString());
        const PreparedUpload::Table kept = Kept(key, value.AsString(), json);
        const std::string& shown = *kept.shown;
        view->shown[key] = shown;
        view->briefs[key] = kept.brief;
        view->plain[key] = key == SUB_DATA_TABLE ? shown : Unpack(shown);
        if (key == SUB_DATA_TABLE) {
            view->savedName = SavedNameOf(json);
        }
    }
    return view;
}

const WorldView& WorldViewOf(const std::shared_ptr<const WorldSave>& save) {
    const std::scoped_lock lock(worldViews->mutex);
    std::shared_ptr<const WorldView>& view = worldViews->views[save];
    if (!view) {
        view = MakeWorldView(*save);
    }
    return *view;
}

/// Without a name, the save's own.
JsonObject ShownTables(const std::shared_ptr<const WorldSave>& save, const std::optional<std::string>& name) {
    const WorldView& view = WorldViewOf(save);
    JsonObject shown = view.shown;
    if (JsonValue* subData = shown.Find(SUB_DATA_TABLE)) {
        *subData = PackedSubData(subData->AsString(), name ? name : view.savedName);
    }
    return shown;
}

/// The save of the step that a generated character has reached; null for a player, or where there is none.
std::shared_ptr<const WorldSave> WorldSaveOf(Context& context, int characterId) {
    const std::optional<WorldCharacter> generated = World::Find(context, characterId);
    return generated ? WorldSaves::At(context, generated->progress.stage, characterId) : nullptr;
}

/// A generated character shows the save of the step that it has reached, under its own name.
JsonObject ShownTablesOf(Context& context, int characterId) {
    JsonObject shown = ShownTables(context, characterId);
    if (!shown.empty()) {
        return shown;
    }
    const std::shared_ptr<const WorldSave> save = WorldSaveOf(context, characterId);
    return save ? ShownTables(save, Nicknames::Of(context, characterId).name) : shown;
}

/// The game reads the shown tables as one text, the JSON map packed as a save table is.
JsonObject OpponentAnswer(const JsonObject& shown) {
    const std::string packed = Compresson::CompressString(JsonValue(shown).ToJson());
    return JsonValue(ResponseGetUserData{.data = JsonValue(packed)}).AsObject();
}

std::optional<int> ContentOf(const Call& call) {
    const auto content = call.request.query.find(CONTENT_QUERY);
    return content == call.request.query.end() ? std::nullopt : TryParseInt(content->second);
}

bool IsProfileView(const Call& call) {
    return ContentOf(call) == PracticeFights::PROFILE_CONTENT;
}

/// Neither the key nor the save token is in it, nor any table that a sheet or a fight does not read.
JsonObject ReadOpponent(Call& call) {
    const int targetId = call.PathInt("target");
    if (!Characters::Find(call, targetId)) {
        throw Refusal(Status::NotFound, "There is no such character");
    }
    if (IsProfileView(call)) {
        PracticeFights::NoteProfileOpened(call, call.characterId, targetId);
    }
    JsonObject answer = OpponentAnswer(ShownTablesOf(call, targetId));
    Announce(call, OpponentViewed{targetId, answer, ContentOf(call).value_or(OpponentViewed::NO_CONTENT)});
    return answer;
}

/// A bot's file, where `userBotData.dataUrl` leads: the load data of an opponent, as the content storage
/// holds it. The game names a bot from its row.
JsonObject ReadBot(Call& call) {
    const std::string file = call.Path("file");
    const std::string_view suffix = ".json";
    const std::optional<int> botId =
        file.ends_with(suffix) ? TryParseInt(file.substr(0, file.size() - suffix.size())) : std::nullopt;
    const std::shared_ptr<const WorldSave> save = botId ? WorldSaves::OfBot(call, *botId) : nullptr;
    if (!save) {
        throw Refusal(Status::NotFound, "There is no such bot");
    }
    return OpponentAnswer(ShownTables(save, std::nullopt));
}

/// Measures a table stored before tables were measured, and makes what is shown and read of it while what
/// is read of the character's save stays within its bound: a table beyond it is kept for its owner alone.
void MeasureOlderTable(Context& context, int characterId, const std::string& key, JsonSize& read) {
    const Row row = context.db.One(
        "SELECT value, is_checked FROM save_tables WHERE character = ? AND key = ?", {characterId, key});
    const std::string& value = row.Text("value");
    std::optional<PreparedUpload::Table> kept;
    JsonSize size{.bytes = value.size()};
    if (row.Bool("is_checked")) {
        try {
            const std::string json = Unpack(value);
            size = SizeOf(json);
            if ((read + size).IsWithin(MAX_SAVE_JSON_BYTES, MAX_SAVE_JSON_VALUES) &&
                size.values <= MAX_TABLE_JSON_VALUES) {
                kept = Kept(key, value, json);
            }
        } catch (const Error&) {
        }
    }
    if (kept) {
        read = read + size;
    }
    context.db.Run(
        "UPDATE save_tables SET json_bytes = ?, json_values = ?, shown = ?, brief = ?, is_checked = ? "
        "WHERE character = ? AND key = ?",
        {size.bytes, size.values, kept ? OrNull(kept->shown) : SqlValue(),
         kept ? SqlValue(kept->brief) : SqlValue(), kept.has_value(), characterId, key});
}

const Route ROUTES[] = {
    {PUT, "/character/{character}/data/common", Access::OwnCharacter, Upload},
    {PUT, "/character/{character}/data/common/string", Access::OwnCharacter, Upload},
    {GET, "/character/{character}/data/common", Access::OwnCharacter, ReadAll},
    {GET, "/character/{character}/data/common/part", Access::OwnCharacter, ReadPart},
    {GET, "/character/{character}/data/common/target/{target}", Access::OwnCharacter, ReadOpponent},
    {GET, "/bots/{file}", Access::Open, ReadBot},
};

}  // namespace

PreparedUpload PreparedUpload::Prepare(const Request& request) {
    PreparedUpload upload;
    ReadRequestBody(request.body, upload.body);
    const PutDataBody& body = upload.body;
    try {
        Require(body.keys.size() == body.values.size(), "The keys and the values differ in number");
        Require(body.keys.size() <= MAX_TABLES, "The save has too many tables");
        ReadingBudget budget;
        for (size_t i = 0; i < body.keys.size(); ++i) {
            upload.tables.push_back(CheckedTable(body.keys[i], body.values[i], budget));
        }
    } catch (const Refusal& refusal) {
        upload.refusal = refusal;
        upload.tables.clear();
    }
    // The tables keep what is stored; the values would only hold their memory until the call ends.
    std::vector<std::string>().swap(upload.body.values);
    return upload;
}

JsonObject Saves::ExportedTablesOf(Context& context, int characterId) {
    JsonObject tables = AllTables(context, characterId);
    if (!tables.empty()) {
        for (auto& [key, value] : tables) {
            value = Unpack(value.AsString());
        }
        return tables;
    }
    const std::shared_ptr<const WorldSave> save = WorldSaveOf(context, characterId);
    if (!save) {
        return tables;
    }
    tables = WorldViewOf(save).plain;
    if (JsonValue* subData = tables.Find(SUB_DATA_TABLE)) {
        *subData = WithName(subData->AsString(), Nicknames::Of(context, characterId).name);
    }
    return tables;
}

void Saves::Replace(Context& context, int characterId, const JsonObject& tables) {
    Require(tables.size() <= MAX_TABLES, "The save has too many tables");
    ReadingBudget budget;
    std::vector<PreparedUpload::Table> checked;
    for (const auto& [key, value] : tables) {
        Require(value.IsString(), "A table is no text");
        checked.push_back(CheckedTable(key, value.AsString(), budget));
    }
    Store(context, characterId, checked);
    context.db.Run("UPDATE saves SET token = ? WHERE character = ?", {Encoding::NewUuid(), characterId});
}

void Saves::MeasureOlder(Context& context) {
    std::vector<std::pair<int, std::string>> older;
    context.db.Each("SELECT character, key FROM save_tables WHERE json_bytes IS NULL ORDER BY character, key",
                    {}, [&](Row&& row) { older.emplace_back(row.Int("character"), row.Text("key")); });
    std::optional<int> character;
    JsonSize read;
    for (const auto& [characterId, key] : older) {
        if (characterId != character) {
            character = characterId;
            read = StoredSizeOf(context, characterId).json;
        }
        MeasureOlderTable(context, characterId, key, read);
    }
}

std::optional<std::string> Saves::BriefOf(Context& context, int characterId, const std::string& key) {
    return FindBrief(context, characterId, key);
}

std::optional<std::string> Saves::ShownBriefOf(Context& context, int characterId, const std::string& key) {
    if (std::optional<std::string> own = FindBrief(context, characterId, key)) {
        return own;
    }
    const std::shared_ptr<const WorldSave> save = WorldSaveOf(context, characterId);
    const JsonValue* brief = save ? WorldViewOf(save).briefs.Find(key) : nullptr;
    return brief ? std::optional(brief->AsString()) : std::nullopt;
}

int Saves::AppearanceOf(Context& context, int characterId) {
    return Parse<SavedStat>(ShownBriefOf(context, characterId, STAT_TABLE)).info.appearanceType;
}

}  // namespace ember::backend
