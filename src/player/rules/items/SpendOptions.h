#pragma once

#include <functional>
#include <string>

namespace ember {

/// What only a few spends need to say: `UseItem(id, cost, source, {.tag = "summon", .callback = grant})`.
struct SpendOptions {
    static constexpr int NO_PACKAGE = -1;

    // For the backend, which hears of a spend of paid gems if it has a tag.
    int instantPackageDataId = NO_PACKAGE;
    bool isInstantConsume = false;
    std::string tag;

    /// Runs once the price is paid, and never when it is not. For paid gems that is when the backend has
    /// agreed, and so not at all without a tag.
    std::function<void()> callback;
    /// Runs in place of `callback` when the backend refuses paid gems.
    std::function<void()> onRefused;

    /// Takes only this id, and none of the others that its currency is held under.
    bool isSingle = false;

    void RunCallback() const {
        if (callback) {
            callback();
        }
    }

    void RunOnRefused() const {
        if (onRefused) {
            onRefused();
        }
    }
};

}  // namespace ember
