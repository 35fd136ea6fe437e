/*
 * Brings each registered feature's tables up to date by running the steps beyond the count stored
 * for it in `schemas`.
 */
#include "backend/framework/Schema.h"

namespace ember::backend {

Schema::Schema(std::string feature, std::initializer_list<Sql> steps)
    : Registered(this), feature(std::move(feature)), steps(steps) {}

void Schema::UpgradeAll(Database& db) {
    db.RunScript("CREATE TABLE IF NOT EXISTS schemas (feature TEXT PRIMARY KEY, steps INTEGER NOT NULL)");
    for (const Schema* schema : All()) {
        schema->Upgrade(db);
    }
}

void Schema::Upgrade(Database& db) const {
    const std::optional<Row> known = db.First("SELECT steps FROM schemas WHERE feature = ?", {feature});
    const size_t done = known ? known->Int("steps") : 0;
    if (done > steps.size()) {
        throw DatabaseError("The backend's " + feature + " were written by a newer version of the game");
    }

    // With 3 steps recorded and 5 in the code, this runs `steps[3]` and `steps[4]`, recording 4
    // and then 5. Recording after each step lets a later run resume behind the last one recorded.
    for (size_t step = done; step < steps.size(); ++step) {
        db.RunScript(steps[step]);
        db.Run("REPLACE INTO schemas VALUES (?, ?)", {feature, step + 1});
    }
}

}  // namespace ember::backend
