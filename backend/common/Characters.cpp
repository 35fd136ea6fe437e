#include "backend/common/Characters.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "backend/common/Nicknames.h"
#include "backend/common/Progress.h"
#include "backend/common/Saves.h"
#include "backend/common/Server.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/world/World.h"
#include "sdk/cloud/CloudRecords.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// The game makes a character only after its player has given up the last one.
constexpr size_t MAX_CHARACTERS = 10;
/// As many players again as the world's own characters, with which the backend runs unnoticed; the
/// generated characters are not counted. A player is an account, which its operator invited, whatever
/// characters it holds, so that one account's characters take one place.
constexpr int64_t MAX_PLAYERS = 10'000;
/// An account counts towards the bound for good once the server believes one of its characters past the first
/// stage, which only play brings, and one whose characters have not come so far only for this long after
/// making one: a game clears its first stage within seconds, and characters that never play, or upload only
/// empty saves, must not keep every later newcomer out.
constexpr TimeSpan UNPLAYED_CHARACTER_COUNTS = TimeSpan::FromHours(1);

const Schema SCHEMA{"characters",
                    {R"(
    CREATE TABLE characters (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts,
        language TEXT NOT NULL DEFAULT '',
        start_version TEXT NOT NULL,
        created INTEGER NOT NULL,
        updated INTEGER NOT NULL
    ) STRICT
)",
                     // An account's characters, as a banned one's are found from it.
                     "CREATE INDEX characters_account ON characters (account)"}};

/// The longest tags have a script and a region, such as "zh-Hant-TW"; the game's own names are longer, as
/// "chineseTraditional".
constexpr size_t MAX_LANGUAGE_LENGTH = 32;

struct LanguageBody {
    std::string language;

    void Describe(Fields& f) { f.Required("language", language); }
};

ResponseGetCharacterList ListCharacters(Call& call) {
    return {.list = Characters::OfAccount(call, call.accountId)};
}

/// A new account's first character keeps the account for good, so these are bounded as a whole; the pace of
/// each installation's new players is counted where their accounts were made (`Accounts`).
void RequireRoomForNewPlayer(Call& call) {
    const int64_t players =
        call.db
            .One(JOINED_SQL<"SELECT count(DISTINCT account) AS n FROM characters WHERE id < ? "
                            "AND (created > ? OR id IN ",
                            Progress::PLAYED_CHARACTERS, ")">,
                 {World::FIRST_CHARACTER_ID, call.now - UNPLAYED_CHARACTER_COUNTS})
            .Int64("n");
    if (players >= MAX_PLAYERS) {
        throw Refusal(Status::Unavailable, "The backend holds as many players as it may");
    }
}

ResponsePostCharacter CreateCharacter(Call& call, const PostCharacterBody& body) {
    Require(!body.version.empty(), "The version is missing");
    const size_t held = Characters::OfAccount(call, call.accountId).size();
    if (held >= MAX_CHARACTERS) {
        throw Refusal::ByRule("The account has as many characters as it may");
    }
    if (held == 0) {
        RequireRoomForNewPlayer(call);
    }

    // Below the world's characters, so that the players' ids go on counting from 1.
    const Row character = call.db.One(
        "INSERT INTO characters (id, account, start_version, created, updated) "
        "VALUES ((SELECT ifnull(max(id), 0) + 1 FROM characters WHERE id < ?), ?, ?, ?, ?) RETURNING id",
        {World::FIRST_CHARACTER_ID, call.accountId, body.version, call.now, call.now});
    Announce(call, CharacterCreated{character.Int("id")});
    return {};
}

/// A language tag, such as "ko" or "zh-TW", is a few letters, digits and hyphens.
bool IsLanguageTag(std::string_view language) {
    const auto isTagCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    };
    return language.size() <= MAX_LANGUAGE_LENGTH && std::ranges::all_of(language, isTagCharacter);
}

ResponseSuccessCodeBase SetLanguage(Call& call, const LanguageBody& body) {
    Require(IsLanguageTag(body.language), "The language is no language tag");
    call.db.Run("UPDATE characters SET language = ? WHERE id = ?", {body.language, call.characterId});
    return {};
}

void NoteUpdate(Context& context, const SaveStored& save) {
    context.db.Run("UPDATE characters SET updated = ? WHERE id = ?", {context.now, save.characterId});
}

const Listener<SaveStored> ON_SAVE{NoteUpdate};

const Route ROUTES[] = {
    {GET, "/character/list", Access::Account, ListCharacters},
    {POST, "/character", Access::Account, CreateCharacter},
    {POST, "/character/{character}/language", Access::OwnCharacter, SetLanguage},
};

}  // namespace

std::optional<Character> Characters::Find(Context& context, int characterId) {
    const std::optional<Row> row = context.db.First(
        "SELECT characters.*, previous_version FROM characters JOIN accounts ON accounts.id = account "
        "WHERE characters.id = ?",
        {characterId});
    if (!row) {
        return std::nullopt;
    }
    return Character{
        .userId = row->Int("account"),
        .id = characterId,
        .languageDivisionServerId = Server::ID,
        .nickname = Nicknames::Of(context, characterId).name,
        .lastUpdateTime = row->IsoTime("updated"),
        .createdTime = row->IsoTime("created"),
        .lastLoginVersion = row->Text("previous_version"),
        .language = row->Text("language"),
        .startClientVersion = row->Text("start_version"),
    };
}

std::vector<Character> Characters::OfAccount(Context& context, int accountId) {
    std::vector<Character> characters;
    for (const Row& row :
         context.db.Rows("SELECT id FROM characters WHERE account = ? ORDER BY id", {accountId})) {
        characters.push_back(Find(context, row.Int("id")).value());
    }
    return characters;
}

}  // namespace ember::backend
