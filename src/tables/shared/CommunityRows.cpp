/*
 * Exposes the members of the news board, player report and friend invitation types to a Fields
 * object by key. Some tables depend on row order, which these methods neither set nor check.
 */
#include "tables/shared/CommunityRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ArticleTypeData::Describe(Fields& f) {
    f("id", id);
    f("filterArticleTypes", filterArticleTypes);
    f("isService", isService);
    f("maxArticleCount", maxArticleCount);
    f("memo", memo);
    f("nameLmk", nameLmk);
    f("sortingOrder", sortingOrder);
}

void ArticleFlagData::Describe(Fields& f) {
    // A label is found by position, not by this id: an article in state 1 takes the row at
    // position 1, so inserting a row before it changes the label.
    f("id", id);
    f("colorKey", colorKey);
    f("lmk", lmk);
}

void ReportConstantData::Describe(Fields& f) {
    f("historyLength", historyLength);
    f("includeReasonIds", includeReasonIds);
    f("maxCharacterLimitOnInputfield", maxCharacterLimitOnInputfield);
    f("maxDailyReportLimit", maxDailyReportLimit);
    f("memo", memo);
    f("minLevel", minLevel);
}

void ReportReasonData::Describe(Fields& f) {
    f("id", id);
    f("memo", memo);
    f("name", name);
    f("nameLmk", nameLmk);
}

void FriendInviteConstantData::Describe(Fields& f) {
    f("deepLinkBaseUrl", deepLinkBaseUrl);
    f("esiDeepLinkBaseUrl", esiDeepLinkBaseUrl);
    f("iconOpenMinLevel", iconOpenMinLevel);
    f("iconOpenMinStage", iconOpenMinStage);
    f("inviteLimitDay", inviteLimitDay);
    f("memo", memo);
}

void FriendInviteRewardData::Describe(Fields& f) {
    f("id", id);
    // Rows must stay in ascending order of reward step, so a new goal belongs between its
    // neighbours, not at the end.
    f("goalAmount", goalAmount);
    f("mailBundleIds", mailBundleIds);
    f("memo", memo);
}

}  // namespace ember::vantel
