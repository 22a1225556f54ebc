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
    auto* grid = new Grid(this, "grdTabulka");
    grid->setRecordSource(table_.alias());
    for (const Field& field : table_.structure()) {
        // A source's columns go by the names that its mapping needs.
        const bool byName = table_.isReadOnly() || field.caption.isEmpty();
        grid->addColumn(byName ? upper(field.name) : field.caption, field.name);
    }

    auto* buttons = new QHBoxLayout;
    if (!table_.isReadOnly())
        addRowButtons(*buttons);
    auto* close = new ccmdobecny(this, "cmdStorno", "close", "KVU59");
    close->onClick = [this] {
        if (finishEntry())
            release();
    };
    setCancelButton(close);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    layout->addLayout(buttons);
    resize(table_.isReadOnly() ? QSize(900, 440) : QSize(520, 340));
}

void ImportTableWindow::addRowButtons(QBoxLayout& buttons) {
    auto* add = new ccmdnew(this, "cmdNovy");
    add->onClick = [this] {
        table_.insert();
        refresh();
        Grid& grid = *findMember<Grid>(*this, "grdTabulka");
        grid.focusColumn(grid.column(1));
    };
    auto* remove = new ccmddelete(this, "cmdSmazat");
    remove->onRefresh = [this, remove] { remove->setEnabled(!table_.atEnd()); };
    remove->onClick = [this] {
        if (context().desktop.show(
                {"Smazat vybraný řádek?", text("KVU57"), Icon::Question, Buttons::YesNo}) != Answer::Yes)
            return;
        table_.remove();
        table_.first();
        refresh();
    };
    buttons.addWidget(add);
    buttons.addWidget(remove);
}

}  // namespace dms
