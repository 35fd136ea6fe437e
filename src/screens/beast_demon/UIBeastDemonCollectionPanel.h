#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "tables/values/StatData.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIDefaultStatSlot;
class UIReuseScrollView;

/// One beast demon collection: the beast demon and star grade it names, its first effect, and whether it can
/// be enrolled or is already. Each setter returns the row so that the calls chain.
class ViewBeastDemonCollectionSlot : public Component {
public:
    ViewBeastDemonCollectionSlot& SetTextName(const std::string& text);
    ViewBeastDemonCollectionSlot& SetTextValue(const std::string& text);
    ViewBeastDemonCollectionSlot& SetActive(bool flag);
    ViewBeastDemonCollectionSlot& SetActiveBlock(bool flag);
    ViewBeastDemonCollectionSlot& SetActiveCompleteText(bool flag);
    /// Shows stars up to and including that grade, so grade 0 shows one.
    ViewBeastDemonCollectionSlot& SetStarGrade(int starGrade);

    Ref<Image> ImageGrade;
    Ref<Image> ImageIcon;
    std::vector<Ref<Node>> GoStars;
    Ref<UIButton> UIButtonComplete;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Text> _textValue;
    Ref<Node> _goBlock;
    Ref<Node> _goCompleteText;
};

/// Every beast demon collection with its state, enrolling the cleared ones, and the effects that the enrolled
/// ones give. The server says which are cleared.
class UIBeastDemonCollectionPanel : public UIManagedPanel {
public:
    void Open();
    Task<> TryOpen(bool isOpen);
    void SetUI() { RefreshUI(true); }
    void RefreshUI(bool reset);
    void OnClickEnroll(int collectionId);

    const std::vector<vantel::BeastDemonawCollectionDto>& Collections() const { return _collections; }
    const std::vector<StatData>& StatRows() const { return sortedStatList; }

    void Bind(Bindings& b) override;

protected:
    /// The collections as the server last sent them, also when a reward had the model fetch them; both lists
    /// stay where they were scrolled to.
    void Redraw() override;

private:
    void Init();
    /// The model's list, which each answer has already stored: not enrolled first, cleared before not; the
    /// server's order among equals.
    void TakeCollections();
    Task<> EnrollRoutine(int collectionId);
    void OnUpdateStat(int index, UIDefaultStatSlot& row);
    void OnUpdateCollection(int index, ViewBeastDemonCollectionSlot& row);
    int StatCount() const { return static_cast<int>(sortedStatList.size()); }
    int CollectionCount() const { return static_cast<int>(_collections.size()); }

    Ref<UIReuseScrollView> CollectionStatListView;
    Ref<UIReuseScrollView> SlotListView;
    Ref<Node> EmptyStatText;

    std::vector<vantel::BeastDemonawCollectionDto> _collections;
    std::vector<StatData> sortedStatList;
    bool _isInitialized = false;
};

}  // namespace ember
