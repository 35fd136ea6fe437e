#include "player/rules/cloud_save/SaveServices.h"

namespace ember {

std::unique_ptr<SaveServices> SaveServices::MakeLive() {
    return std::make_unique<SaveServices>();
}

Task<bool> SaveServices::SaveData(SaveDataMap, SaveCallback onSend) {
    if (onSend) {
        onSend(false);
    }
    co_return false;
}

}  // namespace ember
