#pragma once

#include <map>
#include <set>

#include "player/services/PlayerServices.h"

namespace ember {

/// Services that only take note of what the rules ask for. It needs no test framework, so benchmarks can use
/// it too.
class RecordingServices : public PlayerServices {
public:
    explicit RecordingServices(bool isSnapshot = false) : isSnapshot(isSnapshot) {}

    std::set<LocalSaveDataType> marks;
    std::vector<int> uploadChances;
    std::vector<UIEventType> events;
    std::vector<std::string> notices;  // Of every kind.
    std::vector<int64_t> lackingItems;
    std::map<OptionType, float> options;

    /// Empties the notes, so that a test sees only what follows its set-up.
    void Forget();

    /// From now on, keeps a copy of each such record that an event carries.
    template <class Record>
    const std::vector<Record>& Collect() {
        auto collected = std::make_shared<std::vector<Record>>();
        collectors.push_back([collected](const IEventData& data) {
            if (const Record* record = data.As<Record>()) {
                collected->push_back(*record);
            }
        });
        return *collected;
    }

    /// Runs what was given to `Invoke`, however long it was to wait.
    void RunDelayedCalls();

    bool IsSnapshot() const override { return isSnapshot; }

    void Save(LocalSaveDataType type) override { marks.insert(type); }
    void SaveChangedDataToServer(int chance, const std::vector<LocalSaveDataType>& types) override;

    /// Throws, as the bus does, when the event comes with the wrong record.
    void Raise(UIEventType type, const IEventData& data) override;
    void ShowDefaultNotice(const std::string& message) override { notices.push_back(message); }
    void ShowItemNotice(int64_t, Decimal, const std::string& message) override { ShowDefaultNotice(message); }
    void ShowLevelUpNotice(const std::string& message) override { ShowDefaultNotice(message); }
    void ShowLackOfResourceNotice(int64_t itemId, bool) override { lackingItems.push_back(itemId); }

    float GetOption(OptionType type) const override { return options.contains(type) ? options.at(type) : 0; }
    void SetOption(OptionType type, float value) override { options[type] = value; }

    void Invoke(std::function<void()> action, float) override { delayedCalls.push_back(std::move(action)); }

private:
    bool isSnapshot;
    std::vector<std::function<void(const IEventData&)>> collectors;
    std::vector<std::function<void()>> delayedCalls;
};

}  // namespace ember
