#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/TextId.h"

namespace ember {

class UIReuseScrollView;
enum class TopBarType;

/// What a group's panel does alike for every group: its top bar while it is in front, the reload from the
/// server before a tab shows, the notice shown as written or translated, and the notices of a refused join.
/// `Base` is the kind of panel, and `Tab` what opens a tab.
template <class Base, class Tab>
class GroupPanel : public Base {
public:
    static constexpr int SEARCH_START = 0;
    static constexpr int SEARCH_LENGTH = 10;

    /// Reloads from the server, then shows the tab and calls `callback` when one is given.
    void SetUI(Tab tabIndex, std::function<void()> callback = {});
    /// As `SetUI`, while the panel is on the stack, for a change that the server took after the player may
    /// have left the panel: its next opening asks for the group anyway.
    void ReloadIfOpen(Tab tabIndex, std::function<void()> callback = {});
    /// Shows the current tab without asking the server.
    virtual void RefreshUI() = 0;
    /// Back to the notice as written, with the translate button shown.
    void InitNoticeTranslate();

protected:
    explicit GroupPanel(TopBarType topBar) : topBar(topBar) {}

    void OnClose() override { HideTopBar(); }
    void OnMinimize() override { HideTopBar(); }
    void OnMaximize() override { ShowTopBar(); }
    void ShowTopBar() const;
    static void HideTopBar();

    void OnClickTranslate();
    Task<> AsyncTranslateNotice();
    /// The notice of a join that the server refused: the player is in another group already, left one too
    /// lately, or any other refusal.
    static void ShowJoinRefusal(int successCode, TextId alreadyInGroup, TextId cooldown);

    /// Fills a row of the groups found: the name, the members, how the group takes members, and a join or
    /// the withdrawal of the request already made.
    template <class Slot, class Unit>
    static Slot& FillSearchRow(Slot& row, const Unit& group, bool joinsAtOnce, std::function<void()> onJoin);
    /// Shows the groups found, building the list's rows anew only when their count changed.
    template <class Slot, class Panel>
    void ShowSearchList(UIReuseScrollView& list, int& lastCount, void (Panel::*fill)(int, Slot&),
                        int (Panel::*countOf)() const);

    virtual Task<> AsyncRefreshUI(Tab tabIndex) = 0;
    virtual void SetActiveTranslate(bool shown) = 0;
    virtual std::string StoredNotice() const = 0;

    std::string translateNotice;
    bool isTranslateNotice = false;

private:
    /// Counts the openings and notice changes, so that a translation answered after one is dropped.
    uint64_t noticeShowing = 0;

    Task<> AsyncSetUI(Tab tabIndex, std::function<void()> callback);

    TopBarType topBar;
};

}  // namespace ember
