/*
 * Turns the key file in the data folder into a digest in a one-row table, and checks operator
 * calls against that digest. `Start` has to run before `Admit` or `FolderOf` can answer, because
 * both read the row it writes.
 */
#include "backend/routes/Operators.h"

#include "backend/framework/Call.h"
#include "backend/framework/Refusal.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Accounts.h"
#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Files.h"
#include "sdk/web/Wire.h"

namespace ember::backend {
namespace {

constexpr std::string_view OPERATOR_PREFIX = "Operator ";
constexpr size_t KEY_LENGTH = 40;
constexpr std::string_view KEY_ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// Only the key's digest is kept in the database, so that a copy of the database opens no operator's call.
const Schema SCHEMA{"operators", {R"(
    CREATE TABLE operator (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        key_digest TEXT NOT NULL,
        folder TEXT NOT NULL
    ) STRICT
)"}};

std::string KeyOf(const std::string& dataFolder) {
    const std::string path = Files::PathInside(dataFolder, Operators::KEY_FILE);
    if (const std::optional<std::string> stored = Files::ReadIfExists(path)) {
        // An emptied file would let in a call that brings an empty key, so it gets a new one.
        if (std::string key = Trim(*stored); !key.empty()) {
            return key;
        }
    }
    const std::string key = Crypto::RandomText(KEY_LENGTH, KEY_ALPHABET);
    // The newline added here is trimmed off when the file is read back, so the digest stays the
    // same from one start to the next.
    Files::Write(path, key + "\n", {.ownerOnly = true});
    return key;
}

bool HasPlayersToken(Call& call) {
    const std::string_view bearer = vantel::Wire::BEARER_PREFIX;
    const std::string& header = call.request.authorization;
    return header.starts_with(bearer) &&
           Accounts::FindSession(call, header.substr(bearer.size())).has_value();
}

}  // namespace

void Operators::Start(Context& context, const std::string& dataFolder) {
    const std::string digest = Encoding::ToHex(Crypto::Sha256(KeyOf(dataFolder)));
    // The row's id is always 1, so each start overwrites the digest and the folder. A replaced key
    // file or a moved data folder therefore takes effect at the next start.
    context.db.Run("REPLACE INTO operator VALUES (1, ?, ?)", {digest, dataFolder});
}

void Operators::Admit(Call& call) {
    const std::string& header = call.request.authorization;
    if (header.starts_with(OPERATOR_PREFIX)) {
        const std::optional<Row> row = call.db.First("SELECT key_digest FROM operator WHERE id = 1");
        const std::string digest = Encoding::ToHex(Crypto::Sha256(header.substr(OPERATOR_PREFIX.size())));
        // Without a row nothing matches, and the call ends at the 401 below. So does a wrong key,
        // which is never tried as a player's token.
        if (row && Crypto::SecretsEqual(digest, row->Text("key_digest"))) {
            return;
        }
    } else if (HasPlayersToken(call)) {
        // A live player session is known but not entitled, hence 403. A missing, malformed or
        // expired header falls through to the 401.
        throw Refusal(Status::Forbidden, "This call is the operator's");
    }
    throw Refusal(Status::Unauthorized, "This call needs the operator's key");
}

std::string Operators::FolderOf(Context& context) {
    return context.db.One("SELECT folder FROM operator WHERE id = 1").Text("folder");
}

}  // namespace ember::backend
