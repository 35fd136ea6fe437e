#pragma once

#include "player/services/PlayerServices.h"

namespace ember {

class Component;

/// The services of the running game.
class GameServices final : public PlayerServices {
public:
    /// For the player who is playing. Delayed calls run on `host`, which must own the state.
    static std::unique_ptr<GameServices> ForUser(Component& host);
    static std::unique_ptr<GameServices> ForSnapshot();

    bool IsSnapshot() const override { return host == nullptr; }

    void Save(LocalSaveDataType type) override;
    void SaveChangedDataToServer(int chance, const std::vector<LocalSaveDataType>& types) override;

    void Raise(UIEventType type, const IEventData& data) override;
    void ShowDefaultNotice(const std::string& message) override;
    void ShowItemNotice(int64_t itemId, Decimal count, const std::string& message) override;
    void ShowLevelUpNotice(const std::string& message) override;
    void ShowLackOfResourceNotice(int64_t itemId, bool isAuto) override;

    float GetOption(OptionType type) const override;
    void SetOption(OptionType type, float value) override;

    void Invoke(std::function<void()> action, float seconds) override;

private:
    bool HasLiveFeatures() const override { return !IsSnapshot(); }

    Component* host = nullptr;
};

}  // namespace ember
