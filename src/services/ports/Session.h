#pragma once

#include <string>

// What the outside services need of the backend session.

namespace ember::vantel {
enum class LoginProviderKey;
}

namespace ember {

/// Whether the backend client object exists; purchases are completed only with one.
bool HasBackendSession();

/// Whether the title has finished and the main game runs.
bool IsSessionLoaded();

/// 0 while there is no character.
int SessionCharacterId();

/// Whether the account has bought anything before, for the attribution's first purchase.
bool HasPurchaseBefore();
void SetHasPurchaseBefore(bool hasPurchased);

/// The sign-in provider that the session recorded for this device.
vantel::LoginProviderKey RecordedLoginProvider();

/// Lights the mailbox's red dot, for goods that come by mail.
void SetMailNeedsRedDot();

}  // namespace ember
