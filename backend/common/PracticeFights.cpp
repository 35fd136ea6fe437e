#include "backend/common/PracticeFights.h"

#include "backend/framework/Schema.h"

namespace ember::backend::PracticeFights {
namespace {

/// A practice fight follows its profile within minutes; its result is shared before the popup's countdown
/// ends.
constexpr TimeSpan PRACTICE_WINDOW = TimeSpan::FromHours(1);

const Schema SCHEMA{"practice_fights", {R"(
    CREATE TABLE practice_profiles (
        character INTEGER NOT NULL REFERENCES characters,
        opponent INTEGER NOT NULL,
        opened INTEGER NOT NULL,
        PRIMARY KEY (character, opponent)
    ) STRICT;
)"}};

}  // namespace

void NoteProfileOpened(Context& context, int characterId, int opponentId) {
    if (characterId == opponentId) {
        return;
    }
    // What is past the window counts for nothing, so the table holds only the last hour's profiles.
    context.db.Run("DELETE FROM practice_profiles WHERE character = ? AND opened < ?",
                   {characterId, context.now - PRACTICE_WINDOW});
    context.db.Run("REPLACE INTO practice_profiles (character, opponent, opened) VALUES (?, ?, ?)",
                   {characterId, opponentId, context.now});
}

std::vector<int> RecentOpponents(Context& context, int characterId) {
    std::vector<int> opponents;
    for (const Row& row :
         context.db.Rows("SELECT opponent FROM practice_profiles WHERE character = ? AND opened >= ?",
                         {characterId, context.now - PRACTICE_WINDOW})) {
        opponents.push_back(row.Int("opponent"));
    }
    return opponents;
}

}  // namespace ember::backend::PracticeFights
