#pragma once

#include <gmock/gmock.h>

#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "tables/TableManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {

/// The fixture for rules: a player at level 1 who owns nothing, over services that only take notes. The
/// shipped tables and texts are loaded. Change rows with `PutRows` and `EditRow`, and shared ones with
/// `Edit`.
class PlayerTest : public EngineTest {
protected:
    using SaveTexts = std::map<LocalSaveDataType, std::string>;

    PlayerTest();

    /// Sets how many of an item the player holds, and forgets the notes so far. An item that the table lacks
    /// is added to it as a material.
    void Give(int64_t itemId, Decimal count);
    Decimal CountOf(int64_t itemId);

    /// Every record, as it would be saved now.
    SaveTexts SaveAll() const;

    /// A new state that is loaded from the player's save. Its stats are not yet built.
    std::unique_ptr<PlayerState> Reloaded() const;
    std::unique_ptr<PlayerState> Snapshot() const;

    /// Runs the action, and expects each record that it changes to be marked.
    void ExpectChangesMarked(const std::function<void()>& action);

    /// Runs the action, and expects every record to stay as it was.
    void ExpectNoChange(const std::function<void()>& action);

    std::shared_ptr<vantel::SharedStaticDataWrapper> sharedTables = SharedTables();
    vantel::SharedStaticDataWrapper& shared = *sharedTables;

    PlayerState state{std::make_unique<RecordingServices>()};
    PlayerRecords& records = state.Records();
    RecordingServices& services = static_cast<RecordingServices&>(state.Services());

private:
    std::unique_ptr<PlayerState> LoadedCopy(bool isSnapshot) const;
};

}  // namespace ember
