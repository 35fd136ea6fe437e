#pragma once

#include "player/rules/cloud_save/SaveServices.h"

namespace ember {

/// A save server that answers each upload at once, storing it or not as the test says.
class AnsweringSaveServer : public SaveServices {
public:
    Task<bool> SaveData(SaveDataMap, SaveCallback onSend) override {
        ++uploads;
        if (onSend) {
            onSend(isStoring);
        }
        co_return isStoring;
    }

    bool IsInPlay() const override { return true; }

    bool isStoring = false;
    int uploads = 0;
};

}  // namespace ember
