#pragma once

#include "core/texts/LocalizationLanguage.h"
#include "tables/shared/QXLocalizationLanguage.h"
#include "tables/shared/ResetType.h"

namespace ember::vantel {
enum class ChatType;
struct LocalPush;
}  // namespace ember::vantel

// Words for the rows and enumerations of the shared tables.

namespace ember::KvUtill {

/// From the backend's name of a language; English for any other text.
vantel::QXLocalizationLanguage GetLanguageKeyByString(std::string_view key);

/// `None` for a language that the game does not speak.
LocalizationLanguage GetLocalizationLanguage(vantel::QXLocalizationLanguage lang);

/// The label of a purchase limit, with {0} for what is left and {1} for the limit. Empty without a limit.
std::string GetPurchaseConditionStringByResetType(vantel::ResetType resetType);

}  // namespace ember::KvUtill

namespace ember::GameExtensions {

std::string GetTitle(const vantel::LocalPush& localPush);
std::string GetDesc(const vantel::LocalPush& localPush);

/// The message in the colour of its chat type. Throws `KeyNotFoundError` for a type without a row.
std::string GetColorChatMessageByChatType(vantel::ChatType chatType, std::string_view msg);

}  // namespace ember::GameExtensions
