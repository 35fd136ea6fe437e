#pragma once

#include <vector>

namespace ember {

struct UserRuneInfo;
struct UserSkillStoneData;

/// The runes that go into one composition.
struct ComposeRuneData {
    std::vector<UserRuneInfo*> RuneList;
};

/// The skill stones that go into one composition.
struct ComposeSkillStoneData {
    std::vector<UserSkillStoneData*> StoneList;
};

}  // namespace ember
