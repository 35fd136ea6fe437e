#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Routine.h"
#include "tables/shared/SummonEventRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class ISummonEventPanel;
class Text;
class UITabButton;
struct UpdateCostValueEventData;

/// One summon event: the tabs of its pages, the status bar on its currencies, and the periods that its pages
/// test against. The pages are the panel's children; it reaches them only through `ISummonEventPanel`.
class UISummonEventPanel : public UIManagedPanel {
public:
    /// The event's start, the end of its pages and the end of its shop, in the zone of `_isLocalTime`. They
    /// outlive the panel's closing: the game reopens it after an event dungeon run.
    static DateTime SummonEventStartTime;
    static DateTime SummonEventFinishTime;
    static DateTime SummonEventShopFinishTime;
    static bool IsLocalTime() { return _isLocalTime; }

    /// Opens the event on that page, unless the player's level is below the event's.
    void OpenSummonEventPanel(int eventId, bool isLocalTime, vantel::SummonEventContentType firstPage);
    bool IsOpen() const;
    /// None before the pages are collected or where no page has the type.
    ISummonEventPanel* GetSummonEventContentByType(vantel::SummonEventContentType type) const;
    bool IsActiveContentByIndex(int index) const;

    /// False while the server locks the summon events.
    static bool IsOnEventDuration();
    static bool IsOnEventShopDuration();
    /// The server's time now in the panel's zone, which every period is tested against.
    static DateTime Now();
    /// Writes the time left until the event's pages end into the text every second of real time, and then
    /// that the event has ended. A page runs it as its own routine.
    static Routine CountDownToFinish(Ref<Text> text);

    void SetTopBar() const;
    void HideTopBar() const;
    void ResetAllPanel();
    Sprite GetSubThumbnailSprite() const;
    void OnClickTab(int index);
    /// A page whose read the server refused says so, and unless it was in view already, the tab chosen before
    /// it shows again.
    void OnPageRefused(bool wasShown = false);
    void SetClickState(bool canClick) { CanClickTab = canClick; }

    int TargetSummonEventId = 0;
    const vantel::SummonEventData* TargetSummonEventData = nullptr;
    std::vector<int64_t> TargetTopBarIds;
    int CurrentFocusedContentIndex = 0;
    bool CanClickTab = true;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// In front again once a popup over it closed: the bar counts its currencies again.
    void OnMaximize() override;
    /// The page in view, with its tab and its lists kept.
    void Redraw() override;

private:
    Task<> Init(int eventId, vantel::SummonEventContentType firstPage);
    void SetTimes();
    void SetTopBarIds();
    Task<> LoadSubThumbnail();
    void CollectPages();
    void SelectTab(int index);
    void OnUpdateCostValue(const UpdateCostValueEventData& data);

    /// A tab's place is its page's kind.
    std::vector<Ref<UITabButton>> _buttonTabs;
    /// The same tabs as buttons, wired once the pages are collected.
    std::vector<Ref<Button>> _buttonContents;
    Ref<Node> _goWrap;
    Ref<Node> _goLoading;
    Ref<Image> _defaultSubThumbnailSprite;

    std::map<int, Sprite> SubThumbnailSpriteDic;
    std::vector<ISummonEventPanel*> _cotents;
    std::map<vantel::SummonEventContentType, ISummonEventPanel*> SummonEventContentPanelByTypeDic;
    bool _hasInitOnce = false;
    /// The tab chosen before the one shown, to go back to when the server refuses that one's page.
    int _previousContentIndex = 0;
    /// When the page shown was chosen: a page shows the day that it was read on.
    std::optional<DateTime> _shownTime;
    static bool _isLocalTime;
};

}  // namespace ember
