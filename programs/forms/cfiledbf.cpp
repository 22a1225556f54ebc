/*
 * Lists the surveyed tables with their record counts and state, and in maintenance mode offers to
 * rebuild indexes or remove deleted records. Load() writes the survey into a cursor of the form's
 * private session, which the grid shows by name and the buttons use for the current table. Both
 * actions go through treatCurrent(), which surveys the table again and rewrites its row. filedbf()
 * opens the form for system users and does nothing for others.
 */
#include "programs/forms/cfiledbf.h"

#include <QBoxLayout>

#include "platform/widgets/controls/button.h"
#include "platform/widgets/grid/grid.h"

namespace dms {
namespace {

constexpr int kSystemUser = -1;
constexpr char kList[] = "cTabulky";

// The keys must match the fields that Load() creates and the grid's columns; an empty fault
// becomes the text for a table in order.
Record rowOf(const SurveyedTable& table) {
    return {{"soubor", table.path},
            {"zaznamu", table.rows},
            {"zrusenych", table.deletedRows},
            {"stav", table.fault.isEmpty() ? "v pořádku" : table.fault}};
}

}  // namespace

cfiledbf::cfiledbf(Context& caller, Mode mode) : Form(caller, "cfiledbf", Session::Private), mode_(mode) {}

Cursor& cfiledbf::list() const {
    return session().cursor(kList);
}

bool cfiledbf::Load() {
    session().createCursor(kList, Structure::parse("soubor C(254), zaznamu I, zrusenych I, stav C(254)"));
    for (const SurveyedTable& table : surveyTables(context()))
        list().insert(rowOf(table));
    // Puts the cursor back on the first row, since the actions work on whichever record is
    // current.
    list().first();
    return true;
}

void cfiledbf::createMembers() {
    setWindowTitle("Údržba tabulek");
    resize(860, 480);

    auto* grid = new Grid(this, "grdTabulky");
    grid->setRecordSource(kList);
    grid->setAllowCellSelection(false);
    grid->addColumn("Tabulka", "soubor", 260);
    grid->addColumn("Záznamů", "zaznamu", 90);
    grid->addColumn("Zrušených", "zrusenych", 90);
    grid->addColumn("Stav", "stav", 200).stretch = true;

    auto* buttons = new QHBoxLayout;
    if (mode_ == kMaintenance)
        addActions(*buttons);
    auto* close = new Button(this, "cmdZavrit", "&Zavřít");
    close->onClick = [this] { release(); };
    setCancelButton(close);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    layout->addLayout(buttons);
}

void cfiledbf::addActions(QBoxLayout& buttons) {
    auto* reindex = new Button(this, "cmdIndex", "Obnovit &indexy");
    reindex->onClick = [this] { treatCurrent(rebuildIndex, "Indexy tabulky %1 byly obnoveny."); };
    auto* pack = new Button(this, "cmdPack", "&Odstranit zrušené záznamy");
    pack->onClick = [this] { packCurrent(); };
    for (Button* button : {reindex, pack}) {
        // With an empty list there is no current record to take a path from, so both buttons are
        // disabled.
        button->onRefresh = [this, button] { button->setEnabled(!list().atEnd()); };
        buttons.addWidget(button);
    }
}

void cfiledbf::packCurrent() {
    const Answer answer = context().desktop.show(
        {.text = QString("Trvale odstranit zrušené záznamy tabulky %1?").arg(list().text("soubor")),
         .title = windowTitle(),
         .icon = Icon::Question,
         .buttons = Buttons::YesNo,
         .defaultButton = 1});
    if (answer == Answer::Yes)
        treatCurrent(packTable, "Zrušené záznamy tabulky %1 byly odstraněny.");
}

// The step is a plain function pointer, so rebuildIndex and packTable share the error handling.
// `done` needs a %1 for the path.
void cfiledbf::treatCurrent(void (*step)(const Context&, const QString&), const QString& done) {
    const QString path = list().text("soubor");
    // The message is prepared as a success and rewritten only if the step throws an Error.
    Message outcome{.text = done.arg(path), .title = windowTitle(), .icon = Icon::Information};
    try {
        step(context(), path);
    } catch (const Error& error) {
        outcome.icon = Icon::Stop;
        outcome.text = context().shownText(error);
        if (error.number() == kAccessDenied)
            outcome.text += "\n\nPři údržbě nesmí mít tabulku nikdo otevřenou.";
    }
    // Runs after a failure too, so the row shows the state in which the step left the table. It
    // comes before the message, so the grid is already up to date while the user reads it.
    list().update(rowOf(surveyTable(context(), path)));
    refresh();
    context().desktop.show(outcome);
}

bool isSystemUser(const HostConfiguration& host) {
    // Either condition is enough. `tempsysuser` may be unset and is therefore tested before it is
    // called.
    return host.uzi_id == kSystemUser || (host.tempsysuser && host.tempsysuser() == 1);
}

void filedbf(Context& context) {
    if (isSystemUser(context.configuration()))
        runForm<cfiledbf>(context, cfiledbf::kMaintenance);
}

}  // namespace dms
