#pragma once

#include <string>

namespace ember::TitleLoadString {

/// The story is told in this many lines as the bars fill.
constexpr int LOADING_TEXT_LEN = 16;

/// The line of the player's language; empty for another language or an index outside the story.
std::string GetStoryStr(int index);
/// The line for a progress from 0 to 1.
std::string GetStoryStr(float progress);

}  // namespace ember::TitleLoadString
