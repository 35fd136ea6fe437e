#pragma once

#include <string>
#include <vector>

#include "engine/base/TextId.h"
#include "tables/shared/QXLocalizationLanguage.h"
#include "tables/shared/ServerState.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// What start-up needs to know: the minimum build, the idle save steps and the request queue's limits.
struct GameStatus {
    std::string buildVersion;  // an older app is sent to the store
    bool canAppleLogin = false;
    bool canLoginFromUpperVersion = false;
    std::string checkNotice;
    std::string cnOpenMarketUrl;
    std::vector<float> emulatorNontouchTimer;  // replaces `nontouchTimer` on an emulator
    std::string gpgsCloseTime;  // when Play Games sign-in ends, in Korean time; empty for never
    bool joinGuest = false;
    std::vector<std::string> localizedNotice;
    std::string minIapPendingCheckVersion;
    // Seconds between saves while the player is idle; the last step repeats.
    std::vector<float> nontouchTimer;
    int notReachableLimitSeconds = 0;  // how long requests may wait for the network
    int queueLimitCount = 0;           // the game quits when more requests than this are waiting
    std::string serverEventNotice;     // address of the community's notice page
    ServerState serverState{};         // unused: start-up asks the server for the live state

    void Describe(Fields& f);
};

/// Numbers of several features that operators may tune without a new build.
struct GameVariableData {
    float blackMarketGedGemDiscountRate = 0;  // factor on red gem prices; 1 for no sale
    int exchageAddUpgrade = 0;                // upgrade level from which an item waits longer on the exchange
    int exchangeHour = 0;                     // extra waiting periods for each level from there on
    int initOrdealStageNo = 0;                // ordeal stage from which a reset scroll may be used
    int loadRankingCnt = 0;                   // rows in a page of a ranking
    int maxRaidRankingCnt = 0;                // rows in a whole raid ranking
    int maxStageRankingCnt = 0;               // rows in the whole stage ranking
    int maxUserLevel = 0;
    bool needLoadStaticDataTwice = false;  // load these tables again after login
    float saveDelay = 0;                   // seconds between retries of a failed save upload
    int saveDelayCnt = 0;                  // retries before the game gives up and restarts
    int summonEventMinLevel = 0;           // user level from which summon events are shown
    int timeDealCheckDelay = 0;            // seconds between two checks for new time deals
    int timeDealMinLevel = 0;              // user level from which time deals are offered

    void Describe(Fields& f);
};

/// A switch for operators, without effect in the client.
struct InvalidationTriggerData {
    bool trigger = false;

    void Describe(Fields& f);
};

/// The languages whose players are not asked to accept the terms of use.
struct SkipTermsOfUseData {
    std::vector<QXLocalizationLanguage> targetLanguages;

    void Describe(Fields& f);
};

/// The story lines of the loading screen.
struct LoadingStoryConstData {
    std::string comment;
    std::vector<TextId> lmks;

    void Describe(Fields& f);
};

/// The text for one response code of the server.
struct ResponseLmkData {
    std::string memo;
    TextId messageLmk;
    int responseCode = 0;

    void Describe(Fields& f);
};

/// A record without fields, held by no table.
struct CompatibilityData {
    void Describe(Fields&) {}
};

}  // namespace ember::vantel
