#include "engine/widgets/Text.h"
#include "tests/support/UITest.h"
#include "ui/tasks/ResultCountdown.h"

namespace ember {
namespace {

using ResultCountdownTest = UITest;

// Tenths taken one by one from a float end a little above zero for some lengths, which then counted a tick
// past the end and read "0s" for twice as long.
TEST_F(ResultCountdownTest, EveryLengthReadsZeroForItsLastTickAlone) {
    Show(R"(<Text name="time"/>)");
    Text& time = *Shown("time").GetComponent<Text>();
    for (const float seconds : {1.f, 3.f, 5.f, 10.f, 60.f}) {
        time.SetText("");
        bool hasEnded = false;
        ResultCountdown countdown;
        countdown.Start(Ref<Text>(&time), seconds, [&] { hasEnded = true; });

        int framesOfATick = 0;
        for (; time.GetText().empty(); ++framesOfATick) {
            Step();
        }
        int framesAtZero = 0;
        for (int frame = 0; !hasEnded && frame < 100'000; ++frame) {
            framesAtZero += time.GetText() == "0s" ? 1 : 0;
            Step();
        }
        EXPECT_TRUE(hasEnded) << seconds;
        EXPECT_EQ(framesAtZero, framesOfATick) << seconds;
    }
}

}  // namespace
}  // namespace ember
