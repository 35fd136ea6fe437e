/*
 * Gives each new character a generated name, then lets its player choose, check and change it. A
 * listener inserts the row when the character's creation is announced; the routes only update that
 * row, so they count on the listener having run. Choosing and changing share one availability test
 * and one write. Choosing works until `is_chosen` is set, while a change uses up a free one or
 * spends an item.
 */
#include "backend/common/Nicknames.h"

#include "backend/common/Characters.h"
#include "backend/common/Currencies.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "sdk/cloud/account/AccountRecords.h"
#include "sdk/util/VantelUtil.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// Both limits count UTF-16 units, so a symbol outside the basic plane, such as most emoji, counts
// as two.
constexpr int MIN_LENGTH = 2;
constexpr int MAX_LENGTH = 12;
constexpr int CHANGE_TICKET_ITEM_ID = 20161;
// The number is padded to four digits and grows beyond them: 7 gives Demon0007 and 12345 gives
// Demon12345. Five letters and seven digits just fill the 12 units of `MAX_LENGTH`.
constexpr const char* GIVEN_NAME_PATTERN = "Demon{0:D4}";
/// The pattern's numbers that fit in a name, seven digits at most, which players' ids count past in time.
constexpr int GIVEN_NUMBERS = 10'000'000;
constexpr const char* UNAVAILABLE = "The nickname is taken or not allowed";

// The collation belongs to the column, so the lookups by `name = ?` ignore case in the same way as
// the unique constraint.
const Schema SCHEMA{"nicknames", {R"(
    CREATE TABLE nicknames (
        character INTEGER PRIMARY KEY REFERENCES characters,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        is_chosen INTEGER NOT NULL DEFAULT 0,
        free_changes_used INTEGER NOT NULL DEFAULT 0
    ) STRICT
)"}};

struct NicknameBody {
    std::string nickname;

    void Describe(Fields& f) { f.Required("nickname", nickname); }
};

// The query comes last, so a name of the wrong length or form costs no lookup. The lookup does not
// leave out the asker, whose present name therefore counts as taken.
bool IsAvailable(Context& context, const std::string& name) {
    const int length = Utf16Length(name);
    return length >= MIN_LENGTH && length <= MAX_LENGTH &&
           VantelUtil::CheckNicknameCondition(RegexCondition::All, name) &&
           !context.db.First("SELECT 1 FROM nicknames WHERE name = ?", {name});
}

void GiveName(Context& context, const CharacterCreated& created) {
    int number = created.characterId % GIVEN_NUMBERS;
    // A player may already hold a name of this pattern, so the number moves on until one is free.
    // Id 10000003 starts at 3 and tries Demon0003, then Demon0004; after 9999999 it wraps to 0.
    while (!IsAvailable(context, Format(GIVEN_NAME_PATTERN, number))) {
        number = (number + 1) % GIVEN_NUMBERS;
    }
    context.db.Run("INSERT INTO nicknames (character, name) VALUES (?, ?)",
                   {created.characterId, Format(GIVEN_NAME_PATTERN, number)});
}

// Sets `is_chosen` on either path, so a change made before the first choice also uses up that
// choice.
void Rename(Call& call, const std::string& name) {
    call.db.Run("UPDATE nicknames SET name = ?, is_chosen = 1 WHERE character = ?", {name, call.characterId});
}

void PayForChange(Call& call) {
    // With one free change, the first finds 0 used and raises it to 1; the second finds 1, which
    // is not below 1, and spends the item.
    if (Nicknames::Of(call, call.characterId).freeChangesUsed < Nicknames::FREE_CHANGES) {
        call.db.Run("UPDATE nicknames SET free_changes_used = free_changes_used + 1 WHERE character = ?",
                    {call.characterId});
    } else {
        Currencies::Spend(call, call.characterId, CHANGE_TICKET_ITEM_ID, 1);
    }
}

ResponseGetNicknameData GetNickname(Call& call) {
    return {Nicknames::Of(call, call.characterId).name};
}

/// The first name that a player chooses is no change, and costs nothing.
ResponsePutEmpty ChooseNickname(Call& call, const NicknameBody& body) {
    if (Nicknames::Of(call, call.characterId).isChosen) {
        throw Refusal(Status::Conflict, "The nickname has been chosen already");
    }
    if (!IsAvailable(call, body.nickname)) {
        throw Refusal(Status::Conflict, UNAVAILABLE);
    }
    Rename(call, body.nickname);
    return {};
}

// Holds no name for the asker: another character may take it between this answer and the change,
// which is why the change checks again.
ResponseBase CheckNickname(Call& call, const NicknameBody& body) {
    if (!IsAvailable(call, body.nickname)) {
        throw Refusal::ByRule(UNAVAILABLE);
    }
    return {};
}

ResponseBase ChangeNickname(Call& call, const NicknameBody& body) {
    // Called for its refusal, and before the payment, so that an unavailable name costs neither a
    // free change nor an item.
    CheckNickname(call, body);
    PayForChange(call);
    Rename(call, body.nickname);
    return {};
}

const Listener<CharacterCreated> ON_CREATED{GiveName};

const Route ROUTES[] = {
    {GET, "/character/{character}/nickname", Access::OwnCharacter, GetNickname},
    {PUT, "/character/{character}/nickname", Access::OwnCharacter, ChooseNickname},
    {POST, "/character/{character}/nickname/check", Access::OwnCharacter, CheckNickname},
    {POST, "/character/{character}/nickname/change", Access::OwnCharacter, ChangeNickname},
};

}  // namespace

std::optional<int> Nicknames::CharacterNamed(Context& context, const std::string& name) {
    const std::optional<Row> row = context.db.First("SELECT character FROM nicknames WHERE name = ?", {name});
    return row ? std::optional(row->Int("character")) : std::nullopt;
}

Nickname Nicknames::Of(Context& context, int characterId) {
    const Row row = context.db.One("SELECT * FROM nicknames WHERE character = ?", {characterId});
    return {row.Text("name"), row.Bool("is_chosen"), row.Int("free_changes_used")};
}

}  // namespace ember::backend
