/*
 * Feeds invitation links to the deep link manager and reads the code it caches, which is static
 * state shared by the handler and the tests. A link travels as JSON in base64: EncodeDataToPath
 * also escapes it for a query, while OnSingularLinkResolved takes it already unescaped. The tests
 * go through both entrances, a link resolved during play and the one that opened the game.
 */
#include <gtest/gtest.h>

#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "engine/platform/Encoding.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/SingularEventManager.h"
#include "services/deep_links/SingularDeepLinkManager.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

class SingularDeepLinkManagerTest : public EngineTest {
protected:
    // Takes a JsonValue rather than a string so that a test can also send a code of the wrong
    // type, such as the number 42.
    static DeepLinkParamData Invite(JsonValue code) {
        return {.LinkType = DeepLinkType::FriendInvite,
                .Params = {{DeepLinkParamData::INVITE_CODE_KEY, code}}};
    }

    /// The link's value as the attribution service hands it over: unescaped.
    static std::string ValueOf(const DeepLinkParamData& data) {
        return Encoding::ToBase64(Json::Write(data));
    }
};

TEST_F(SingularDeepLinkManagerTest, AnInvitationLinkCarriesTheInvitersCodeToTheSignUp) {
    SingularDeepLinkManager::OnSingularLinkResolved(ValueOf(Invite("EMBER000042")));
    EXPECT_EQ(SingularDeepLinkManager::CachedInviteCode(), "EMBER000042");

    SingularDeepLinkManager::OnSingularLinkResolved(ValueOf(Invite("EMBER000043")));
    EXPECT_EQ(SingularDeepLinkManager::CachedInviteCode(), "EMBER000043");
}

TEST_F(SingularDeepLinkManagerTest, TheInvitationLinkThatOpenedTheGameIsReadWhenTheManagerStarts) {
    const std::string link =
        "https://example.com/invite?_p=" + SingularDeepLinkManager::EncodeDataToPath(Invite("EMBER000042"));
    // The attribution must be installed before the manager is made, because the manager asks it
    // for the opening link as it starts.
    SingularEventManager::Install(std::make_unique<LocalAttribution>(link));
    Make<SingularDeepLinkManager>();
    // Making the manager reads nothing yet; the link is picked up in the frame that Step runs.
    EXPECT_EQ(SingularDeepLinkManager::CachedInviteCode(), "");
    Step();
    EXPECT_EQ(SingularDeepLinkManager::CachedInviteCode(), "EMBER000042");
}

TEST_F(SingularDeepLinkManagerTest, ALinkThatIsNoInvitationLeavesTheCodeAsItWas) {
    // A good code is cached first, so that a bad link shows up whether it overwrites the code or
    // clears it.
    SingularDeepLinkManager::OnSingularLinkResolved(ValueOf(Invite("EMBER000042")));
    DeepLinkParamData other = Invite("EMBER000099");
    other.LinkType = DeepLinkType::None;
    // One value for each way to fail: another link type, a number for a code, an empty code, one
    // character over the limit, no code at all, text outside the base64 alphabet, and JSON cut
    // short inside sound base64.
    const std::vector<std::string> values{
        ValueOf(other),
        ValueOf(Invite(42)),
        ValueOf(Invite("")),
        ValueOf(Invite(std::string(SingularDeepLinkManager::MAX_INVITE_CODE_LENGTH + 1, 'E'))),
        ValueOf({.LinkType = DeepLinkType::FriendInvite}),
        "not base64!",
        Encoding::ToBase64("{\"LinkType\":1,"),
    };
    for (const std::string& value : values) {
        SingularDeepLinkManager::OnSingularLinkResolved(value);
        EXPECT_EQ(SingularDeepLinkManager::CachedInviteCode(), "EMBER000042") << value;
    }
}

TEST_F(SingularDeepLinkManagerTest, ARecordIsActedOnOnce) {
    DeepLinkParamPendingData pending{.data = Invite("EMBER000042")};
    // The link itself is good, so only this mark can keep its code out of the cache.
    pending.hasChecked = true;
    SingularDeepLinkManager::CheckDeepLinkData(pending);
    EXPECT_EQ(SingularDeepLinkManager::CachedInviteCode(), "");
}

TEST_F(SingularDeepLinkManagerTest, TheLinksValueIsEscapedForAQueryAndReadsBack) {
    const DeepLinkParamData data = Invite("EMBER/+=?&");
    const std::string path = SingularDeepLinkManager::EncodeDataToPath(data);

    EXPECT_EQ(path.find_first_of("+/="), std::string::npos);
    // Decoding takes the unescaped value, so it is given ValueOf(data) and not path; comparing the
    // written JSON covers the link type and the parameters together.
    EXPECT_EQ(Json::Write(SingularDeepLinkManager::DecodePathToData(ValueOf(data)).data), Json::Write(data));
    EXPECT_EQ(SingularDeepLinkManager::CreateDeepLink(DeepLinkParamData{}), "");
}

}  // namespace
}  // namespace ember
