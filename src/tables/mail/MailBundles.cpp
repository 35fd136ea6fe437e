#include "tables/mail/MailBundles.h"

#include "core/texts/Localization.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::GameExtensions {

std::string GetMessage(const vantel::MailBundleDto& dto) {
    return dto.messageLmk.value > 0 ? Localization::Dev(dto.messageLmk) : dto.message;
}

std::vector<vantel::MailBundleDto> GetMailBundleDtoArrayById(int mailBundleId) {
    const auto& rows = SharedData().mailBundleData;
    if (mailBundleId < 0 || mailBundleId >= std::ssize(rows)) {
        return {};
    }
    return MailbundleManager::GetMailBundle(rows[mailBundleId].id);
}

std::vector<vantel::MailBundleDto> GetMailBundleDtoArrayById(const std::vector<int>& mailBundleIds) {
    std::vector<vantel::MailBundleDto> lines;
    for (const int id : mailBundleIds) {
        std::ranges::copy(MailbundleManager::GetMailBundle(id), std::back_inserter(lines));
    }
    return lines;
}

DropItemData ToDropItem(const vantel::MailBundleDto& dto) {
    return {dto.itemId, dto.itemUpgrade, dto.itemCount, static_cast<MailType>(dto.mailType)};
}

}  // namespace ember::GameExtensions
