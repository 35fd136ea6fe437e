#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIDefaultStatSlot;
class UIReuseScrollView;
class UITabButton;
enum class TopBarType;

/// A collection book of entries that level up, such as the runes' and the skill stones': tabs by kind, the
/// entries of the chosen kind, and the stats that the whole collection gives, under a top bar of its own.
/// Each book fills the entries by its own rules.
class UICollectionBookPanel : public UIManagedPanel {
public:
    void Bind(Bindings& b) override;
    /// Rebuilds both lists from the state, back to the top when `reset`.
    virtual void RefreshUI(bool reset) = 0;

protected:
    /// Where an entry stands in the book.
    template <class Row>
    struct BookEntry {
        const Row* row = nullptr;
        bool canLevelUp = false;
        int grade = 0;
        int64_t id = 0;
    };

    /// Those that can level up first, then by grade from the lowest, then by id.
    template <class Row>
    static std::vector<const Row*> InBookOrder(std::vector<BookEntry<Row>> entries) {
        std::ranges::stable_sort(entries, [](const BookEntry<Row>& a, const BookEntry<Row>& b) {
            if (a.canLevelUp != b.canLevelUp) {
                return a.canLevelUp;
            }
            if (a.grade != b.grade) {
                return a.grade < b.grade;
            }
            return a.id < b.id;
        });
        std::vector<const Row*> rows;
        for (const BookEntry<Row>& entry : entries) {
            rows.push_back(entry.row);
        }
        return rows;
    }

    explicit UICollectionBookPanel(TopBarType topBar) : topBar(topBar) {}

    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    void Redraw() override { RefreshUI(false); }

    /// Shows the entries as they now are, beside these stats.
    void ShowLists(std::vector<StatData> stats, bool reset);
    /// Flashes the card of the entry at that place of the list, when it is in view.
    void FlashEntry(int index) const;

    Ref<UIReuseScrollView> SlotListView;
    std::vector<Ref<UITabButton>> TabBtnList;

private:
    void OnUpdateStat(int index, UIDefaultStatSlot& row);
    int OnGetStatCount() const { return static_cast<int>(sortedStatList.size()); }

    TopBarType topBar;
    Ref<UIReuseScrollView> CollectionStatListView;
    Ref<Node> EmptyStatText;
    std::vector<StatData> sortedStatList;
};

}  // namespace ember
