#pragma once

#include "core/options/OptionType.h"
#include "core/singletons/SingletonObject.h"
#include "engine/async/Signal.h"
#include "engine/base/Resettable.h"

namespace ember {

/// Owns the player's settings, each a float in the preferences. It applies the frame rate and the volumes
/// itself; every other option is read where it matters.
class OptionManager : public SingletonObject<OptionManager> {
public:
    /// The frame rates that `FRAME_RATE` chooses among.
    static constexpr std::array FRAME_SET{30, 60};

    /// The labels of the two values of `NUMBER_FORMAT`.
    static constexpr std::array NumberFormatTitle{"한국어\n(만단위)", "ABC\n(천단위)"};

    static constexpr std::array OnDemendLevel{2, 1};

    /// The applied value: 0 without a manager, and before the option has been applied.
    static float GetOption(OptionType type);

    /// The stored value. When it is missing, every missing option first gets its default.
    static float GetSavedOption(OptionType type);

    /// Empty for what is no option.
    static std::string GetOptionKey(OptionType type);

    /// Stores and applies the value, unless it is stored already.
    static void SetOption(OptionType type, float value);

    static void ApplyOption(OptionType type);
    /// Raised with each option applied, for what shows it to follow at once.
    static inline Resettable<Signal<OptionType>> Applied;
    static void ApplyOptionAll();

    /// Reads the stored value into the manager without applying it; `NONE` reads them all.
    static void UpdateOptionMap(OptionType type);

    /// These leave options that are stored alone.
    static void SetDefaultOption();
    static void SetDefaultOption(OptionType type);

    static void SetFramerate(int framerate);

private:
    void OnStart() override;

    std::map<OptionType, float> savedOptionMap;
};

}  // namespace ember
