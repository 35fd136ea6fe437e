/*
 * Serves the game's requests to the desktop through SDL, the locale variables and the system's
 * list of network interfaces. Failures to copy text or open an address are logged as warnings and
 * not passed to the caller, while an unknown language or battery level has a value of its own.
 */
#include "engine/platform/DesktopDevice.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"

namespace ember {
namespace {

constexpr std::string_view OPENABLE_SCHEMES[] = {"https://", "http://", "mailto:"};
constexpr float FULL_BATTERY_PERCENT = 100;

bool HasOutsideConnection() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // Not knowing is no reason to hold requests back: they will find out.
        return true;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> guard(first, &freeifaddrs);

    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // A machine with only its loopback interface running counts as unconnected.
        if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void DesktopDevice::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(fmt::format("Cannot copy to the clipboard: {}", SDL_GetError()));
    }
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (std::ranges::none_of(OPENABLE_SCHEMES, [&](auto scheme) { return url.starts_with(scheme); })) {
        Log::Warning(fmt::format("Not opening {}: it is no web or mail address", url));
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
}

void DesktopDevice::SetKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

SystemLanguage DesktopDevice::Language() const {
    // This is the order in which POSIX ranks the variables; one that is unset or empty gives way
    // to the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = SDL_getenv(variable); locale && locale[0] != '\0') {
            return LanguageOfLocale(locale);
        }
    }
    return SystemLanguage::Unknown;
}

std::optional<float> DesktopDevice::BatteryLevel() const {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // The percentage stays negative when SDL cannot tell it or there is no battery. Otherwise 50
    // becomes 0.5.
    return percent < 0 ? std::nullopt : std::optional(percent / FULL_BATTERY_PERCENT);
}

bool DesktopDevice::IsNetworkReachable() const {
    // A configuration server on this machine can be reached without any network, so it is checked
    // first.
    return Url::IsLoopback(Settings::Current().ConfigUrl().value_or("")) || HasOutsideConnection();
}

}  // namespace ember
