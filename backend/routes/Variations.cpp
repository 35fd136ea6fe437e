/*
 * Serves the listing and the storing of a character's experiment variations over one table. Both
 * handlers take the character from the call and not from the body, and keep nothing in memory, so
 * what the POST stored is what the next GET reads back.
 */
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "engine/json/Fields.h"
#include "sdk/cloud/ab_test/ABTestRecords.h"

// Keeps each character's variation of every A/B experiment. The first variation stored for an experiment
// stays, as a player who was shown one variation must not be moved to another.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

// The primary key is what lets SetVariation tell a second variation of the same experiment from a
// first one.
const Schema SCHEMA{"variations", {R"(
    CREATE TABLE variations (
        character INTEGER NOT NULL REFERENCES characters,
        experiment INTEGER NOT NULL,
        variation TEXT NOT NULL,
        reason TEXT NOT NULL,
        PRIMARY KEY (character, experiment)
    ) STRICT
)"}};

struct SetVariationBody {
    int experimentKey = 0;
    std::string variation;
    std::string reason;

    void Describe(Fields& f) {
        f.Required("experimentKey", experimentKey);
        f.Required("variation", variation);
        f("reason", reason);
    }
};

ResponseGetVariation ListVariations(Call& call) {
    ResponseGetVariation answer;
    for (const Row& row : call.db.Rows(
             "SELECT experiment, variation, reason FROM variations WHERE character = ? ORDER BY experiment",
             {call.characterId})) {
        answer.list.push_back({.experimentKey = row.Int("experiment"),
                               .variation = row.Text("variation"),
                               .reason = row.Text("reason")});
    }
    return answer;
}

ResponseSuccessCodeBase SetVariation(Call& call, const SetVariationBody& body) {
    // A row already held makes the insert do nothing, without an error. After "A" is stored for
    // experiment 7, a POST of "B" for 7 still answers success, and the list goes on giving "A".
    // The values follow the column order of the table.
    call.db.Run("INSERT OR IGNORE INTO variations VALUES (?, ?, ?, ?)",
                {call.characterId, body.experimentKey, body.variation, body.reason});
    return {};
}

const Route ROUTES[] = {
    {GET, "/zovuri/{character}/variation", Access::OwnCharacter, ListVariations},
    {POST, "/zovuri/{character}/variation/set", Access::OwnCharacter, SetVariation},
};

}  // namespace
}  // namespace ember::backend
