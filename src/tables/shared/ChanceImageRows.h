#pragma once

#include <string>
#include <vector>

#include "tables/shared/QXLocalizationLanguage.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The picture of the summon chances in one language.
struct SummonChanceViewData {
    std::string imgUrl;
    int index = 0;
    QXLocalizationLanguage language{};

    void Describe(Fields& f);
};

/// Another name for `SummonChanceViewData`, held by no table.
struct SummonRateViewData : SummonChanceViewData {};

/// The pictures of one draw's chances.
struct IngameChanceImageData {
    int id = 0;
    int groupId = 0;
    int groupIndex = 0;                           // index within the group
    std::vector<std::string> localizedImageUrls;  // per language
    std::string memo;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
