#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/TextId.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The kinds of article on the news board.
NAMED_ENUM(ArticleType,
    Undefined = -1,
    Notice = 0,
    Event = 1,
    Maintenance = 2,
    Note = 3,
    Etc = 4,
    None = 5,
);

/// A tab of the news board.
struct ArticleTypeData {
    int id = 0;
    std::vector<ArticleType> filterArticleTypes;
    bool isService = false;
    int maxArticleCount = 0;  // the tab lists at most this many articles
    std::string memo;
    TextId nameLmk;
    int sortingOrder = 0;

    void Describe(Fields& f);
};

/// The label of an article, at the position of the article's state.
struct ArticleFlagData {
    int id = 0;
    std::string colorKey;  // colour of the flag label, as an HTML colour text
    TextId lmk;

    void Describe(Fields& f);
};

/// The limits on reporting other players.
struct ReportConstantData {
    int historyLength = 0;  // past reports kept
    std::vector<int> includeReasonIds;
    int maxCharacterLimitOnInputfield = 0;
    int maxDailyReportLimit = 0;
    std::string memo;
    int minLevel = 0;

    void Describe(Fields& f);
};

/// A reason for which a player can be reported.
struct ReportReasonData {
    int id = 0;
    std::string memo;
    std::string name;
    TextId nameLmk;

    void Describe(Fields& f);
};

/// The invitation link, and when its icon shows.
struct FriendInviteConstantData {
    std::string deepLinkBaseUrl;
    std::string esiDeepLinkBaseUrl;
    int iconOpenMinLevel = 0;  // user level from which the friend invite icon is shown
    int iconOpenMinStage = 0;
    int inviteLimitDay = 0;
    std::string memo;

    void Describe(Fields& f);
};

/// The reward for a number of invited friends, in ascending order.
struct FriendInviteRewardData {
    int id = 0;
    int goalAmount = 0;
    std::vector<int> mailBundleIds;
    std::string memo;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
