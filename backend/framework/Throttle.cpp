/*
 * Limits how often a client may take an action, with one database row for each pair of action and
 * client. `Take` clears outdated rows, then opens a window or counts within the open one, and
 * `Count` turns its refusal into an exception.
 */
#include "backend/framework/Throttle.h"

#include "backend/framework/Refusal.h"
#include "backend/framework/Schema.h"

namespace ember::backend {
namespace {

const Schema SCHEMA{"throttle",
                    {R"(
    CREATE TABLE throttle (
        action TEXT NOT NULL,
        client TEXT NOT NULL,
        window_start INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (action, client)
    ) STRICT
)",
                     // A client that names itself anew each time leaves a row a call behind.
                     "CREATE INDEX throttle_windows ON throttle (action, window_start)"}};

}  // namespace

void Throttle::Count(Context& context, const RateLimit& limit, const std::string& client) {
    if (!Take(context, limit, client)) {
        throw Refusal(Status::TooManyRequests, "The client has made too many of these calls of late");
    }
}

bool Throttle::Take(Context& context, const RateLimit& limit, const std::string& client) {
    // This clears the action's outdated rows for all clients, so those that never return leave
    // nothing behind for long.
    context.db.Run("DELETE FROM throttle WHERE action = ? AND window_start <= ?",
                   {limit.action, context.now - limit.window});
    const std::optional<Row> row = context.db.First(
        "SELECT window_start, count FROM throttle WHERE action = ? AND client = ?", {limit.action, client});
    if (!row || context.now >= row->Time("window_start") + limit.window) {
        // A window starts at the client's own first call, which already counts as 1.
        context.db.Run("REPLACE INTO throttle VALUES (?, ?, ?, 1)", {limit.action, client, context.now});
        return true;
    }
    // With `most` at 30, the 30th call reads 29 and passes; the 31st reads 30 and is refused.
    if (row->Int("count") >= limit.most) {
        return false;
    }
    context.db.Run("UPDATE throttle SET count = count + 1 WHERE action = ? AND client = ?",
                   {limit.action, client});
    return true;
}

}  // namespace ember::backend
