/*
 * Moves a table's current row from four buttons and lets the form follow. addMove gives each
 * button a handler that calls Navigate with its word, and moveIn turns the word into a cursor
 * move. Navigate then tells a form that hosts a grid, refreshes the form and hands the focus to
 * ofocus.
 */
#include "kvu_libs/classlbs/cforms/cmgnavigation.h"

#include "kvu_libs/classlbs/ccontrols/grids/grid_protocol.h"

namespace dms {
namespace {

void moveIn(Cursor& table, const QString& where) {
    if (where == "TOP") {
        // At the end of the table there is no current row to step from, so "-1" and "1" both go to
        // the last row.
        table.first();
    } else if (where == "BOTTOM" || ((where == "-1" || where == "1") && table.atEnd())) {
        table.last();
    } else if (where == "-1") {
        table.previous();
    } else if (where == "1") {
        // A step beyond the last row is taken back at once, so the table is not left at its end.
        if (!table.next())
            table.last();
    } else {
        throw Error(kInvalidArgument, QString("Neznámý směr pohybu „%1“.").arg(where));
    }
}

}  // namespace

cmgnavigation::cmgnavigation(QWidget* parent, const QString& name) : ButtonBar(parent, name) {
    cmdtop = addMove("cmdtop", "first", "První záznam", "TOP");
    cmdprevious = addMove("cmdprevious", "previous", "Předchozí záznam", "-1");
    cmdnext = addMove("cmdnext", "next", "Další záznam", "1");
    cmdbottom = addMove("cmdbottom", "last", "Poslední záznam", "BOTTOM");
}

BarButton* cmgnavigation::addMove(const QString& name, const QString& picture, const QString& tip,
                                  const QString& where) {
    auto* button = new BarButton(this, name, picture, {});
    button->setToolTip(tip);
    // `where` is captured by value because the handler outlives this call.
    button->onClick = [this, where] { Navigate(where); };
    add(button, static_cast<int>(buttons().size()) + 1);
    return button;
}

void cmgnavigation::Navigate(const QString& where) {
    const DataSession& session = context().session;
    Cursor* table = cAlias.isEmpty() ? session.selected() : &session.cursor(cAlias);
    if (!table)
        return;
    // An unknown word throws here, before the grid or the form is told of a move.
    moveIn(*table, where);
    if (auto* host = formAs<GridHost>())
        host->grdafterrowcolchange();
    form().refresh();
    if (ofocus && ofocus->isVisible())
        ofocus->setFocus();
}

}  // namespace dms
