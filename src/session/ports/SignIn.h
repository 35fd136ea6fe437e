#pragma once

namespace ember {

/// `SignInWrapper::StopSignIn`.
void StopSignIn();

/// `DeepLinkManager::CachedInviterId`: -1 unless an invitation link was opened.
int CachedInviterId();

}  // namespace ember
