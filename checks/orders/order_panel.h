#pragma once

#include "checks/orders/order_lists.h"
#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/grids/cgrid.h"
#include "kvu_libs/classlbs/cfind/find_cnt.h"

class QHBoxLayout;

namespace dms {

/// What both pages of the order browser hold: a grid whose rows a click in the first column or the space bar
/// ticks, its find bar, and the buttons that tick all rows and none.
class TickListPanel : public ccontainer {
public:
    struct Column {
        QString caption;  ///< language keys; either may be empty
        QString tip;
        QString source;
        int width;
        QString tag = {};
        QString picture = {};
    };

    /// The first of `columns` is the tick.
    TickListPanel(QWidget* parent, const TickList& list, std::vector<Column> columns, FindKeys keys);

    /// Gives the grid its designed columns and fonts, and no others.
    void restoreColumns();
    /// Call it when the list has been read anew, and so has no ticks.
    void ticksCleared() { offerSelectAll(true); }

    const TickList& list;
    const FindKeys findKeys;
    bool spaceMovesOn = false;

    cgrid* const grid;
    find_cnt* const findBar;
    QHBoxLayout* const footer;  ///< the select button, and room for the page's own controls behind it

private:
    void toggleByClick(const GridColumn& column);
    bool toggleByKey(const QKeyEvent& key);
    void tickAll(bool ticked);
    void offerSelectAll(bool offered);

    std::vector<Column> columns_;
    Button* selectAll_;
    Button* unselectAll_;
};

/// The designs of the two lists. Orders of one make have two columns more.
std::vector<TickListPanel::Column> orderColumns(int make);
std::vector<TickListPanel::Column> orderLineColumns();

}  // namespace dms
