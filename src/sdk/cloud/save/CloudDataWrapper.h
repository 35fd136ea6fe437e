#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The base of one item of a payload.
class CloudDataBase {
public:
    /// Whether the item has changed since it was last saved.
    bool IsDirty() const { return isDirty; }
    void SetIsDirty(bool dirty) { isDirty = dirty; }

protected:
    /// The codes of the item's parts, as last recorded.
    std::vector<int> crcCodes;

private:
    bool isDirty = false;
};

/// The payload that `SaveRequests::LoadDataAsync` reads and `SaveDataAsync` writes. The game builds the
/// tables of its saves itself, so this one holds nothing, and its hooks leave everything as it is.
class CloudDataWrapper {
public:
    using Action = std::function<void()>;

    virtual ~CloudDataWrapper() = default;

    virtual bool CheckDirty() { return false; }

    /// Called once after a load.
    virtual void UpdateCrc() {}

    /// Fills the lists of an upload.
    virtual void SetPayload(std::vector<std::string>& /*keys*/, std::vector<std::string>& /*values*/) {}

    virtual void DeserializeAll() {}

    /// Any thread may call these two. The number names the subscription.
    int SubscribeOnAnyChange(Action action);
    void UnsubscribeOnAnyChange(int subscription);

    void Describe(Fields&) {}

protected:
    /// Calls the subscribers, in their order.
    void OnAnyChange() const;

    /// By payload key: its code as last recorded, and whether it has changed since.
    std::map<std::string, int> crcCodes;
    std::map<std::string, bool> dirty;

private:
    std::map<int, Action> Subscribers() const;

    mutable std::mutex mutex;
    std::map<int, Action> subscribers;
    int lastSubscription = 0;
};

}  // namespace ember::vantel
