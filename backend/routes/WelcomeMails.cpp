#include "backend/common/Characters.h"
#include "backend/common/Mails.h"
#include "backend/framework/Listener.h"
#include "tables/GameVariables.h"

namespace ember::backend {
namespace {

constexpr TextId WELCOME_GOLD_TEXT{908604};
constexpr TextId WELCOME_GEMS_TEXT{908605};
constexpr int64_t WELCOME_GOLD = 20000;
constexpr int64_t WELCOME_GEMS = 300;

/// A new character finds a gift in its mailbox, so that the mailbox is met in the first hour.
void SendWelcomeMails(Context& context, const CharacterCreated& created) {
    Mails::Send(context, created.characterId,
                {.bundle = {.itemId = static_cast<int>(GameVariables::GoldItemId),
                            .itemCount = WELCOME_GOLD,
                            .messageLmk = WELCOME_GOLD_TEXT},
                 .tag = "welcome"});
    Mails::Send(context, created.characterId,
                {.bundle = {.itemId = static_cast<int>(GameVariables::BlueGemItemId),
                            .itemCount = WELCOME_GEMS,
                            .messageLmk = WELCOME_GEMS_TEXT},
                 .tag = "welcome"});
}

const Listener<CharacterCreated> ON_CREATED{SendWelcomeMails};

}  // namespace
}  // namespace ember::backend
