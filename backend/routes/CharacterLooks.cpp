#include "backend/routes/CharacterLooks.h"

#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "sdk/web/ResponseRecords.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/WingRows.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// Any id below this means the equipped one's own look.
constexpr int OWN_LOOK = -1;

const Schema SCHEMA{"character_looks", {R"(
    CREATE TABLE demon_looks (
        character INTEGER PRIMARY KEY REFERENCES characters,
        soul INTEGER NOT NULL,
        wing INTEGER NOT NULL,
        ego INTEGER NOT NULL
    ) STRICT
)"}};

struct DemonLookBody {
    int soulId = 0;
    int wingId = 0;
    int egoId = 0;

    void Describe(Fields& f) {
        f.Required("soulId", soulId);
        f.Required("wingId", wingId);
        f.Required("egoId", egoId);
    }
};

/// A look is of a companion that the tables know and the character holds, or the equipped one's own: others
/// see it, so it shows nothing that the character has not got. `heldSql` finds the character's copies of it.
template <class Row>
void RequireLook(Call& call, const Table<Row>& rows, Sql heldSql, int id) {
    if (id <= OWN_LOOK) {
        return;
    }
    if (!rows.Find(&Row::id, id)) {
        throw Refusal::ByRule("There is no such look");
    }
    if (!call.db.First(heldSql, {call.characterId, id})) {
        throw Refusal::ByRule("The character does not hold that look");
    }
}

ResponseBase ChangeDemonLook(Call& call, const DemonLookBody& body) {
    const SharedStaticDataWrapper& shared = call.Shared();
    RequireLook(call, shared.soulData, "SELECT 1 FROM souls WHERE character = ? AND soul = ?", body.soulId);
    RequireLook(call, shared.wingData, "SELECT 1 FROM wings WHERE character = ? AND wing = ?", body.wingId);
    RequireLook(call, shared.egoData, "SELECT 1 FROM egos WHERE character = ? AND ego = ?", body.egoId);
    call.db.Run("REPLACE INTO demon_looks VALUES (?, ?, ?, ?)",
                {call.characterId, body.soulId, body.wingId, body.egoId});
    return {};
}

const Route ROUTES[] = {
    {POST, "/character-look/{character}/demon", Access::OwnCharacter, ChangeDemonLook},
};

}  // namespace

CharacterLooks::DemonLooks CharacterLooks::Of(Context& context, int characterId) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM demon_looks WHERE character = ?", {characterId});
    if (!row) {
        return {};
    }
    return {.soulId = row->Int("soul"), .wingId = row->Int("wing"), .egoId = row->Int("ego")};
}

}  // namespace ember::backend
