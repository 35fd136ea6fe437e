/*
 * Registers the Apple sign-in component, which adds no behaviour of its own.
 */
#include "services/sign_in/AppleSignInController.h"

namespace ember {

REGISTER_COMPONENT(AppleSignInController);

}  // namespace ember
