#pragma once

namespace ember {

class Node;

/// The bolt that strikes an orb's card as a try on it begins: its sound and two lightning effects, centred.
void PlayOrbStrike(Node& card);

}  // namespace ember
