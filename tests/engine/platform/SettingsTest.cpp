/*
 * Checks that pointing the settings at a backend splits the configuration's URL in two: the
 * invitation comes from its query, and the content's base is the address without file name or
 * query.
 */
#include <gtest/gtest.h>

#include "engine/platform/Settings.h"

namespace ember {
namespace {

TEST(SettingsTest, TheInvitationIsTheParameterOfTheConfigurationsQuery) {
    struct Case {
        std::string url;
        std::string invitation;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/config.json", ""},
        {"http://127.0.0.1:8080/config.json?invitation=7-abc", "7-abc"},
        {"http://127.0.0.1:8080/config.json?seen=1&invitation=7-abc&then=2", "7-abc"},
        {"http://127.0.0.1:8080/config.json?uninvitation=7-abc", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.url);
        // Each case starts from fresh settings, so an invitation from an earlier row cannot show
        // up in a later one.
        Settings settings;
        settings.UseBackendAt(each.url);
        EXPECT_EQ(settings.Invitation(), each.invitation);
        EXPECT_EQ(settings.contentUrl, "http://127.0.0.1:8080") << "the query is no part of the base";
    }
}

}  // namespace
}  // namespace ember
