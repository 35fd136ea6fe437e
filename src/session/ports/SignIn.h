#pragma once

namespace ember {

/// `SignInWrapper::StopSignIn`.
void StopSignIn();

}  // namespace ember
