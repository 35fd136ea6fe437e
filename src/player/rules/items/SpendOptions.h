#pragma once

#include <functional>
#include <string>

namespace ember {

/// What only a few spends need to say: `UseItem(id, cost, source, {.tag = "summon", .callback = grant})`.
struct SpendOptions {
    static constexpr int NO_PACKAGE = -1;

    // For the backend, which hears of a spend of a currency that it counts if it has a tag. Without one the
    // spend stands for a price that a route of the backend took already.
    int instantPackageDataId = NO_PACKAGE;
    bool isInstantConsume = false;
    std::string tag;

    /// Runs once the price is paid, and never when it is not. For a currency that the backend counts that is
    /// when the backend has agreed; for red gems without a tag, not at all.
    std::function<void()> callback;
    /// Runs in place of `callback` when the backend refuses the price, once it is given back.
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
