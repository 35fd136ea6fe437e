/*
 * Shows list widgets and controls with generated entries, so that scrolling and slot reuse can be
 * seen without game data. Enabling sets up the three reusing lists and the controls, then opens
 * the first tab. The short list and the chat wait until a tab choice makes the chat's page active.
 * Every list fills its slots through the same callback, which writes the entry's number.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/controls/QuantityController.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/controls/UIToggleBtn.h"
#include "ui/effects/ScrollText.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIChatReuseScrollView.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/lists/UIScrollViewStretch.h"

namespace ember {

namespace {

constexpr int ENTRY_COUNT = 10'000;
constexpr int SHORT_LIST_COUNT = 4;
constexpr float GLIDE_SECONDS = 0.5f;
constexpr Vector2 CHAT_LINE_SIZE{980, 72};

/// An entry of any of the gallery's lists.
class ListGallerySlot : public Component {
public:
    // Indexes count from zero and the labels from one: index 0 reads 1, and the last of the 10,000
    // entries, index 9,999, is numbered ten thousand.
    void SetUI(int index) { number->SetText(ToString(index + 1, "N0")); }

    void Bind(Bindings& b) override { b("number", number); }

private:
    Ref<Text> number;
};

/// Fills the lists and works the controls of the template of the same name.
class ListGallery : public Component {
public:
    void Bind(Bindings& b) override {
        b("tabs", tabs);
        b("pages", pages);
        b("rows", rows);
        b("grid", grid);
        b("strip", strip);
        b("shortList", shortList);
        b("chat", chat);
        b("ticker", ticker);
        b("preview", preview);
        b("amount", amount);
        b("picker", picker);
        b("afford", afford);
        b("buy", buy);
        b.Handler("OnTabClick", &ListGallery::OnTabClick);
        b.Handler("OnQuantityChanged", &ListGallery::OnQuantityChanged);
        b.Handler("OnEndClick", &ListGallery::OnEndClick);
    }

private:
    void OnEnable() override {
        // The three lists share one callback and one count. `Init` hands these over, so it has to
        // come before `Refresh`.
        for (UIReuseScrollView* list : {rows, grid, strip}) {
            list->Init<ListGallerySlot>(this, &ListGallery::OnUpdateSlot, &ListGallery::EntryCount);
            list->Refresh(true);
        }

        ticker->PlayScrollText("Ashen Wanderer has forged the Horn of Embers!");
        ShowModel();
        afford->SetUI(true, Callback(buy.Get(), &UIButton::DoClick));
        // Called by hand so that the amount shows the picker's minimum before the player has
        // changed anything.
        OnQuantityChanged(picker->GetMinQuantity());
        OnTabClick(0);
    }

    void ShowModel() const {
        UIModeling& stage = *Templates::Instantiate<UIModeling>("UIModeling");
        stage.Show(preview, ResourceType::PREFAB_DOLL, "GalleryModel", {}, false, true);
    }

    // Turns on the page at the tab's index and turns off the others, so `tabs` and `pages` must be
    // in the same order.
    void OnTabClick(int index) {
        UITabButton::Choose(tabs, index);
        for (int page = 0; page < std::ssize(pages); ++page) {
            pages[page]->SetActive(page == index);
        }
        // Tested after the loop, because the chat is active in the hierarchy only once its page is
        // on. The lists are filled again at each such choice.
        if (chat->ActiveInHierarchy()) {
            FillOtherLists();
        }
    }

    void FillOtherLists() {
        // `SetItems` is given no count, so the four slots are asked for first.
        shortList->CheckItemEnough(SHORT_LIST_COUNT);
        shortList->SetItems<ListGallerySlot>(Callback(this, &ListGallery::OnUpdateSlot));

        // Odd entries are twice as high, to try lines of unequal size: index 0 gives 980 by 72,
        // index 1 gives 980 by 144.
        const auto lineSize = [](int index) { return CHAT_LINE_SIZE * Vector2{1, index % 2 + 1.f}; };
        chat->Init<ListGallerySlot>(this, &ListGallery::OnUpdateSlot, lineSize, &ListGallery::EntryCount);
    }

    void OnUpdateSlot(int index, ListGallerySlot& slot) const { slot.SetUI(index); }
    int EntryCount() const { return ENTRY_COUNT; }

    void OnQuantityChanged(int quantity) { amount->SetText(ToString(quantity)); }
    void OnEndClick() { rows->MoveTo(1, GLIDE_SECONDS); }

    std::vector<Ref<UITabButton>> tabs;
    std::vector<Ref<Node>> pages;
    Ref<UIReuseScrollView> rows;
    Ref<UIReuseScrollView> grid;
    Ref<UIReuseScrollView> strip;
    Ref<UIScrollViewStretch> shortList;
    Ref<UIChatReuseScrollView> chat;
    Ref<ScrollText> ticker;
    Ref<Image> preview;
    Ref<Text> amount;
    Ref<QuantityController> picker;
    Ref<UIToggleBtn> afford;
    Ref<UIButton> buy;
};

}  // namespace

// Both types live in the unnamed namespace, so they can be registered only here.
REGISTER_COMPONENT(ListGallerySlot);
REGISTER_COMPONENT(ListGallery);

}  // namespace ember
