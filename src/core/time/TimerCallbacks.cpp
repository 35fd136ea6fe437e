/*
 * Keeps one timer's registrations as shared entries, of which a run takes its own snapshot.
 */
#include "core/time/TimerCallbacks.h"

#include "engine/async/Signal.h"

namespace ember {

void TimerCallbacks::Remove(const Object& owner, AnyMethod method) {
    std::erase_if(entries, [&](const auto& entry) {
        return entry->owner == owner.Identity() && entry->method == method;
    });
}

void TimerCallbacks::Run(const std::vector<DayOffsetType>& types) {
    // Weak, so that an entry which an earlier callback removes is skipped.
    const std::vector<std::weak_ptr<const TimePassData>> due(entries.begin(), entries.end());
    // Callbacks added during this run are not in the snapshot and wait for the next one. The lock
    // keeps an entry alive even if its callback removes it.
    for (const auto& each : due) {
        const auto entry = each.lock();
        if (entry && std::ranges::count(types, entry->Type) > 0) {
            RunGuarded(entry->OnPass);
        }
    }
}

void TimerCallbacks::Append(TimePassData entry) {
    // Entries of ended owners are swept out here, at the next registration.
    std::erase_if(entries, [](const auto& each) { return !each->owner.IsAlive(); });
    entries.push_back(std::make_shared<const TimePassData>(std::move(entry)));
}

}  // namespace ember
