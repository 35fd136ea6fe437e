/*
 * Fills two fields with template wording when the popup opens and turns what the player writes
 * into a support e-mail. The templates are the bound strings formalTitle and formalDetail, and
 * they serve twice: as the starting text and as the measure of whether a field was changed. A tap
 * on send checks both fields, and only then builds the subject and body for InquiryMail.
 */
#include "screens/inquiry/UIInquiryPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "screens/inquiry/InquiryMail.h"
#include "session/ClientVersion.h"
#include "session/QXVantelManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId GAME_NAME_TEXT{11770};
constexpr TextId BLANK_TITLE_TEXT{10705};
constexpr TextId BLANK_DETAIL_TEXT{9455};
// Filled in order with client version, device language, user name and build id, on a line of its
// own below the uuid.
constexpr const char* FACTS_FORMAT = "\n[{0}/{1}/{2}/{3}]";

}  // namespace

REGISTER_COMPONENT(UIInquiryPopup);

void UIInquiryPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("iquiryTitle", iquiryTitle);
    b("iquiryDetail", iquiryDetail);
    b("sendBtn", sendBtn);
    b("formalTitle", formalTitle);
    b("formalDetail", formalDetail);
    b.Handler("OnClickSend", &UIInquiryPopup::OnClickSend);
}

void UIInquiryPopup::OnOpen() {
    iquiryTitle->SetText(formalTitle);
    iquiryDetail->SetText(formalDetail);
}

bool UIInquiryPopup::IsWritten(const std::string& text, const std::string& formal) {
    return !IsBlank(text) && text != formal;
}

// A field still blank or as the template is not sent; the player is told which one waits.
void UIInquiryPopup::OnClickSend() {
    // The title is checked first, so with both fields unwritten only the title notice appears.
    if (!IsWritten(iquiryTitle->GetText(), formalTitle)) {
        UINoticeManager::ShowDefaultNotice(BLANK_TITLE_TEXT);
        return;
    }
    if (!IsWritten(iquiryDetail->GetText(), formalDetail)) {
        UINoticeManager::ShowDefaultNotice(BLANK_DETAIL_TEXT);
        return;
    }
    SendEmail();
}

void UIInquiryPopup::SendEmail() {
    const std::string subject =
        "[" + Localization::Dev(GAME_NAME_TEXT) + "] (" + iquiryTitle->GetText() + ")";
    // Without a user manager the name stays empty and the mail still goes out, with two slashes
    // side by side in the facts.
    const std::string name =
        UserInfoManager::Find() ? UserInfoManager::Instance().Account().GetUserName() : "";
    const std::string body =
        iquiryDetail->GetText() + "\n uuid : " + QXVantelManager::MakedUUID() +
        Format(FACTS_FORMAT, ClientVersion::Current().ToString(), EnumName(Device::Current().Language()),
               name, Device::Current().BuildId());
    InquiryMail::SendEmail(subject, body);
}

}  // namespace ember
