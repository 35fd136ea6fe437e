/*
 * Turns the command line into start options, a screen size and a script, then runs the script
 * against one driver. Parsing fills locals in `main` by reference, so nothing reads them until it
 * has ended. A given locale is set on the virtual device next, before the driver exists.
 * Exceptions from either step end as one line on standard error and a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/VirtualDevice.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

namespace ember {
namespace {

constexpr uint64_t DEFAULT_SEED = 1;
constexpr std::string_view STANDARD_INPUT = "-";
constexpr int SMALLEST_SIDE = 100;
constexpr int LARGEST_SIDE = 4096;

/// The game reads the device's language when it first starts, and keeps the player's choice after that.
void SetDeviceLanguage(const std::string& locale) {
    const SystemLanguage language = LanguageOfLocale(locale);
    if (language == SystemLanguage::Unknown) {
        throw std::invalid_argument("no language has the locale " + locale);
    }
    Device::Install<VirtualDevice>().language = language;
}

/// False when the game could not start, as the window says by its exit status.
bool Drive(const StartOptions& options, PixelSize screenSize, const std::string& scriptPath, bool tidy,
           const std::string& sharedClockPath) {
    const bool isPiped = scriptPath == STANDARD_INPUT;
    // The script is read whole before the driver is built. With `-` this stream stays empty and
    // the commands come from `std::cin` instead.
    std::istringstream file(isPiped ? "" : Files::Read(scriptPath));

    Driver driver(options, screenSize, sharedClockPath);
    // Has to come before `RunScript`, which takes the shots that it governs.
    driver.SetTidiesShots(tidy);
    RunScript(driver, isPiped ? std::cin : file, isPiped ? "input" : scriptPath);
    return !driver.HasFailedToStart();
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    using namespace ember;

    StartOptions options{.seed = DEFAULT_SEED};
    std::pair size{DEFAULT_DISPLAY_SIZE.width, DEFAULT_DISPLAY_SIZE.height};
    std::string scriptPath;
    bool tidy = false;
    std::string locale;
    std::string sharedClockPath;

    CLI::App app("Plays the game from a script, without a display and on a virtual clock.", "drive");
    app.add_option("SCRIPT", scriptPath, "A file of commands, or - for standard input")->required();
    app.add_option("--data-dir", options.dataFolder, "The game's data folder")->required()->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of the game's random numbers (default: 1)")
        ->type_name("N");
    app.add_option("--config-url", options.configUrl, "The configuration of another backend")
        ->type_name("URL");
    app.add_option("--scene", options.firstScene, "The scene to start in")->type_name("NAME");
    // `540x960` is split at the `x` into width 540 and height 960, and the range check holds for
    // each side: 100 and 4096 pass, 99 and 4097 are refused. Without `allow_extra_args(false)` the
    // option could go on to take the script's name that follows it.
    app.add_option("--size", size, "The screen's pixels (default: 540x960)")
        ->delimiter('x')
        ->allow_extra_args(false)
        ->check(CLI::Range(SMALLEST_SIDE, LARGEST_SIDE).description(""))
        ->type_name("WxH");
    app.add_option("--language", locale, "The device's language, as a locale such as ko_KR, zh_TW or zh_CN")
        ->type_name("LOCALE");
    app.add_option(
           "--clock-file", sharedClockPath,
           "A test harness's clock, which the game moves on with its own, as another backend reads it")
        ->needs("--config-url")
        ->type_name("PATH");
    app.add_flag("--tidy", tidy, "Every shot fails on the faults that it lists, as tidy does");
    app.footer(DescribeCommands());
    // On a parse error or `--help` this macro prints and returns from `main`, so the `try` below
    // is reached only with complete arguments.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!locale.empty()) {
            SetDeviceLanguage(locale);
        }
        return Drive(options, {size.first, size.second}, scriptPath, tidy, sharedClockPath) ? EXIT_SUCCESS
                                                                                            : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
