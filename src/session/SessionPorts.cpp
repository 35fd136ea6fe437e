#include "core/ports/Session.h"
#include "core/time/TimeManager.h"
#include "session/QXVantelManager.h"
#include "session/mail/MailCalls.h"
#include "tables/ports/ServerAge.h"

// What the lower layers ask of the session.

namespace ember {

void CheckMailIfLoaded() {
    QXVantelManager* session = QXVantelManager::Find();
    if (session && session->IsLoaded()) {
        session->Of<MailCalls>().AsyncCheckMailRedDot();
    }
}

DateTime GetServerCreatedTimeKST() {
    // Without a session there is no server, and it counts as new.
    const QXVantelManager* session = QXVantelManager::Find();
    return session ? session->ServerCreatedTimeKST() : TimeManager::ServerTimeKstNow();
}

}  // namespace ember
