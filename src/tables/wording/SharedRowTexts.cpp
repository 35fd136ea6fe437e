/*
 * Gives texts and colours for rows and enumerations of the shared tables. Languages and purchase
 * limits are searched for in short constant lists, push messages choose between a localized text
 * and the plain one in their row, and chat messages take their colour from the row of their type.
 * Unknown languages and limits fall back to a default, whereas a chat type without a row is an
 * error.
 */
#include "tables/wording/SharedRowTexts.h"

#include "core/texts/Localization.h"
#include "engine/base/Errors.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChatRows.h"
#include "tables/shared/NotificationRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::KvUtill {
namespace {

using vantel::QXLocalizationLanguage;
using vantel::ResetType;

constexpr TextId DAILY_LIMIT_TEXT{12376};
constexpr TextId WEEKLY_LIMIT_TEXT{12377};
constexpr TextId MONTHLY_LIMIT_TEXT{12378};
constexpr TextId SERVER_LIMIT_TEXT{12379};
constexpr TextId ACCOUNT_LIMIT_TEXT{12380};

constexpr std::pair<ResetType, TextId> PURCHASE_CONDITION_TEXTS[] = {
    {ResetType::Daily, DAILY_LIMIT_TEXT},    {ResetType::Weekly, WEEKLY_LIMIT_TEXT},
    {ResetType::Montly, MONTHLY_LIMIT_TEXT}, {ResetType::Account, ACCOUNT_LIMIT_TEXT},
    {ResetType::Server, SERVER_LIMIT_TEXT},
};

// Matched exactly, capitals included: "korean" finds Korean, but "Korean" falls through to
// English.
constexpr std::pair<std::string_view, QXLocalizationLanguage> LANGUAGE_KEYS[] = {
    {"korean", QXLocalizationLanguage::Korean},
    {"english", QXLocalizationLanguage::English},
    {"japanese", QXLocalizationLanguage::Japanese},
    {"chineseTraditional", QXLocalizationLanguage::Chinese_Traditional},
    {"chineseSimplified", QXLocalizationLanguage::Chinese_Simplified},
};

}  // namespace

QXLocalizationLanguage GetLanguageKeyByString(std::string_view key) {
    for (const auto& [name, language] : LANGUAGE_KEYS) {
        if (name == key) {
            return language;
        }
    }
    return QXLocalizationLanguage::English;
}

LocalizationLanguage GetLocalizationLanguage(QXLocalizationLanguage lang) {
    // Rests on both enumerations giving a language the same number; IsDefined then filters out
    // numbers that LocalizationLanguage lacks.
    const auto sameNumber = static_cast<LocalizationLanguage>(lang);
    return IsDefined(sameNumber) ? sameNumber : LocalizationLanguage::None;
}

std::string GetPurchaseConditionStringByResetType(ResetType resetType) {
    for (const auto& [type, text] : PURCHASE_CONDITION_TEXTS) {
        if (type == resetType) {
            // No arguments are passed here, so filling {0} and {1} is left to the caller.
            return Localization::Dev(text);
        }
    }
    return "";
}

}  // namespace ember::KvUtill

namespace ember::GameExtensions {
namespace {

std::string TextOr(TextId lmk, const std::string& plain) {
    // An id of 0 or below counts as no localized text, so the row's plain text is used.
    return lmk.value > 0 ? Localization::Dev(lmk) : plain;
}

}  // namespace

std::string GetTitle(const vantel::LocalPush& localPush) {
    return TextOr(localPush.titleLmk, localPush.title);
}

std::string GetDesc(const vantel::LocalPush& localPush) {
    return TextOr(localPush.descLmk, localPush.detail);
}

std::string GetColorChatMessageByChatType(vantel::ChatType chatType, std::string_view msg) {
    const auto* row = SharedData().chatTypeData.Find(&vantel::ChatTypeData::chatType, chatType);
    if (!row) {
        throw KeyNotFoundError(Format("The chat type {0} has no row", chatType));
    }
    return Format("<color={0}>{1}</color>", row->hexColorKey, msg);
}

}  // namespace ember::GameExtensions
