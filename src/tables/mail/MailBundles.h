#pragma once

#include <string>
#include <vector>

#include "tables/mail/MailBundleDto.h"
#include "tables/values/DropItemData.h"

namespace ember::GameExtensions {

/// The translated message, or else the plain one.
std::string GetMessage(const vantel::MailBundleDto& dto);

/// The lines of the bundle at this position of the shared table. None for a position outside it.
std::vector<vantel::MailBundleDto> GetMailBundleDtoArrayById(int mailBundleId);
/// The lines of all the bundles with these ids, in order.
std::vector<vantel::MailBundleDto> GetMailBundleDtoArrayById(const std::vector<int>& mailBundleIds);

/// The rewards that these granted bundles show, looked up by id: every line of a group bundle, the first
/// line of any other. An id that no row has is skipped.
std::vector<DropItemData> GrantedBundleRewards(const std::vector<int>& mailBundleIds);

/// The line as the screens take it, without a bonus.
DropItemData ToDropItem(const vantel::MailBundleDto& dto);

}  // namespace ember::GameExtensions
