#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Ref.h"
#include "engine/async/Task.h"
#include "engine/base/Errors.h"
#include "player/rules/rankings/RankingData.h"
#include "tables/mail/MailBundleDto.h"
#include "ui/panels/PanelOpening.h"

namespace ember {

class Component;
class UIRankingEventRankingSlot;

/// The rows that every ranking list shares: a row stamped now, the player's own row, a list row with its
/// detail action, and the way to a ranked character's sheet.
namespace RankingRows {

/// What a list row's detail button does, for the row's data.
using RowAction = std::function<std::function<void()>(const UserRaidRankingData&)>;

/// A ranking row as the slots show it, stamped with the server's time now.
UserRaidRankingData Row(std::string name, int64_t score, int64_t characterId, int serverId);

/// Opens the sheet of a ranked character on its server; nothing where the sheet is not loaded.
std::function<void()> OpenSheet(int64_t characterId, int serverId);

/// The detail of a list whose troop rows carry the troop's id: a troop's row opens its members, any other
/// row the character's sheet.
RowAction MembersOrSheet(bool ranksTroops, std::function<void(int shockTroopId)> openMembers);

/// The player's troop's name; empty without a troop.
std::string OwnTroopName();

/// The name on the player's own row: its troop's where the list ranks troops, else its character's.
std::string OwnName(bool ranksTroops);

/// The row at `index`, numbered by position rather than by the server's ranks, with its detail action; a
/// slot past the rows hides.
void ShowRow(UIRankingEventRankingSlot& slot, int index, const std::vector<UserRaidRankingData>& rows,
             const RowAction& actionOf);

/// The player's own row at the server's rank (from 0), without a detail action until the caller adds one.
void ShowOwnRow(UIRankingEventRankingSlot& slot, int rank, const UserRaidRankingData& row);

/// The own row of a player without a score: the "not ranked" text and no detail action.
void ShowNotRanked(UIRankingEventRankingSlot& slot);

/// The first reward of the bundles that a ranking's top range pays; none when there are no bundles, or the
/// first is missing, empty or names no item. The bundle is looked up by its id, not by its position.
std::optional<vantel::MailBundleDto> FirstRewardOf(const std::vector<int>& mailBundleIds);

/// The first reward of a reward table's top range, its first row; none for an empty table.
template <class Table>
std::optional<vantel::MailBundleDto> TopRankReward(const Table& table) {
    if (table.empty()) {
        return std::nullopt;
    }
    return FirstRewardOf(table[0].mailBundleIds);
}

// How every ranking screen hears a refusal, of its board, a page or the player's place: the common refusal
// text says so while the screen that asked is in view, and the screen keeps what it showed, or closes if it
// showed no board. A record with an envelope is refused by its `successCode`, any other by the error that
// ends its read.

/// The screen that asks and, for a panel, the opening it asks in: a refusal that comes once that opening is
/// over is nobody's to say, as the opening since did not ask.
class Asker {
public:
    /// The screen as it is now, taken when the read is sent; not explicit, as the screens pass `this`.
    Asker(const Component* screen);

    bool IsThere() const;

private:
    Ref<const Component> screen;
    std::optional<PanelOpening> opening;
};

void SayRefused(const Asker& asker);
/// For a screen that keeps the player until its answer, which so cannot come late.
void SayRefused();

template <class Record>
bool IsRefused(const Record& record) {
    if constexpr (requires { record.successCode; }) {
        return record.successCode != 0;
    } else {
        return false;
    }
}

/// The answer, or nothing when it was refused, for a screen that says so itself.
template <class Record>
Task<std::optional<Record>> Accepted(Task<Record> read) {
    std::optional<Record> answer;
    try {
        answer = co_await std::move(read);
    } catch (const Error&) {
        answer.reset();
    }
    if (answer && IsRefused(*answer)) {
        answer.reset();
    }
    co_return answer;
}

/// The answer, or nothing when it was refused, which is then said.
template <class Record>
Task<std::optional<Record>> Heard(Asker asker, Task<Record> read) {
    std::optional<Record> answer = co_await Accepted(std::move(read));
    if (!answer) {
        SayRefused(asker);
    }
    co_return answer;
}

/// Whether the read of a board or a page went through.
Task<bool> IsHeard(Asker asker, Task<> read);
/// The player's place from 1, or 0, as with no place, when it was refused.
Task<int> PlaceHeard(Asker asker, Task<int> read);
/// A board and then the player's place on it, which is not asked for once the board was refused: nothing
/// then, so a refusal is said once.
Task<std::optional<int>> BoardAndPlaceHeard(Asker asker, Task<> board, std::function<Task<int>()> place);

}  // namespace RankingRows

}  // namespace ember
