#pragma once

#include <vector>

#include "tables/mail/MailBundleDto.h"
#include "tables/values/DropItemData.h"

namespace ember {

/// What received mail bundles grant here, and the lines they add to the result. Kinds that the backend keeps
/// are only listed, and only when their model knows them.
class MailGrants {
public:
    void Handle(const vantel::MailBundleDto& bundle);
    /// Takes in what another set of bundles granted.
    void Add(const MailGrants& other);

    std::vector<DropItemData> results;
    bool hasPassItem = false;

private:
    void GrantItem(int64_t itemId, Decimal count, int upgrade);
};

}  // namespace ember
