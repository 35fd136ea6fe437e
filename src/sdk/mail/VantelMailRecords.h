/*
 * Holds the mail list as the backend sends it and the body that asks to receive mails. A mail
 * wraps the form it was made from, and takes its title from the form's message key and its content
 * from the form's tag.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/localization/LocalizedMessageRecords.h"

namespace ember::vantel {

/// One mail as `VantelMail` lists it. Its times are ISO 8601.
struct Mail {
    struct MailForm {
        struct MailBundle {
            LocalizedMessage localizedMessage;

            void Describe(Fields& f);
        };

        int id = 0;
        MailBundle bundle;
        std::string tag;
        std::string createdTime;
        std::string updatedTime;

        void Describe(Fields& f);
    };

    int id = 0;
    int mailFormId = 0;
    int characterId = 0;
    std::string minClientVersion;
    std::string expiredTime;
    std::string receivedTime;
    std::string createdTime;
    std::string updatedTime;
    MailForm mailForm;

    /// From the localized message cache.
    std::string GetTitle() const;
    // Refers to the string inside this mail, so the reference must not outlive the mail.
    const std::string& GetContent() const { return mailForm.tag; }

    void Describe(Fields& f);
};

struct ResponseGetMailList {
    std::vector<Mail> mails;

    void Describe(Fields& f);
};

/// Posted to /character/{id}/mail/receive/list.
struct RequestPostMail {
    // Holds one id for a single mail, or one for each mail of a batch, in the order given.
    std::vector<int> mailIds;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
