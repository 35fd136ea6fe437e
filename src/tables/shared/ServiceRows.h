#pragma once

#include <string>
#include <vector>

#include "engine/base/TextId.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// An analytics event. Events without a row are not reported.
struct FirebaseEventData {
    bool isService = false;
    std::string logName;
    float reloadTime = 0;

    void Describe(Fields& f);
};

/// An install attribution event.
struct SingularEventData {
    std::string eventName;
    std::vector<int> eventParam;
    bool isService = false;
    bool useParam = false;

    void Describe(Fields& f);
};

/// The link to the community in each language.
struct DiscordConstData {
    std::string english;
    bool isService = false;
    std::string japanese;
    std::string korean;
    std::string portuguese;
    std::string simplified;
    std::string traditional;

    void Describe(Fields& f);
};

/// A category of the support form, in display order.
struct InquiryData {
    int id = 0;
    std::string memo;
    TextId nameLmk;
    TextId templateLmk;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
