/*
 * Checks that options get their defaults on the first saved read, take effect when set, and are
 * restored from the preferences after a restart.
 */
#include "core/options/OptionManager.h"
#include "core/sound/SoundManager.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Preferences.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using OptionManagerTest = EngineTest;

TEST_F(OptionManagerTest, TheFirstReadStoresEveryDefaultButKeepsWhatWasChosen) {
    OptionManager::SetOption(OptionType::SFX, 0);
    Make<OptionManager>();
    // Nothing is stored for BGM yet, so this must come before the saved read below, which writes
    // the defaults.
    EXPECT_EQ(OptionManager::GetOption(OptionType::BGM), 0);

    EXPECT_EQ(OptionManager::GetSavedOption(OptionType::BGM), 1);

    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetFloat("option_sfx", -1), 0);
    for (const OptionType type : EnumValues<OptionType>()) {
        EXPECT_EQ(Preferences::HasKey(OptionManager::GetOptionKey(type)), type != OptionType::NONE)
            << EnumName(type);
    }
}

TEST_F(OptionManagerTest, ChoicesApplyAtOnceAndAgainInTheNextRun) {
    Make<OptionManager>();
    OptionManager::SetOption(OptionType::FRAME_RATE, 0);
    OptionManager::SetOption(OptionType::BGM, 0.5f);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);

    Restart();
    Make<OptionManager>();
    const auto* sounds = Make<SoundManager>();
    // The sound manager must exist by now for the stored volume to reach its channel.
    OptionManager::ApplyOptionAll();
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_EQ(sounds->BgmChannel().Volume(), 0.5f);

    // Choice 0 means 30 frames, and a value such as 7 falls back to 60.
    OptionManager::SetOption(OptionType::FRAME_RATE, 7);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace ember
