#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace ember {

EngineTest::~EngineTest() {
    Shutdown();
    for (const std::string& error : TakeErrors()) {
        ADD_FAILURE() << "Reported error: " << error;
    }
}

void EngineTest::ExpectError(std::string_view text) {
    using namespace testing;
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(std::string(text)))));
}

Node* EngineTest::Build(std::string xml, Node* parent) {
    Templates::Define("Test", std::move(xml));
    return Templates::Instantiate("Test", parent);
}

}  // namespace ember
