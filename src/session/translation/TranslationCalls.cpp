/*
 * Sends one text with its target language code to the chat requests, which also handle
 * translation, adding the session's token.
 */
#include "session/translation/TranslationCalls.h"

#include "sdk/cloud/chat/ChatRequests.h"

namespace ember {

Task<vantel::ResponseTranslate> TranslationCalls::AsyncTranslate(const std::string& pMessage,
                                                                 const std::string& pLanguage) {
    return Cloud<vantel::ChatRequests>().RequestTranslate(pMessage, pLanguage, Token());
}

}  // namespace ember
