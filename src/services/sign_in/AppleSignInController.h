#pragma once

#include "core/singletons/SingletonObject.h"

namespace ember {

/// The place of Apple sign-in, which the game does not offer: no start-up step uses the Apple provider and
/// no credential is made for it. `Instance` finds the scene's one, inactive ones included.
class AppleSignInController : public SingletonObject<AppleSignInController> {};

}  // namespace ember
