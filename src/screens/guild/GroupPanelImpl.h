/*
 * Carries a group panel through its reloads, its notice translation and its search list, with the
 * group's own drawing left to virtual calls. SetUI starts a coroutine that awaits AsyncRefreshUI
 * before it runs the callback. A translation runs beside such reloads, so noticeShowing and the
 * stored text are compared after the wait to tell whether its answer still fits. Panels must call
 * InitNoticeTranslate when a notice is shown anew, or an older answer could be taken for the
 * current one.
 */
#pragma once

// The body of the group panels, which each group's file instantiates.

#include "core/texts/Localization.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "screens/guild/GroupPanel.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/CountGauge.h"
#include "session/chat/RichTextTranslator.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/PanelOpening.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace GroupPanelCodes {

inline constexpr int JOINED_ELSEWHERE = 2;
inline constexpr int JOIN_COOLDOWN = 3;

inline constexpr TextId REFUSED_TEXT{11375};

inline constexpr TextId JOINS_AT_ONCE_TEXT{11385};
inline constexpr TextId NEEDS_APPROVAL_TEXT{12065};
inline constexpr TextId JOIN_TEXT{12064};
inline constexpr TextId CANCEL_REQUEST_TEXT{12068};

}  // namespace GroupPanelCodes

template <class Base, class Tab>
void GroupPanel<Base, Tab>::SetUI(Tab tabIndex, std::function<void()> callback) {
    (void)AsyncSetUI(tabIndex, std::move(callback));
}

template <class Base, class Tab>
void GroupPanel<Base, Tab>::ReloadIfOpen(Tab tabIndex, std::function<void()> callback) {
    if (UIPanelStackManager::Instance().Contains(*this)) {
        SetUI(tabIndex, std::move(callback));
    }
}

template <class Base, class Tab>
Task<> GroupPanel<Base, Tab>::AsyncSetUI(Tab tabIndex, std::function<void()> callback) {
    // The callback runs only once the refresh is done; an exception from the refresh skips it.
    co_await AsyncRefreshUI(tabIndex);
    if (callback) {
        callback();
    }
}

template <class Base, class Tab>
void GroupPanel<Base, Tab>::ShowTopBar() const {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(topBar);
    }
}

template <class Base, class Tab>
void GroupPanel<Base, Tab>::HideTopBar() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

template <class Base, class Tab>
void GroupPanel<Base, Tab>::InitNoticeTranslate() {
    // Makes a translation still under way stale: one asked at count 4 finds 5 on its return and is
    // dropped.
    ++noticeShowing;
    isTranslateNotice = false;
    SetActiveTranslate(true);
}

template <class Base, class Tab>
void GroupPanel<Base, Tab>::OnClickTranslate() {
    // Hidden before the request starts, so that the button cannot be tapped again meanwhile; a
    // refusal or a changed notice brings it back.
    SetActiveTranslate(false);
    (void)AsyncTranslateNotice();
}

template <class Base, class Tab>
Task<> GroupPanel<Base, Tab>::AsyncTranslateNotice() {
    // The answer belongs to this opening and this notice: a reopened window or a changed notice ignores it.
    const PanelOpening opening(*this);
    const uint64_t asked = noticeShowing;
    const std::string notice = StoredNotice();
    std::optional<RichTextTranslator::RichTextTranslation> translation;
    try {
        translation = co_await RichTextTranslator::TranslateRichTextOrRefusal(notice);
    } catch (const Error&) {
        // A failed request ends like a refusal below: the notice is shown and the button returns.
        translation.reset();
    }
    // Nothing is restored here, since the count moves only in InitNoticeTranslate, which has shown
    // the button itself.
    if (!opening.Holds() || asked != noticeShowing) {
        co_return;
    }
    // Catches a notice replaced by a reload that did not raise the count.
    if (notice != StoredNotice()) {
        // A reload brought another notice meanwhile, which may be translated in turn.
        SetActiveTranslate(true);
        co_return;
    }
    if (!translation || translation->refused) {
        UINoticeManager::ShowDefaultNotice(GroupPanelCodes::REFUSED_TEXT);
        SetActiveTranslate(true);
        co_return;
    }
    // Text and flag are both set before the redraw, so the page cannot be drawn with the flag up
    // and an older translation.
    translateNotice = std::move(translation->text);
    isTranslateNotice = true;
    // Only the page is drawn again: the translation changes nothing that the server holds.
    this->Redraw();
}

template <class Base, class Tab>
void GroupPanel<Base, Tab>::ShowJoinRefusal(int successCode, TextId alreadyInGroup, TextId cooldown) {
    // Code 0 matches no branch and shows nothing, so a successful answer may be passed in too.
    // Codes 2 and 3 use the group's own wording, the rest a common text.
    if (successCode == GroupPanelCodes::JOINED_ELSEWHERE) {
        UINoticeManager::ShowDefaultNotice(alreadyInGroup);
    } else if (successCode == GroupPanelCodes::JOIN_COOLDOWN) {
        UINoticeManager::ShowDefaultNotice(cooldown);
    } else if (successCode != 0) {
        // Too many requests waiting, turned down before, or the group is gone.
        UINoticeManager::ShowDefaultNotice(GroupPanelCodes::REFUSED_TEXT);
    }
}

template <class Base, class Tab>
template <class Slot, class Unit>
Slot& GroupPanel<Base, Tab>::FillSearchRow(Slot& row, const Unit& group, bool joinsAtOnce,
                                           std::function<void()> onJoin) {
    using namespace GroupPanelCodes;
    // The same handler is set whether the button offers a join or a withdrawal, so onJoin has to
    // suit the group's hasRequestedJoin.
    return row.SetTextName(group.name)
        .SetTextMemberCount(CountGauge::Pair(group.currentMemberCount, group.maxMemberCount))
        .SetTextJoinState(Localization::Dev(joinsAtOnce ? JOINS_AT_ONCE_TEXT : NEEDS_APPROVAL_TEXT))
        .SetTextJoin(Localization::Dev(group.hasRequestedJoin ? CANCEL_REQUEST_TEXT : JOIN_TEXT))
        .SetOnClick(std::move(onJoin));
}

template <class Base, class Tab>
template <class Slot, class Panel>
void GroupPanel<Base, Tab>::ShowSearchList(UIReuseScrollView& list, int& lastCount,
                                           void (Panel::*fill)(int, Slot&), int (Panel::*countOf)() const) {
    // Panel must be the class of this very object or a base of it below GroupPanel, as the cast is
    // not checked at run time.
    Panel* panel = static_cast<Panel*>(this);
    const int count = (panel->*countOf)();
    // The caller keeps lastCount and starts it below zero to force the first build, even of an
    // empty list: -1 against 0 builds, 10 against 10 only refreshes.
    if (lastCount < 0 || count != lastCount) {
        lastCount = count;
        list.Init<Slot>(panel, fill, countOf);
    }
    list.Refresh(true);
}

}  // namespace ember
