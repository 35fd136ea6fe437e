#pragma once

#include <string>
#include <vector>

#include "backend/framework/Language.h"

namespace ember::backend {

/// What the world's characters say, in each language of the backend's texts. A line is stored as its
/// English and read in the reader's own language, so two readers of one channel each read it in theirs.
namespace WorldChatLines {

/// The English of every line, as the world's characters say them.
const std::vector<std::string>& English();

/// A stored chat line (the JSON of its record) as a reader in `language` reads it: a line that a world
/// character said from the list is written in that language; every other line stays as it is.
std::string ForReader(const std::string& lineJson, Language language);

}  // namespace WorldChatLines

}  // namespace ember::backend
