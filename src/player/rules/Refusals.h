#pragma once

#include <initializer_list>
#include <variant>

#include "engine/base/TextId.h"

// How a rule refuses an action, and how it tells the player why. The value 0 of an error type is `NONE`.

namespace ember {

class PlayerServices;

constexpr TextId UNKNOWN_ERROR_TEXT{9904};
constexpr TextId TABLE_ERROR_TEXT{10060};
constexpr TextId MISSING_DATA_TEXT{10795};
constexpr TextId NOT_ENOUGH_COST_TEXT{10690};

// The two texts for an error that has no notice of its own.
constexpr TextId UNDEFINED_ERROR_TEXT{9830};
constexpr TextId UNEXPECTED_ERROR_TEXT{9880};

/// Ends a check: `return Refuse(error, RelicErrorType::NOT_ENOUGH_COST);`.
template <class Error>
bool Refuse(Error& error, Error reason) {
    error = reason;
    return false;
}

template <class Error>
bool Allow(Error& error) {
    error = Error::NONE;
    return true;
}

/// A text whose `{0}` is a number.
struct TextWith {
    TextId id;
    int64_t number = 0;
};

/// The notice that the player is short of an item.
struct LackOf {
    int64_t itemId = 0;
};

using ErrorNotice = std::variant<TextId, TextWith, LackOf>;

void ShowErrorNotice(PlayerServices& services, const ErrorNotice& notice);

/// Shows the notice that is listed for the error, `otherwise` when none is, and nothing for `NONE`:
///
///     ShowErrorNotice(services, error, {{IS_MAX, MAX_TEXT}, {NO_GOLD, LackOf{goldId}}}, UNKNOWN_ERROR_TEXT);
template <class Error>
void ShowErrorNotice(PlayerServices& services, Error error,
                     std::initializer_list<std::pair<Error, ErrorNotice>> notices, TextId otherwise) {
    if (error == Error::NONE) {
        return;
    }

    for (const auto& [reason, notice] : notices) {
        if (reason == error) {
            ShowErrorNotice(services, notice);
            return;
        }
    }
    ShowErrorNotice(services, otherwise);
}

}  // namespace ember
