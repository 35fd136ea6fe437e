#pragma once

#include <string>
#include <vector>

#include "tables/mail/MailBundleDto.h"
#include "tables/types/LogSourceType.h"

namespace ember::CommonUI {

/// Grants the lines and shows them in the result grid. Without the popup every line counts as a plain item,
/// whatever its mail type. `needSave` uploads the save afterwards.
void AddRewardByMailBundles(const std::vector<vantel::MailBundleDto>& bundleDtos, const std::string& title,
                            const std::string& desc, const std::string& confirmBtn, LogSourceType sourceType,
                            bool needSave, bool showPopup);
void AddRewardByMailBundleIds(const std::vector<int>& mailBundleIds, const std::string& title,
                              const std::string& desc, const std::string& confirmBtn,
                              LogSourceType sourceType, bool needSave, bool showPopup);

}  // namespace ember::CommonUI
