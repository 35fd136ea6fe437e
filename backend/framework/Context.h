#pragma once

#include <string>

#include "backend/framework/Database.h"
#include "sdk/web/ConfigRecords.h"

namespace ember {
class RandomSource;
struct Settings;
}  // namespace ember

namespace ember::vantel {
class SharedStaticDataWrapper;
}

namespace ember::backend {

class Publication;

/// Who may make an account.
enum class SignUps {
    /// Only with an invitation that the operator made: a backend that others share.
    Invited,
    /// Anyone, as on a trusted machine whose operator chose it.
    Open,
    /// Only the installation of the data folder: the game's own backend.
    OwnInstallation,
};

/// What an operator announces. It lasts until the backend stops.
struct ServiceState {
    /// Maintenance, and forced or offered updates.
    vantel::ResponseGetGameStatusData gameStatus;
    /// False sends every player to the store at login.
    bool isService = true;
    /// Where an operator puts news files of its own, which come before those that ship.
    std::string newsFolder;
    /// Whether a purchase for money may be opened: the stand-in store takes no money, so only the game's own
    /// backend, or one whose operator chose it, gives those products away.
    bool freeStore = false;
    SignUps signUps = SignUps::Invited;
};

/// All that the backend has, for the length of one transaction. Only one runs at a time.
struct Context {
    Database& db;
    Publication& publication;
    ServiceState& service;
    /// For whatever reaches the game, so that a seeded run repeats. Never for secrets.
    RandomSource& random;
    const Settings& settings;
    const std::string& baseUrl;
    /// UTC, from the engine's clock.
    DateTime now;

    /// The shared tables that the game downloads.
    const vantel::SharedStaticDataWrapper& Shared() const;
};

}  // namespace ember::backend
