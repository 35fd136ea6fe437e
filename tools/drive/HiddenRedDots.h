#pragma once

#include <string>
#include <vector>

namespace ember {

/// The red dots that the game switched on through their images while their own nodes stay off, under a
/// parent in view: a dot meant to be seen that the player cannot see. Dots switched by their nodes alone, and
/// those under a closed parent, are let be.
std::vector<std::string> FindHiddenRedDots();

}  // namespace ember
