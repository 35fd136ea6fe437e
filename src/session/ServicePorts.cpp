/*
 * Free functions that let the services read and change session state without holding the session
 * object. Those that need the session look it up anew on each call and fall back to a neutral
 * answer when there is none, so they can be called before it exists.
 */
#include "services/ports/Session.h"
#include "services/sign_in/FirebaseWrapper.h"
#include "session/QXVantelManager.h"
#include "session/mail/MailRedDot.h"
#include "session/ports/SignIn.h"

// What the outside services ask of the session, and what the session asks of them.

namespace ember {

bool HasBackendSession() {
    return QXVantelManager::Find() != nullptr;
}

bool IsSessionLoaded() {
    const QXVantelManager* session = QXVantelManager::Find();
    return session && session->IsLoaded();
}

int SessionCharacterId() {
    const QXVantelManager* session = QXVantelManager::Find();
    // The same 0 that a session without a character gives, so callers cannot tell the two apart.
    return session ? session->CharacterId() : 0;
}

bool HasPurchaseBefore() {
    // Not const like the lookups above, because the session's getter may create the login facade
    // to learn the user id.
    QXVantelManager* session = QXVantelManager::Find();
    return session && session->HasPurchaseBefore();
}

void SetHasPurchaseBefore(bool hasPurchased) {
    // Without a session there is no account to file the flag under, so the call is dropped.
    if (QXVantelManager* session = QXVantelManager::Find()) {
        session->SetHasPurchaseBefore(hasPurchased);
    }
}

vantel::LoginProviderKey RecordedLoginProvider() {
    const QXVantelManager* session = QXVantelManager::Find();
    return session ? session->LoginProviderKey() : vantel::LoginProviderKey::Undefined;
}

void SetMailNeedsRedDot() {
    *MailRedDot::NeedRedDot = true;
}

// Runs the other way: the session calls this from Lock, and so on a server error or a save
// conflict in play.
void StopSignIn() {
    FirebaseWrapper::StopFireBase();
}

}  // namespace ember
