/*
 * Pairs the start-up settings, the tunable numbers and a few small text and switch records with
 * their JSON keys. The records are independent of one another and none of the functions calls
 * another. They pass values on unchecked, so the meaning of special values, such as an empty time
 * or a factor of 1, rests with the code that reads the members.
 */
#include "tables/shared/GameStatusRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void GameStatus::Describe(Fields& f) {
    f("buildVersion", buildVersion);
    f("canAppleLogin", canAppleLogin);
    f("canLoginFromUpperVersion", canLoginFromUpperVersion);
    f("checkNotice", checkNotice);
    f("cnOpenMarketUrl", cnOpenMarketUrl);
    f("emulatorNontouchTimer", emulatorNontouchTimer);
    f("gpgsCloseTime", gpgsCloseTime);
    f("joinGuest", joinGuest);
    f("localizedNotice", localizedNotice);
    f("minIapPendingCheckVersion", minIapPendingCheckVersion);
    // With steps of 30, 60 and 120 an idle player is saved after 30 seconds, then after 60 more,
    // and from then on every 120.
    f("nontouchTimer", nontouchTimer);
    f("notReachableLimitSeconds", notReachableLimitSeconds);
    // The limit itself is still allowed: at 10 the game quits when the eleventh request is
    // waiting.
    f("queueLimitCount", queueLimitCount);
    f("serverEventNotice", serverEventNotice);
    f("serverState", serverState);
}

void GameVariableData::Describe(Fields& f) {
    // Multiplies the price instead of being taken off it: 0.8 makes a price of 100 into 80.
    f("blackMarketGedGemDiscountRate", blackMarketGedGemDiscountRate);
    f("exchageAddUpgrade", exchageAddUpgrade);
    f("exchangeHour", exchangeHour);
    f("initOrdealStageNo", initOrdealStageNo);
    f("loadRankingCnt", loadRankingCnt);
    f("maxRaidRankingCnt", maxRaidRankingCnt);
    f("maxStageRankingCnt", maxStageRankingCnt);
    f("maxUserLevel", maxUserLevel);
    f("needLoadStaticDataTwice", needLoadStaticDataTwice);
    // Together with `saveDelayCnt` this sets how long a failed upload is retried: 5 seconds and 3
    // retries give roughly 15 seconds before the restart.
    f("saveDelay", saveDelay);
    f("saveDelayCnt", saveDelayCnt);
    f("summonEventMinLevel", summonEventMinLevel);
    f("timeDealCheckDelay", timeDealCheckDelay);
    f("timeDealMinLevel", timeDealMinLevel);
}

void InvalidationTriggerData::Describe(Fields& f) {
    f("trigger", trigger);
}

void SkipTermsOfUseData::Describe(Fields& f) {
    f("targetLanguages", targetLanguages);
}

void LoadingStoryConstData::Describe(Fields& f) {
    f("comment", comment);
    f("lmks", lmks);
}

void ResponseLmkData::Describe(Fields& f) {
    f("memo", memo);
    f("messageLmk", messageLmk);
    f("responseCode", responseCode);
}

}  // namespace ember::vantel
