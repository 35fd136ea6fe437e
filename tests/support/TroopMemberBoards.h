#pragma once

#include <gtest/gtest.h>

namespace ember {

/// What the battle field and the world battle field both answer of a troop's member list of a boss's
/// fighters: the caller's own troop lists the caller first of its two members, and only the caller has a
/// saved look; the other troop lists its three members, and the caller has no place under it.
struct TroopMemberBoards {
    int callerId = 0;
    int callersLook = 0;
    int callersScore = 0;
    int noPlace = 0;

    template <class Board>
    void Expect(const Board& own, const Board& other) const {
        ASSERT_EQ(own.rankings.size(), 2U);
        EXPECT_EQ(own.rankings[0].characterId, callerId);
        EXPECT_EQ(own.rankings[0].appearanceType, callersLook);
        EXPECT_EQ(own.rankings[1].appearanceType, 0) << "no save, no look";
        ASSERT_TRUE(own.myRanking);
        EXPECT_EQ(own.myRanking->rank, 0) << "first of the troop's list";
        EXPECT_EQ(own.myRanking->score, callersScore);
        EXPECT_EQ(own.myRanking->appearanceType, callersLook);

        ASSERT_EQ(other.rankings.size(), 3U);
        ASSERT_TRUE(other.myRanking);
        EXPECT_EQ(other.myRanking->rank, noPlace) << "not on another troop's list";
        EXPECT_EQ(other.myRanking->score, 0);
    }
};

}  // namespace ember
