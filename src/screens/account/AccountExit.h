#pragma once

namespace ember::AccountExit {

/// Forgets the account on this device: every preference goes, and the sign-in service signs out.
void WipeDevice();

}  // namespace ember::AccountExit
