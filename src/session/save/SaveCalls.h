#pragma once

#include "session/SessionCalls.h"
#include "session/save/SaveDataMap.h"

namespace ember {

/// The cloud copy of the character in play.
class SaveCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    /// Compresses the records and uploads them in one request. True when the server stored them, which the
    /// callback hears too. It never throws. With an empty map or no character, the callback is not called.
    Task<bool> SaveData(SaveDataMap dataMap, SaveCallback onSend = {});
};

}  // namespace ember
