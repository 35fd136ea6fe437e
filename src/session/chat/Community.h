#pragma once

#include <string>

#include "engine/base/Resettable.h"

namespace ember::vantel {
struct ChatConstData;
}

/// The limits of chat, mail and news, and where the players meet outside the game.
namespace ember::CommonGame {

constexpr int MAX_MAIL_AMOUNT_FOR_ONCE = 10;
constexpr int MAX_SHOW_NOTICE_AMOUNT = 10;
constexpr float DELAY_ARTICLE_CHECK = 120;  // Seconds.

// The chat replaces these two with the server's values.
inline Resettable<int> MIN_LEVEL_FOR_CHATTING{200};
inline Resettable<int> MAX_CHAT_SLOT_AMOUNT{100};

// The server can change these while the game runs.
const vantel::ChatConstData& ChatConst();
int MAX_CHAT_BLOCK_SLOT_AMOUNT();
int MAX_DETAIL_CHATVIEW_LENGTH();
int MAX_MINI_CHATVIEW_LENGTH();
int MAX_SEND_AMOUNT_FOR_A_MINUTE();
int MIN_ENTER_DELAY();
int MAX_WANRING_STACK_COUNT();
int CHAT_FULL_CHARGE_DURATION();
float MAX_DETAIL_CHATVIEW_HEIGHT();
float MIN_DETAIL_CHATVIEW_HEIGHT();
float WARNING_STACK_TIME_MULTIPLIER();

/// The community page in the language with which the session began.
std::string GetDiscordURL();

}  // namespace ember::CommonGame
