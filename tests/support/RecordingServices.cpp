/*
 * Turns what the rules ask of the services into lists that a test can read, and holds delayed
 * calls back until it runs them.
 */
#include "tests/support/RecordingServices.h"

namespace ember {

void RecordingServices::Forget() {
    marks.clear();
    uploadChances.clear();
    events.clear();
    notices.clear();
    lackingItems.clear();
}

void RecordingServices::RunDelayedCalls() {
    // The list is emptied before the first call runs, so a call that invokes another leaves that
    // one for the next run.
    for (const auto& call : std::exchange(delayedCalls, {})) {
        call();
    }
}

void RecordingServices::SaveChangedDataToServer(int chance, const std::vector<LocalSaveDataType>& types) {
    marks.insert(types.begin(), types.end());
    uploadChances.push_back(chance);
}

void RecordingServices::Raise(UIEventType type, const IEventData& data) {
    const std::type_info* expected = RecordOf(type);
    if (expected && (!data.Type() || *data.Type() != *expected)) {
        throw ArgumentError(Format("{0} was raised without its record", EnumName(type)));
    }

    events.push_back(type);
    for (const auto& collect : collectors) {
        collect(data);
    }
}

}  // namespace ember
