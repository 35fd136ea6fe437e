#include "backend/routes/Saves.h"

#include <algorithm>
#include <chrono>

#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/framework/Throttle.h"
#include "backend/routes/Characters.h"
#include "backend/routes/Nicknames.h"
#include "backend/routes/PracticeFights.h"
#include "backend/world/World.h"
#include "backend/world/WorldSaves.h"
#include "core/save/Compresson.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/platform/Encoding.h"
#include "player/save/SaveCodec.h"
#include "sdk/cloud/save/SaveRecords.h"
#include "session/save/SaveNames.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// The field of a save that holds the player's key to the account.
constexpr const char* AUTH_KEY = "AuthKey";
constexpr const char* SUB_DATA_TABLE = "sub_data";
/// The content for which the game asks another player's view.
constexpr const char* CONTENT_QUERY = "contentId";
/// The name that another player sees on the sheet.
constexpr const char* USER_NAME = "UserName";

/// The game saves 53 kinds of table. More would only make every read of the save longer.
constexpr size_t MAX_TABLES = 64;
/// After the first hour the largest table, "stat", unpacks to 30 KB. Reading JSON costs some sixty times its
/// size in memory, so a packed table is bounded by what it unpacks to.
constexpr size_t MAX_TABLE_JSON_BYTES = 4 * 1024 * 1024;
/// All of an upload's tables together. The game's 53 kinds unpack to well under a megabyte after months of
/// play; unpacking and reading this much costs its caller a second at most.
constexpr size_t MAX_UPLOAD_JSON_BYTES = 16 * 1024 * 1024;
/// Values, members and items of all of an upload's tables: a few per byte of the game's own.
constexpr size_t MAX_UPLOAD_JSON_NODES = 2'000'000;
/// An upload's tables are unpacked and read before its turn at the database, but not for ever.
constexpr std::chrono::seconds UPLOAD_READING_BUDGET{5};
/// Every table that an upload stores read as its record, so it is JSON within the bound.
constexpr bool IS_READ_AGAIN = true;
/// The game uploads when something has changed, and gathers what changes at once into one upload.
constexpr RateLimit UPLOADS{"upload", 300, TimeSpan::FromMinutes(1)};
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

/// Of the sub data, the sheet shows the name, and a fight reads the summon levels, the passes, the buffs and
/// the skill settings. The key, the linked providers and the purchase counts stay out.
constexpr std::string_view SHOWN_SUB_DATA[] = {
    "UserName",          "IsAutoUseSkillMode",    "OpenedSkillSlotIndex", "RuneGachaLevel",
    "DollGachaLevel",    "AttackSkillGachaLevel", "IsAdPassActivated",    "MonthlyPassBoughtTimeTick",
    "BuffEffectTimeMap", "OrdealDungeonBuffId",   "IsCharacterOff",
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
                     "ALTER TABLE save_tables ADD COLUMN is_checked INTEGER NOT NULL DEFAULT 0"}};

std::optional<Row> FindSave(Call& call) {
    return call.db.First("SELECT * FROM saves WHERE character = ?", {call.characterId});
}

std::optional<std::string> FindTable(Context& context, int characterId, const std::string& key) {
    const std::optional<Row> row =
        context.db.First("SELECT value FROM save_tables WHERE character = ? AND key = ?", {characterId, key});
    return row ? std::optional(row->Text("value")) : std::nullopt;
}

std::optional<std::string> FindCheckedTable(Context& context, int characterId, const std::string& key) {
    const std::optional<Row> row = context.db.First(
        "SELECT value FROM save_tables WHERE character = ? AND key = ? AND is_checked", {characterId, key});
    return row ? std::optional(row->Text("value")) : std::nullopt;
}

JsonObject AllTables(Context& context, int characterId) {
    JsonObject tables;
    for (const Row& row :
         context.db.Rows("SELECT * FROM save_tables WHERE character = ? ORDER BY key", {characterId})) {
        tables[row.Text("key")] = row.Text("value");
    }
    return tables;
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

/// Bounds what the tables of one upload unpack to, together.
class ReadingBudget {
public:
    /// Refuses the table when the upload has unpacked, read or taken more than it may.
    void Take(std::string_view json) {
        bytes += json.size();
        nodes += NodesAtMost(json);
        if (bytes > MAX_UPLOAD_JSON_BYTES || nodes > MAX_UPLOAD_JSON_NODES) {
            throw Refusal(Status::PayloadTooLarge, "The save unpacks to more than a save holds");
        }
        if (std::chrono::steady_clock::now() > deadline) {
            throw Refusal(Status::Unavailable, "The save took too long to read");
        }
    }

private:
    /// Every value but the first follows a comma or opens a container, also inside texts, so this is never
    /// fewer than the values that a reader makes.
    static size_t NodesAtMost(std::string_view json) {
        const auto opens = [](char c) { return c == ',' || c == '{' || c == '['; };
        return static_cast<size_t>(std::ranges::count_if(json, opens)) + 1;
    }

    size_t bytes = 0;
    size_t nodes = 0;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + UPLOAD_READING_BUDGET;
};

/// The table as it is kept. The key that signs in stays on the owner's device: a restore elsewhere signs in
/// with its own, and a stored one would only wait for a leak. A table keeps its form, packed or plain.
std::string AsStored(const std::string& key, const std::string& value, const std::string& json) {
    if (key != SUB_DATA_TABLE) {
        return value;
    }
    JsonValue table = JsonValue::Parse(json);
    if (!table.IsObject() || !table.AsObject().Remove(AUTH_KEY)) {
        return value;
    }
    const bool wasPacked = json != value;
    return wasPacked ? Compresson::CompressString(table.ToJson()) : table.ToJson();
}

/// Only the kinds that the game saves are kept, and each must read as its record, since rankings and other
/// players read it. A key of no kind is refused before anything is unpacked.
PreparedUpload::Table CheckedTable(const std::string& key, const std::string& value, ReadingBudget& budget) {
    Require(!key.empty(), "A table has no key");
    const LocalSaveDataType type = SaveNames::TypeOfDatabaseDataPath(key);
    // The key is not quoted: it would reach the log as it came.
    Require(type != LocalSaveDataType::NONE, "A table is of no kind that the game saves");
    const std::string json = Unpack(value);
    budget.Take(json);
    Require(SaveCodec::Reads(type, json), "The table " + key + " does not read as its record");
    return {.key = key, .stored = AsStored(key, value, json)};
}

void RequireFewTables(Call& call) {
    const Row count =
        call.db.One("SELECT count(*) AS count FROM save_tables WHERE character = ?", {call.characterId});
    Require(static_cast<size_t>(count.Int("count")) <= MAX_TABLES, "The save has too many tables");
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
    Throttle::Count(call, UPLOADS, std::to_string(call.characterId));
    if (const std::optional<Row> save = FindSave(call); save && !IsUpToDate(call, body, *save)) {
        throw Refusal(Status::Conflict, "The save token is stale: the character has been saved since");
    }
    if (upload.refusal) {
        throw *upload.refusal;
    }

    for (const PreparedUpload::Table& table : upload.tables) {
        call.db.Run("REPLACE INTO save_tables VALUES (?, ?, ?, ?)",
                    {call.characterId, table.key, table.stored, IS_READ_AGAIN});
    }
    RequireFewTables(call);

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

bool IsShown(std::string_view key) {
    return std::ranges::find(SHOWN_TABLES, key) != std::end(SHOWN_TABLES);
}

JsonValue ShownSubData(const JsonObject& subData) {
    JsonObject shown;
    for (const std::string_view field : SHOWN_SUB_DATA) {
        if (const JsonValue* value = subData.Find(std::string(field))) {
            shown[std::string(field)] = *value;
        }
    }
    return shown;
}

/// The table as another player sees it. It was checked at upload, so it unpacks within the bound. A generated
/// character's save is the same for all who reached its step, so its name is put in.
std::string AsShown(const std::string& key, const std::string& value,
                    const std::optional<std::string>& name = std::nullopt) {
    JsonValue table = JsonValue::Parse(Unpack(value));
    if (!table.IsObject()) {
        return value;
    }
    if (key == SUB_DATA_TABLE) {
        JsonValue shown = ShownSubData(table.AsObject());
        if (name) {
            shown.AsObject()[USER_NAME] = *name;
        }
        return Compresson::CompressString(shown.ToJson());
    }
    const bool hadKey = table.AsObject().Remove(AUTH_KEY);
    return hadKey ? Compresson::CompressString(table.ToJson()) : value;
}

/// A player's name is the one the server holds: the save's may be older than the last change, or come from
/// another character's file.
JsonObject ShownTables(Context& context, int characterId) {
    JsonObject shown;
    const std::optional<std::string> name = Nicknames::Of(context, characterId).name;
    for (const Row& row :
         context.db.Rows("SELECT key, value FROM save_tables WHERE character = ? AND is_checked ORDER BY key",
                         {characterId})) {
        if (IsShown(row.Text("key"))) {
            shown[row.Text("key")] = AsShown(row.Text("key"), row.Text("value"), name);
        }
    }
    return shown;
}

/// A build of the game's own made every table, so each reads.
JsonObject ShownTables(const WorldSave& save, const std::optional<std::string>& name) {
    JsonObject shown;
    for (const auto& [key, value] : save.tables) {
        if (IsShown(key) && value.IsString()) {
            shown[key] = AsShown(key, value.AsString(), name);
        }
    }
    return shown;
}

/// A generated character shows the save of the step that it has reached, under its own name.
JsonObject ShownTablesOf(Context& context, int characterId) {
    JsonObject shown = ShownTables(context, characterId);
    if (!shown.empty()) {
        return shown;
    }
    const std::optional<WorldCharacter> generated = World::Find(context, characterId);
    const std::shared_ptr<const WorldSave> save =
        generated ? WorldSaves::At(context, generated->progress.stage, characterId) : nullptr;
    return save ? ShownTables(*save, Nicknames::Of(context, characterId).name) : shown;
}

/// The game reads the shown tables as one text, the JSON map packed as a save table is.
JsonObject OpponentAnswer(const JsonObject& shown) {
    const std::string packed = Compresson::CompressString(JsonValue(shown).ToJson());
    return JsonValue(ResponseGetUserData{.data = JsonValue(packed)}).AsObject();
}

bool IsProfileView(const Call& call) {
    const auto content = call.request.query.find(CONTENT_QUERY);
    return content != call.request.query.end() &&
           TryParseInt(content->second) == PracticeFights::PROFILE_CONTENT;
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
    Announce(call, OpponentViewed{targetId, answer});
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
    return OpponentAnswer(ShownTables(*save, std::nullopt));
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
    return upload;
}

JsonObject Saves::ExportedTablesOf(Context& context, int characterId) {
    JsonObject tables = AllTables(context, characterId);
    if (tables.empty()) {
        tables = ShownTablesOf(context, characterId);
    }
    for (auto& [key, value] : tables) {
        value = Unpack(value.AsString());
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
    for (const PreparedUpload::Table& table : checked) {
        context.db.Run("REPLACE INTO save_tables VALUES (?, ?, ?, ?)",
                       {characterId, table.key, table.stored, IS_READ_AGAIN});
    }
    context.db.Run("UPDATE saves SET token = ? WHERE character = ?", {Encoding::NewUuid(), characterId});
}

std::optional<std::string> Saves::JsonOf(Context& context, int characterId, const std::string& key) {
    const std::optional<std::string> value = FindCheckedTable(context, characterId, key);
    return value ? std::optional(Unpack(*value)) : std::nullopt;
}

std::optional<std::string> Saves::ShownJsonOf(Context& context, int characterId, const std::string& key) {
    if (std::optional<std::string> own = JsonOf(context, characterId, key)) {
        return own;
    }
    const std::optional<WorldCharacter> generated = World::Find(context, characterId);
    const std::shared_ptr<const WorldSave> save =
        generated ? WorldSaves::At(context, generated->progress.stage, characterId) : nullptr;
    const JsonValue* table = save ? save->tables.Find(key) : nullptr;
    return table && table->IsString() ? std::optional(Unpack(table->AsString())) : std::nullopt;
}

}  // namespace ember::backend
