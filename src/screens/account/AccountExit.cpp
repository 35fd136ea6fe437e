/*
 * Clears the preferences, flushes that change, and only then signs out through the Firebase
 * wrapper.
 */
#include "screens/account/AccountExit.h"

#include "engine/platform/Preferences.h"
#include "services/sign_in/FirebaseWrapper.h"

namespace ember {

void AccountExit::WipeDevice() {
    Preferences::DeleteAll();
    Preferences::Flush();
    FirebaseWrapper::SignOut(true);
}

}  // namespace ember
