#pragma once

#include <optional>
#include <string>

#include "backend/framework/Context.h"

namespace ember::backend {

struct Nickname {
    std::string name;
    /// False while it is the one that the character was given.
    bool isChosen = false;
    int freeChangesUsed = 0;
};

/// Every character has a name of its own from the start. Two that differ only in case are the same name.
namespace Nicknames {

constexpr int FREE_CHANGES = 1;

Nickname Of(Context& context, int characterId);

/// The character that holds the name, in any case; absent when nobody does.
std::optional<int> CharacterNamed(Context& context, const std::string& name);

}  // namespace Nicknames

}  // namespace ember::backend
