#include "backend/routes/ToolExports.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "backend/common/Nicknames.h"
#include "backend/common/Saves.h"
#include "backend/framework/Route.h"
#include "backend/routes/Operators.h"
#include "engine/base/Parse.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "player/records/LastUserLoginInfo.h"

namespace ember::backend {
namespace {

using enum HttpMethod;

/// The audit tool's folders under the backend's data folder, so that the tool opens the same folder.
constexpr std::string_view DOCUMENT_PATH = "datas/tool_input/data.json";
constexpr std::string_view SPLIT_PATH = "datas/split/world";
constexpr std::string_view USERS_FOLDER = "users";
constexpr std::string_view CHEATERS_FOLDER = "cheaters";
constexpr std::string_view LOGINS_FOLDER = "loginDatas";
/// A player's id in an export: the character's, never the key that signs in.
constexpr std::string_view PLAYER_PREFIX = "c";
constexpr const char* SUB_DATA_TABLE = "sub_data";
constexpr const char* AUTH_KEY = "AuthKey";
/// Its store receipts would let anyone who holds the export claim the purchases; no audit reads them.
constexpr const char* PURCHASE_LOG_TABLE = "purchase_log";
constexpr int WORLD_ACCOUNT_ID = 0;
/// The game's login records count in Korean time.
constexpr TimeSpan KOREAN_OFFSET(9, 0, 0);
/// An export holds every player's save, so it is as private as the database. It is written again at will.
constexpr WriteOptions EXPORT_FILE{.ownerOnly = true, .durable = false};

/// Two exports at once would write over each other's files. One per process, since the folder is the data
/// folder's and a process serves one.
std::mutex exporting;

struct RestoreBody {
    OrderedMap<std::string, std::string> tables;

    void Describe(Fields& f) { f.Required("tables", tables); }
};

std::string PlayerIdOf(int characterId) {
    return std::string(PLAYER_PREFIX) + std::to_string(characterId);
}

/// What a game that read its save would hold, but its receipts: the tables as text, and the id in the sub
/// data. A restore leaves the receipts on the backend as they are.
JsonObject ExportedUser(Context& context, int characterId) {
    JsonObject tables = Saves::ExportedTablesOf(context, characterId);
    tables.Remove(PURCHASE_LOG_TABLE);
    if (JsonValue* subData = tables.Find(SUB_DATA_TABLE)) {
        JsonValue record = JsonValue::Parse(subData->AsString());
        if (record.IsObject()) {
            record.AsObject()[AUTH_KEY] = PlayerIdOf(characterId);
            *subData = record.ToJson();
        }
    }
    return tables;
}

std::string LoginOf(Context& context, const Row& character) {
    const int64_t lastSeen = (character.Time("updated") + KOREAN_OFFSET).Ticks();
    const LastUserLoginInfo login{
        .AuthKey = PlayerIdOf(static_cast<int>(character.Int("id"))),
        .UserName = Nicknames::Of(context, static_cast<int>(character.Int("id"))).name,
        .DeviceId = std::string(),
        .LastConnectTime = lastSeen,
        .LastDataSaveTime = lastSeen,
    };
    return Json::Write(login);
}

/// Writes a player's records as the export holds them: each table's text as a JSON string. The world's
/// characters show the saves of a few dozen steps, so most of their tables are the same texts, and each of
/// those is quoted once rather than once for every character that shows it.
class RecordsWriter {
public:
    std::string Write(const JsonObject& tables, bool isGenerated) {
        std::string records = "{";
        for (const auto& [key, value] : tables) {
            if (records.size() > 1) {
                records += ',';
            }
            records += JsonValue(key).ToJson();
            records += ':';
            // The sub data carries the character's own name and id.
            const bool isShared = isGenerated && key != SUB_DATA_TABLE;
            records += isShared ? Quoted(value.AsString()) : JsonValue(value).ToJson();
        }
        return records + '}';
    }

private:
    const std::string& Quoted(const std::string& table) {
        std::string& text = quoted[table];
        if (text.empty()) {
            text = JsonValue(table).ToJson();
        }
        return text;
    }

    std::unordered_map<std::string, std::string> quoted;
};

/// What is small enough to gather before it is written: the players' records go out one at a time.
struct Gathered {
    JsonObject cheaters;
    JsonObject logins;
    int players = 0;
};

/// Writes the document into a file beside it, which takes its place only once it is whole.
class DocumentWriter {
public:
    explicit DocumentWriter(std::string path) : path(std::move(path)), part(this->path + ".part") {
        std::filesystem::create_directories(std::filesystem::path(this->path).parent_path());
        // Made owner-only before the stream opens it, so that no reader ever finds it open to others.
        Files::Write(part, "", EXPORT_FILE);
        stream.open(part, std::ios::binary | std::ios::trunc);
        stream << "{\"user\":{";
    }

    void AddUser(const std::string& player, const std::string& records) {
        stream << (isFirst ? "" : ",") << JsonValue(player).ToJson() << ':' << records;
        isFirst = false;
    }

    void Finish(const Gathered& gathered) {
        stream << "},\"user_cheater\":" << JsonValue(gathered.cheaters).ToJson()
               << ",\"user_login\":" << JsonValue(gathered.logins).ToJson() << '}';
        stream.close();
        if (!stream) {
            throw FileError("Cannot write " + part);
        }
        std::filesystem::rename(part, path);
    }

private:
    std::string path;
    std::string part;
    std::ofstream stream;
    bool isFirst = true;
};

void WriteSplitRecords(const std::string& root, const std::string& player, const std::string& records) {
    Files::Write(Files::PathInside(root, std::string(USERS_FOLDER) + "/" + player + ".json"), records,
                 EXPORT_FILE);
}

void WriteSplitRest(const std::string& root, const Gathered& gathered) {
    Files::CreateFolders(Files::PathInside(root, CHEATERS_FOLDER));
    for (const auto& [player, banned] : gathered.cheaters) {
        Files::Write(Files::PathInside(root, std::string(CHEATERS_FOLDER) + "/" + player), "", EXPORT_FILE);
    }
    for (const auto& [player, login] : gathered.logins) {
        Files::Write(Files::PathInside(root, std::string(LOGINS_FOLDER) + "/" + player + ".json"),
                     JsonValue(login).ToJson(), EXPORT_FILE);
    }
}

JsonObject WriteExport(Call& call) {
    return ToolExports::Write(call);
}

int CharacterOfPlayer(Call& call) {
    const std::string& player = call.Path("player");
    const std::optional<int> id =
        player.starts_with(PLAYER_PREFIX) ? TryParseInt(player.substr(PLAYER_PREFIX.size())) : std::nullopt;
    const std::optional<Row> character =
        id ? call.db.First("SELECT account FROM characters WHERE id = ?", {*id}) : std::nullopt;
    if (!character) {
        throw Refusal(Status::NotFound,
                      "There is no such player: the export is older than the backend's players");
    }
    if (character->Int("account") == WORLD_ACCOUNT_ID) {
        throw Refusal(Status::Conflict, "A generated character's save is the world's, and is not restored");
    }
    return *id;
}

JsonObject RestorePlayer(Call& call, const RestoreBody& body) {
    const int characterId = CharacterOfPlayer(call);
    JsonObject tables;
    for (const auto& [key, json] : body.tables) {
        tables[key] = json;
    }
    Saves::Replace(call, characterId, tables);
    return {{"restored", static_cast<int>(tables.size())}};
}

const Route ROUTES[] = {
    // Apart, so that however long the export takes it holds no player's call.
    {POST, "/operator/export", Access::Operator, WriteExport, Turn::Apart},
    {PUT, "/operator/player/{player}/save", Access::Operator, RestorePlayer},
};

}  // namespace

JsonObject ToolExports::Write(Context& context) {
    const std::unique_lock turn(exporting, std::try_to_lock);
    if (!turn.owns_lock()) {
        throw Refusal(Status::Conflict, "An export is being written; ask again when it is done");
    }
    const std::string folder = Operators::FolderOf(context);
    const std::string document = Files::PathInside(folder, DOCUMENT_PATH);
    const std::string split = Files::PathInside(folder, SPLIT_PATH);
    std::filesystem::remove_all(split);
    DocumentWriter writer(document);
    RecordsWriter quoting;
    Gathered gathered;
    for (const Row& character :
         context.db.Rows("SELECT characters.id, characters.account, characters.updated, accounts.is_banned "
                         "FROM characters "
                         "JOIN accounts ON accounts.id = characters.account ORDER BY characters.id")) {
        const int characterId = static_cast<int>(character.Int("id"));
        const std::string player = PlayerIdOf(characterId);
        const bool isGenerated = character.Int("account") == WORLD_ACCOUNT_ID;
        const std::string records = quoting.Write(ExportedUser(context, characterId), isGenerated);
        writer.AddUser(player, records);
        WriteSplitRecords(split, player, records);
        if (character.Int("is_banned") != 0) {
            gathered.cheaters[player] = true;
        }
        gathered.logins[player] = LoginOf(context, character);
        ++gathered.players;
    }
    writer.Finish(gathered);
    WriteSplitRest(split, gathered);
    return {{"document", document}, {"split", split}, {"players", gathered.players}};
}

}  // namespace ember::backend
