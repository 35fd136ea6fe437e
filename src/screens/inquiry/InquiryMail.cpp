/*
 * Turns an inquiry into a `mailto:` address and has the platform open it. The body is put together
 * first, from the player's text and the account facts, and is escaped only when the address is
 * built, so callers pass plain text.
 */
#include "screens/inquiry/InquiryMail.h"

#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/web/WebPages.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Settings.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "session/ClientVersion.h"
#include "session/QXVantelManager.h"

namespace ember::InquiryMail {
namespace {

constexpr TextId SERVER_LABEL_TEXT{21476};
constexpr TextId CHARACTER_LABEL_TEXT{21477};
constexpr TextId NICKNAME_LABEL_TEXT{21478};
constexpr TextId VERSION_LABEL_TEXT{21479};
constexpr TextId PLATFORM_LABEL_TEXT{21480};

constexpr std::string_view RULE = "\n\n=========================\n ";
constexpr std::string_view FACT_SEPARATOR = "\n ";
/// The game is built for Android.
constexpr std::string_view PLATFORM = "Android";

std::string Fact(TextId label, std::string_view value) {
    return Localization::Dev(label) + " : " + std::string(value);
}

}  // namespace

// The encoder writes a real plus as "%2B", so any "+" left in its output stands for a space. "a+b
// c" becomes "a%2Bb+c", then "a%2Bb%20c".
std::string MyEscapeURL(std::string_view text) {
    const std::string escaped = Encoding::EscapeQuery(text);
    std::string result;
    for (const char c : escaped) {
        result += c == '+' ? std::string("%20") : std::string(1, c);
    }
    return result;
}

// Subject and body are escaped one by one, so an "&" typed by the player cannot end its field
// early.
void SendEmail(std::string_view subject, std::string_view body) {
    Common::OpenURL("mailto:" + Settings::Current().supportMail + "?subject=" + MyEscapeURL(subject) +
                    "&body=" + MyEscapeURL(body));
}

// Whole-number division drops the rest toward zero: three and a half hours west gives "UTC(-3)".
std::string TimeZoneText(TimeSpan offset) {
    return Format("UTC({0})", static_cast<int>(offset.Ticks() / TimeSpan::TICKS_PER_HOUR));
}

// Works without a session or a loaded user as well: the facts that depend on them read "-".
std::string AccountFactsBody(std::string_view detail) {
    const QXVantelManager* session = QXVantelManager::Find();
    const std::string server = session ? GameExtensions::ToServerFormString(session->CharacterServer()) : "-";
    const std::string character = session ? std::to_string(session->CharacterId()) : "-";
    const std::string name =
        UserInfoManager::Find() ? UserInfoManager::Instance().Account().GetUserName() : "-";
    const std::string facts[] = {
        Fact(SERVER_LABEL_TEXT, server),     Fact(CHARACTER_LABEL_TEXT, character),
        Fact(NICKNAME_LABEL_TEXT, name),     Fact(VERSION_LABEL_TEXT, ClientVersion::Current().ToString()),
        Fact(PLATFORM_LABEL_TEXT, PLATFORM),
    };
    std::string body = std::string(detail) + std::string(RULE);
    for (size_t i = 0; i < std::size(facts); ++i) {
        // `RULE` already ends in a line break and a space, so the first fact takes no separator.
        body += (i == 0 ? "" : std::string(FACT_SEPARATOR)) + facts[i];
    }
    return body + "\n TimeZone : " + TimeZoneText(Clock::UtcOffset());
}

}  // namespace ember::InquiryMail
