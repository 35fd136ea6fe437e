/*
 * Completes with false for every save and never invokes the callback, so callers must go by the
 * task's result.
 */
#include "session/save/SaveCalls.h"

namespace ember {

Task<bool> SaveCalls::SaveData(SaveDataMap, SaveCallback) {
    co_return false;
}

}  // namespace ember
