/*
 * Shows a table in a grid with one column per field and, if it is writable, buttons that add and
 * delete rows. The window works on the caller's cursor itself, which must outlive it, and moves
 * its current row. Numbers of added rows are collected while it is open, and Destroy() goes
 * through them at the end.
 */
#include "servisw/forms/import/window/table_window.h"

#include <QBoxLayout>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "platform/values/text.h"
#include "platform/widgets/grid/grid.h"

namespace dms {

ImportTableWindow::ImportTableWindow(Context& caller, Cursor& table, const QString& title)
    : Form(caller, "frmTabulka"), table_(table) {
    setWindowTitle(title);
}

void ImportTableWindow::createMembers() {
    table_.first();
    grid_ = new Grid(this, "grdTabulka");
    grid_->setRecordSource(table_.alias());
    for (const Field& field : table_.structure()) {
        // A source's columns go by the names that its mapping needs.
        const bool byName = table_.isReadOnly() || field.caption.isEmpty();
        grid_->addColumn(byName ? upper(field.name) : field.caption, field.name);
    }
    // Columns count from 1, so the one numbered columnCount() is the last.
    if (!table_.isReadOnly())
        grid_->column(grid_->columnCount()).stretch = true;

    auto* buttons = new QHBoxLayout;
    if (!table_.isReadOnly())
        addRowButtons(*buttons);
    auto* closeButton = new ccmdobecny(this, "cmdStorno", "close", "KVU59");
    closeButton->onClick = [this] { close(); };
    setCancelButton(closeButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    resize(table_.isReadOnly() ? QSize(900, 440) : QSize(520, 340));
}

bool ImportTableWindow::QueryUnload() {
    // An entry that cannot be finished keeps the window open.
    return finishEntry();
}

void ImportTableWindow::Destroy() {
    const auto isBlank = [this](const Field& field) { return table_.value(field.name).isEmpty(); };
    for (const RecordNumber row : addedRows_) {
        // The blank test reads the current row, so goTo() has to succeed first. Rows that were
        // blank before the window opened are not in the list and stay.
        if (table_.goTo(row) && std::ranges::all_of(table_.structure(), isBlank))
            table_.remove();
    }
}

void ImportTableWindow::addRowButtons(QBoxLayout& buttons) {
    auto* add = new ccmdnew(this, "cmdNovy");
    add->onClick = [this] {
        table_.insert();
        // The number must be taken right after the insertion, while the new row is still the
        // current one.
        addedRows_.push_back(table_.recordNumber());
        refresh();
        grid_->focusColumn(grid_->column(1));
    };
    auto* remove = new ccmddelete(this, "cmdSmazat");
    remove->onRefresh = [this, remove] { remove->setEnabled(!table_.atEnd()); };
    remove->onClick = [this] {
        if (context().desktop.show(
                {"Smazat vybraný řádek?", text("KVU57"), Icon::Question, Buttons::YesNo}) != Answer::Yes)
            return;
        table_.remove();
        // Moves off the deleted row to the one after it, or to the last one if none follows; the
        // refresh then decides whether the button stays enabled.
        if (!table_.next())
            table_.last();
        refresh();
    };
    buttons.addWidget(add);
    buttons.addWidget(remove);
}

}  // namespace dms
