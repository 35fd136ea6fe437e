/*
 * Runs download routines on a component against a fake transport and checks what their callbacks
 * receive. The mocks verify the expected calls when each test ends.
 */
#include <gmock/gmock.h>

#include "core/files/RemoteFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeTransport.h"

namespace ember {
namespace {

using testing::_;
using testing::MockFunction;

struct RemoteFile : EngineTest {
    FakeTransport& network = FakeTransport::Install();
    Component* caller = Make<Component>();
};

TEST_F(RemoteFile, TellsSuccessFromFailure) {
    network.Answer("/news", "[]");
    network.Drop("/down");
    MockFunction<void(bool, const std::string&)> onText;
    MockFunction<void(bool, Sprite, float, float)> onImage;
    EXPECT_CALL(onText, Call(true, "[]"));
    // Both the dropped connection and the address without an answer count here, each giving empty
    // text.
    EXPECT_CALL(onText, Call(false, "")).Times(2);
    EXPECT_CALL(onImage, Call(false, _, 0, 0));

    for (const std::string path : {"/news", "/down", "/missing"}) {
        caller->StartRoutine(GameExtensions::GetJsonFromS3("https://cdn" + path, onText.AsStdFunction()));
    }
    // The answer arrives but is no image, so it must be reported as a failure.
    caller->StartRoutine(GameExtensions::GetImageFromS3("https://cdn/news", onImage.AsStdFunction()));
    // An empty callback has to be tolerated.
    caller->StartRoutine(GameExtensions::GetJsonFromS3("https://cdn/news", {}));
    Step(2);
}

TEST_F(RemoteFile, AStoppedCallerIsNotCalledBack) {
    caller->StartRoutine(GameExtensions::GetJsonFromS3("https://cdn/news", [](auto...) { ADD_FAILURE(); }));
    // Deactivating the component stops its routine, so neither success nor failure may be
    // reported.
    caller->SetActive(false);
    Step(2);
}

}  // namespace
}  // namespace ember
