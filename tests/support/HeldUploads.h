#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "player/rules/cloud_save/SaveServices.h"

namespace ember {

/// A save server that answers an upload only when the test tells it to.
class HeldUploads : public SaveServices {
public:
    std::vector<CompletionSource<bool>> answers;

    Task<bool> SaveData(SaveDataMap /*dataMap*/, SaveCallback onSend) override {
        answers.emplace_back();
        const bool isStored = co_await answers.back().GetTask();
        if (onSend) {
            onSend(isStored);
        }
        co_return isStored;
    }
};

}  // namespace ember
