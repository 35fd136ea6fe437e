/*
 * Checks how animation files are read into clips and controllers, and how faults in them are
 * reported. Definitions may build on one another with "use", even across files and before the used
 * one has been read. A fault is reported with its file and line, while sound definitions stay
 * available.
 */
#include "engine/animation/AnimationLibrary.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

using AnimationLibraryTest = EngineTest;

TEST_F(AnimationLibraryTest, FilesShareClipsAndControllersInAnyOrder) {
    AnimationLibrary library;
    // The first file uses fighter and swing, which the second one defines, so names can be
    // resolved only after both are read.
    library.Add({{"imp.anim", R"(
                     controller imp
                       use fighter
                       state attack heavy length=2
                       state "Big Taunt" swing next=idle
                     clip heavy 1
                       use swing
                       sprite PublicAtlas/no_such_sprite PublicAtlas/{}_open
                       event 0.2=roar)"},
                 {"fighter.anim", R"(
                     clip swing 0.5
                       event 0.5=hit
                     controller fighter
                       state idle swing loop
                       state attack swing)"}});

    const AnimatorController& imp = *library.FindController("imp");
    // The states taken over from fighter come first, so idle leads the list although imp never
    // names it.
    EXPECT_EQ(imp.states.front().name, "idle");
    EXPECT_EQ(imp.FindState("Big Taunt")->length, 0.5f);
    // The length given on the state wins over the clip's own 1, while "Big Taunt" above takes 0.5
    // from its clip.
    EXPECT_EQ(imp.FindState("attack")->length, 2);
    EXPECT_EQ(imp.FindState("attack")->clip->events.front().name, "roar");
    EXPECT_TRUE(imp.FindState("attack")->HasEvent("hit"));
    // Using a controller copies its states: what imp changes must not reach fighter.
    EXPECT_FALSE(library.FindController("fighter")->FindState("attack")->HasEvent("roar"));
    // The name with braces is a pattern, not one sprite, and is not reported as missing.
    EXPECT_THAT(library.MissingSprites(), testing::ElementsAre(testing::HasSubstr("no_such_sprite")));
}

TEST_F(AnimationLibraryTest, ReportsAFaultWithItsLineAndKeepsTheRest) {
    const std::pair<std::string, int> cases[] = {
        {"clip good 1", 2},
        {"clip a 0", 2},
        {"clip a", 2},
        {"clip a 1\n wobble 0 1", 3},
        {"clip a 1\n x", 3},
        {"clip a 1\n active maybe", 3},
        {"clip a 1\n event 2=late", 3},
        {"clip a 1\n use a", 2},
        {"controller c", 2},
        {"controller c\n state a good\n state b absent", 4},
        {"controller c\n state a good\n state b good loop next=a", 4},
        {"controller c\n state a good next=absent", 2},
        {"controller c\n state a good\n on Go absent", 2},
    };
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(text);
        AnimationLibrary library;
        library.Add({{"test.anim", "clip good 1\n" + text}});

        ExpectError("test.anim:" + std::to_string(line));
        EXPECT_NE(library.FindClip("good"), nullptr);
    }
}

}  // namespace
}  // namespace ember
