#pragma once

#include <optional>
#include <vector>

#include "backend/framework/Context.h"
#include "sdk/auth/CharacterRecords.h"

namespace ember::backend {

/// Announced for a new character, so that features can give it what it starts with.
struct CharacterCreated {
    int characterId = 0;
};

/// The characters of the accounts. Their ids count up from 1.
namespace Characters {

std::optional<vantel::Character> Find(Context& context, int characterId);

/// Oldest first.
std::vector<vantel::Character> OfAccount(Context& context, int accountId);

}  // namespace Characters

}  // namespace ember::backend
