#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {

/// Either battle field's ranking popup over a scripted server; each field's fixture opens it on its own
/// monster.
template <class Panel>
class FieldRankingListPopupTest : public PanelSessionTest<Panel> {
protected:
    /// A monster's url and its row in the shipped monster table.
    using Opening = std::pair<const char*, int>;

    virtual void Open(int monsterRow) = 0;

    /// Fails each opening with a server error, then with no network: each must say so and close the popup.
    void ExpectUnansweredOpeningsSaySo(std::initializer_list<Opening> openings) {
        for (const auto& [url, monster] : openings) {
            for (const bool answered : {true, false}) {
                SCOPED_TRACE(std::string(url) + (answered ? " server error" : " no network"));
                if (answered) {
                    this->network->Answer(url, R"({"error":{"code":500}})", SERVER_ERROR_STATUS);
                } else {
                    this->network->Drop(url);
                }
                Open(monster);
                EXPECT_EQ(LastNotice(), "The ranking could not be loaded.");
                EXPECT_FALSE(this->Popup().ActiveInHierarchy());
            }
        }
    }

    static constexpr int SERVER_ERROR_STATUS = 500;
};

}  // namespace ember
