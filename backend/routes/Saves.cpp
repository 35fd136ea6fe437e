#include "backend/routes/Saves.h"

#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Characters.h"
#include "core/save/Compresson.h"
#include "engine/base/Strings.h"
#include "engine/platform/Encoding.h"
#include "sdk/cloud/save/SaveRecords.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// The field of a save that holds the player's key to the account.
constexpr const char* AUTH_KEY = "AuthKey";

const Schema SCHEMA{"saves", {R"(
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
)"}};

std::optional<Row> FindSave(Call& call) {
    return call.db.First("SELECT * FROM saves WHERE character = ?", {call.characterId});
}

std::optional<std::string> FindTable(Context& context, int characterId, const std::string& key) {
    const std::optional<Row> row =
        context.db.First("SELECT value FROM save_tables WHERE character = ? AND key = ?", {characterId, key});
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

std::string Unpack(const std::string& value) {
    std::string json;
    Compresson::CheckBase64AndDecompress(value, json);
    return json;
}

/// A game that missed the answer to its own last upload still quotes the token before, with a higher count.
/// Nobody has saved in between, so it may go on.
bool IsUpToDate(const Call& call, const PutDataBody& body, const Row& save) {
    const bool missedOwnAnswer = call.sessionId == save.Int("session") &&
                                 body.saveToken == save.Text("quoted_token") &&
                                 body.integratedSaveCount > save.Int("count");
    return body.saveToken == save.Text("token") || missedOwnAnswer;
}

ResponsePutData Upload(Call& call, const PutDataBody& body) {
    Require(!IsBlank(body.saveToken) && body.integratedSaveCount > 0, "The save token or count is missing");
    Require(body.keys.size() == body.values.size(), "The keys and the values differ in number");
    if (const std::optional<Row> save = FindSave(call); save && !IsUpToDate(call, body, *save)) {
        throw Refusal(Status::Conflict, "The save token is stale: the character has been saved since");
    }

    for (size_t i = 0; i < body.keys.size(); ++i) {
        Require(!body.keys[i].empty(), "A table has no key");
        call.db.Run("REPLACE INTO save_tables VALUES (?, ?, ?)",
                    {call.characterId, body.keys[i], body.values[i]});
    }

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

/// Absent for a table that cannot be read, since it might hold the key all the same.
std::optional<std::string> WithoutAuthKey(const std::string& value) {
    try {
        JsonValue table = JsonValue::Parse(Unpack(value));
        const bool hadKey = table.IsObject() && table.AsObject().Remove(AUTH_KEY);
        return hadKey ? Compresson::CompressString(table.ToJson()) : value;
    } catch (const ParseError&) {
        return std::nullopt;
    }
}

/// Neither the key nor the save token is in it.
JsonObject ReadOpponent(Call& call) {
    const int targetId = call.PathInt("target");
    if (!Characters::Find(call, targetId)) {
        throw Refusal(Status::NotFound, "There is no such character");
    }

    JsonObject shown;
    for (const auto& [key, value] : AllTables(call, targetId)) {
        if (const std::optional<std::string> table = WithoutAuthKey(value.AsString())) {
            shown[key] = *table;
        }
    }

    JsonObject answer = JsonValue(ResponseGetUserData{.data = std::move(shown)}).AsObject();
    Announce(call, OpponentViewed{targetId, answer});
    return answer;
}

const Route ROUTES[] = {
    {PUT, "/character/{character}/data/common", Access::OwnCharacter, Upload},
    {PUT, "/character/{character}/data/common/string", Access::OwnCharacter, Upload},
    {GET, "/character/{character}/data/common", Access::OwnCharacter, ReadAll},
    {GET, "/character/{character}/data/common/part", Access::OwnCharacter, ReadPart},
    {GET, "/character/{character}/data/common/target/{target}", Access::OwnCharacter, ReadOpponent},
};

}  // namespace

std::optional<std::string> Saves::JsonOf(Context& context, int characterId, const std::string& key) {
    const std::optional<std::string> value = FindTable(context, characterId, key);
    return value ? std::optional(Unpack(*value)) : std::nullopt;
}

}  // namespace ember::backend
