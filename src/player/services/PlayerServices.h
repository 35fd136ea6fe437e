#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/containers/OnePerType.h"
#include "core/texts/Localization.h"
#include "engine/async/Object.h"
#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"
#include "session/save/LocalSaveDataType.h"
#include "ui/events/EventData.h"

namespace ember {

enum class OptionType;

/// The base of the calls that one feature makes outside the state: to models, screens or the backend. Such a
/// class has virtual functions that reach nobody, which serves snapshots and tests, and a
/// `static MakeLive()` that gives the real thing.
class FeatureServices : public Object {};

/// All that rules may reach outside their `PlayerState`. The state's owner hands it in.
class PlayerServices {
public:
    /// The chance with which an upload always starts.
    static constexpr int CERTAIN_UPLOAD = 100;

    virtual ~PlayerServices() = default;

    /// Whether the state is a copy from the server, for a fight or a profile. Ask only inside a named hook.
    virtual bool IsSnapshot() const = 0;

    /// Marks a record as changed, so that the next upload takes it.
    virtual void Save(LocalSaveDataType type) = 0;

    /// Marks these records, and with that chance in 100 uploads all that has changed.
    virtual void SaveChangedDataToServer(int chance, const std::vector<LocalSaveDataType>& types) = 0;

    virtual void Raise(UIEventType type, const IEventData& data = {}) = 0;

    template <class... Values>
    void ShowNotice(TextId id, const Values&... values) {
        ShowDefaultNotice(Localization::Dev(id, values...));
    }

    virtual void ShowDefaultNotice(const std::string& message) = 0;
    virtual void ShowItemNotice(int64_t itemId, Decimal count, const std::string& message) = 0;
    virtual void ShowLevelUpNotice(const std::string& message) = 0;

    /// Unless the spending was automatic, this may offer the store in place of a notice.
    virtual void ShowLackOfResourceNotice(int64_t itemId, bool isAuto = false) = 0;

    virtual float GetOption(OptionType type) const = 0;
    virtual void SetOption(OptionType type, float value) = 0;

    /// Calls after that much game time, unless the state has ended by then. A snapshot runs no timers.
    virtual void Invoke(std::function<void()> action, float seconds) = 0;

    /// Server time, which is Korean Standard Time.
    virtual DateTime ServerTimeKstNow() const;
    int64_t ServerTimeTick() const { return ServerTimeKstNow().Ticks(); }

    /// One feature's own services: `services.Of<ItemServices>().CountChallengeKeys(count)`.
    template <class T>
    T& Of() {
        std::unique_ptr<FeatureServices>& slot = features.SlotOf<T>();
        if (!slot) {
            slot = HasLiveFeatures() ? T::MakeLive() : std::make_unique<T>();
        }
        return static_cast<T&>(*slot);
    }

    /// Puts a new `Replacement` in the place of `T`.
    template <class T, class Replacement>
    Replacement& Install() {
        features.SlotOf<T>() = std::make_unique<Replacement>();
        return static_cast<Replacement&>(Of<T>());
    }

private:
    virtual bool HasLiveFeatures() const { return false; }

    OnePerType<FeatureServices> features;
};

}  // namespace ember
