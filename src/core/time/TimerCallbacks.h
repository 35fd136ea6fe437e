#pragma once

#include "core/time/DayOffsetType.h"
#include "engine/async/Callback.h"

namespace ember {

/// One registration with a timer of the `TimeManager`.
struct TimePassData {
    /// The boundary that a day callback waits for.
    DayOffsetType Type = DayOffsetType::NONE;
    std::function<void()> OnPass;

    ObjectId owner;
    /// Absent for a lambda, which stays until its owner ends.
    std::optional<AnyMethod> method;
};

/// The callbacks of one timer, in the order they were added. They may add and remove others while they run.
class TimerCallbacks {
public:
    template <class Owner, class Function>
    void Add(Owner* owner, Function function, DayOffsetType type = DayOffsetType::NONE) {
        TimePassData entry{type, Callback(owner, function), owner->Identity(), std::nullopt};
        if constexpr (std::is_member_function_pointer_v<Function>) {
            entry.method = AnyMethod(function);
        }
        Append(std::move(entry));
    }

    /// Removes every registration of that method of that owner.
    void Remove(const Object& owner, AnyMethod method);

    /// Runs the entries of these types. One that throws is reported, and the rest still run.
    void Run(const std::vector<DayOffsetType>& types = {DayOffsetType::NONE});

private:
    void Append(TimePassData entry);

    std::vector<std::shared_ptr<const TimePassData>> entries;
};

}  // namespace ember
