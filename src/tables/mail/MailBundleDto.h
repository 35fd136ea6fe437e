#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/TextId.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// One line of a reward, in a mail bundle or in a reply of the backend.
struct MailBundleDto {
    int itemId = 0;  // Of the kind of thing that `mailType` names.
    std::string message;
    int mailType = 0;  // A `MailType`.
    int minLevel = 0;
    int64_t itemCount = 0;
    TextId messageLmk;  // Below 1, `message` is shown instead.
    int itemUpgrade = 0;
    std::vector<int> characterIds;
    int publicMailId = 0;
    std::vector<std::string> targetVersions;
    std::vector<int> languageDivisionServerIds;
    std::vector<int> appendix;
    int64_t addedItemCount = 0;  // Granted on top of `itemCount`.

    void Describe(Fields& f);
};

}  // namespace ember::vantel
