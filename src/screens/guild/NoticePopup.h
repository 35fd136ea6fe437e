#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/TextId.h"
#include "sdk/web/ResponseRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class TextInput;

/// What a notice editor asks of its group; each group defines these members for its own record.
template <class GroupRecord>
struct NoticeSource {
    static std::string StoredNotice();
    /// Sends the notice with the stored join type, so that only the notice changes.
    static Task<vantel::ResponseBase> AsyncSendNotice(std::string notice);
    /// The notice for a refusal other than a banned word, which keeps the popup open; none where the group
    /// takes any other answer as done and lets its reloaded panel show what the server holds.
    static std::optional<TextId> RefusalNotice();
    /// Has the group's panel, while it is open, drop a translated notice, fetch the group again and show its
    /// info tab.
    static void ReloadPanel();
};

/// Edits the group's notice, which its members read on the group panel's info page. The notice is sent as
/// typed; a banned word keeps the popup open with the typed text, to be mended and sent again.
template <class Source>
class NoticePopup : public UIManagedPanel {
public:
    void OnClickModify();
    void OnClickClose();
    Task<> AsyncModifyInfo(std::string notice);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}
    /// An untouched field follows the stored notice, which a save answered meanwhile may have changed; text
    /// typed stays.
    void Redraw() override;

private:
    void Init();
    void ShowStoredNotice();
    /// The notice of an answer that keeps the popup open; none for one taken as done.
    static std::optional<TextId> RefusalOf(const vantel::ResponseBase& answer);

    Ref<TextInput> _inputField;
    Ref<Button> _buttonModify;
    Ref<Button> _buttonClose;
    /// The field's text when it was last filled with the stored notice.
    std::string _shownNotice;
    bool _init = false;
};

}  // namespace ember
