#pragma once

namespace ember::ShockTroopRefusals {

/// Shows the notice of a refusal that the server explains for acts on members (no right, the master's
/// leaving, a member gone); true when the answer was one of them.
bool ShowMemberActRefusal(int successCode);

}  // namespace ember::ShockTroopRefusals
