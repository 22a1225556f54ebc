#pragma once

#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"
#include "platform/widgets/controls/containers.h"
#include "platform/widgets/controls/text_box.h"

namespace dms {

/// The three boxes under a list of stock items, in which typing finds an item by its part number
/// (`txtSjkpov`), name (`txtSnazev`) or card number (`txtScislo`). Each stands under its column, and entering
/// it sorts the list by that. The keys for moving move in the list.
class StockSeekBoxes : public Container, public FindBar {
public:
    /// Goes into the grid's layout, right under it and as wide.
    explicit StockSeekBoxes(SortingGrid& grid);

    /// Also gives the three columns their sort tags.
    void refrfind() override;

    /// Another item, or none, has become current.
    std::function<void()> onMoved;

private:
    struct Box {
        TextBox* input;
        QString field;  ///< and tag
        int pageSize;
    };

    void addBox(const QString& name, const QString& field, int length, int pageSize);
    void enter(const Box& box);
    void seek(const Box& box);
    bool moveByKey(const Box& box, int key);

    SortingGrid& grid_;
    std::vector<Box> boxes_;
};

}  // namespace dms
