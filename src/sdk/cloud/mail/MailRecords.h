#pragma once

#include <string>
#include <vector>

#include "sdk/web/ResponseRecords.h"
#include "tables/mail/MailBundleDto.h"

namespace ember::vantel {

struct MailFormDto {
    int id = 0;
    MailBundleDto bundle;
    std::string tag;
    std::string createdTime;
    std::string updatedTime;

    void Describe(Fields& f);
};

/// One mail in a character's box. Its times are ISO 8601, in UTC.
struct MailUnitDto {
    int id = 0;
    int clientMailFormId = 0;
    int characterId = 0;
    std::string startedTime;
    /// When empty, the mail lasts seven days from its creation.
    std::string expiredTime;
    /// Empty until it has been received.
    std::string receivedTime;
    std::string createdTime;
    std::string updatedTime;
    MailFormDto clientMailForm;

    void Describe(Fields& f);
};

struct ResponseMailUnitListDto {
    /// Not 0 when the server refused the call, whose list then tells nothing of the mailbox.
    int successCode = 0;
    std::vector<MailUnitDto> receivableMails;

    void Describe(Fields& f);
};

struct ResponseReceiveMailUnitListDto : ResponseMailUnitListDto {
    std::vector<int> receivedMailIds;
    std::vector<MailBundleDto> receivedBundles;

    void Describe(Fields& f);
};

struct MailBundleDtoWrapper {
    std::vector<MailBundleDto> mailBundles;

    void Describe(Fields& f);
};

struct ResponseOpenRandomBox : ResponseBase {
    std::vector<MailBundleDto> rewardBundles;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
