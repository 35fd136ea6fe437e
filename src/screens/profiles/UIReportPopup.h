#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class TextInput;
class UIButton;
class UIReuseScrollView;
class UITweenScale;

/// The player being reported.
struct ReportUserDto {
    int64_t characterId = 0;
    std::string nickname;
};

/// One reason that a report can give, with its check mark.
class UIReportReasonSlot : public Component {
public:
    UIReportReasonSlot& SetText(std::string_view text);
    UIReportReasonSlot& SetActiveCheck(bool active);
    UIReportReasonSlot& SetOnClick(std::function<void()> onClick);

    void Bind(Bindings& b) override;

private:
    void OnClick();

    Ref<Node> _goCheck;
    Ref<Text> _textTitle;
    std::function<void()> onClick;
};

/// Reports another player to the operators, with one of the server's reasons and the player's own words. The
/// player reaches it from a level on, may report each player once a day and only so many a day in all.
class UIReportPopup : public UIManagedPanel {
public:
    /// No reason is chosen.
    static constexpr int NO_REASON = -1;

    /// Opens the popup on the player, or says why it cannot.
    static void Open(ReportUserDto dto);

    int OnGetReasonCount() const;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnUpdateReasonSlot(int index, UIReportReasonSlot& slot);
    void OnClickSubmit();
    void SubmitReport();
    Task<> PostReport(int64_t characterId, int reasonId, std::string memo);

    Ref<Text> _textTargetUserNickname;
    Ref<UIReuseScrollView> _scrollViewReasonSlot;
    Ref<TextInput> _inputFieldReasonDetail;
    Ref<UITweenScale> _tweenReasonSlotHolder;
    Ref<UITweenScale> _tweenReasonDetail;

    std::optional<ReportUserDto> CachedUserDto;
    int TargetReasonId = NO_REASON;
};

}  // namespace ember
