/*
 * Runs the import window, where a load fills the cursor of the chosen kind and a transfer then
 * writes its rows into the host's tables. The state between the two is loadedFile_, set after a
 * load that ran to its end and dropped when the kind or the source file changes; without it the
 * transfer button is disabled. A trial that did not reach the end of the source also sets
 * trialOf_, which adds warnings to the question and the closing message. Load() creates the desk
 * that the pages and later steps use, so it must run before createMembers().
 */
#include "servisw/forms/import/window/frmformatin.h"

#include <QBoxLayout>
#include <QLocale>
#include <QScopeGuard>
#include <QTabBar>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "platform/suite/interrupted_work.h"
#include "servisw/forms/import/operation_names.h"
#include "servisw/forms/import/transfer/transfers.h"
#include "servisw/forms/import/window/progress_panel.h"
#include "servisw/forms/import/window/rows_grid.h"
#include "servisw/forms/import/window/settings_panel.h"
#include "servisw/forms/import/window/source_panel.h"

namespace dms {
namespace {

// Groups the digits the Czech way, so 12345 is shown as "12 345".
QString counted(int number) {
    return QLocale(QLocale::Czech).toString(number);
}

// The page becomes the parent of the content and deletes it. The arguments are passed on as
// references, so what they refer to must outlive the content if it keeps them.
template <class Content, class... Arguments>
Content* fill(Page& page, Arguments&... arguments) {
    auto* content = new Content(&page, arguments...);
    (new QVBoxLayout(&page))->addWidget(content);
    return content;
}

}  // namespace

bool frmformatin::Load() {
    session().open(context().dataPath("servis\\ceniky\\cenik_x.dbf"));
    session().open(context().dataPath("sklady\\sklady.dbf"));
    desk_.emplace(context());
    return true;
}

void frmformatin::createMembers() {
    setWindowTitle(text("KVU411"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The order matters: createButtons() measures the tab bar of the pages, and the progress panel
    // needs the cmdStorno button.
    createPages();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(createButtons());
    cntPrubeh = new ImportProgressPanel(this, cmdStorno);
    // At least 1000 by 560, and larger where the contents need it.
    resize(QSize(1000, 560).expandedTo(minimumSizeHint()));
}

void frmformatin::createPages() {
    pages_ = new PageFrame(this, "pgfImport");
    source_ = fill<ImportSourcePanel>(pages_->addPage(text("KVU399")), *desk_);
    source_->onKindChosen = [this](ImportKind::Id id) { chooseKind(id); };
    auto* settings = fill<ImportSettingsPanel>(pages_->addPage(text("KVU414")), desk_->sources);
    settings->onRunScript = [this, settings] { cmdAction(*settings); };
    settings->onEditScript = [this, settings] { cmdEdit(*settings); };
    Cgrid = fill<ImportedRowsGrid>(pages_->addPage(text("KVU413")));

    // Makes the table behind the visible page the selected one in the session.
    pages_->page(kSettingsTab).onActivate = [this] { session().select(SourceDefinitions::kAlias); };
    pages_->page(kDataTab).onActivate = [this] { session().select(desk_->kind().cursorName()); };
}

QLayout* frmformatin::createButtons() {
    cmdLoad = new ccmdobecny(this, "cmdLoad", "import", "KVU412");
    cmdLoad->onClick = [this] { askAndLoad(); };

    auto* transferButton = new ccmdobecny(this, "cmdPrevod", "prevod", "KVU434");
    transferButton->setTip("KVU435");
    cmdPrevod = transferButton;
    cmdPrevod->onClick = [this] {
        if (transfer()) {
            // Set after a completed transfer; a refusal, an interruption or an error does not get
            // here.
            lnReturn = 1;
            announceEnd(loadNotes(true));
        }
    };

    auto* close = new ccmdobecny(this, "cmdStorno", "close", "KVU59");
    // The window is hidden, not destroyed.
    close->onClick = [this] { hide(); };
    setCancelButton(close);
    cmdStorno = close;

    auto* column = new QVBoxLayout;
    // Pushes the first button down by the height of the tab bar, level with the page contents.
    column->addSpacing(pages_->tabBar()->sizeHint().height());
    column->addWidget(cmdLoad);
    column->addWidget(cmdPrevod);
    column->addStretch();
    column->addWidget(close);
    return column;
}

bool frmformatin::Init() {
    // Told before a kind is prepared, so the user knows the state of the data before starting
    // another import.
    tellOfInterruptedTransfers();
    chooseKind(ImportKind::kStockCards);
    return true;
}

bool frmformatin::QueryUnload() {
    // Refuses to close while a load or transfer runs, because the running work uses the desk and
    // panels of this window.
    return !cntPrubeh->isRunning();
}

// Runs the work and gives an Error that leaves it the place passed in `where`, keeping its number,
// text and subject. Other exceptions pass through unchanged.
void frmformatin::as(const std::function<void()>& work, std::source_location where) {
    try {
        work();
    } catch (const Error& error) {
        throw Error(error.number(), error.text(), error.subject(), where);
    }
}

void frmformatin::crea_curs(ImportKind::Id id) {
    as([&] { desk_->crea_curs(id); });
}

void frmformatin::cmdAction(ImportSettingsPanel& settings) {
    as([&] { settings.runScript(); });
}

void frmformatin::cmdEdit(ImportSettingsPanel& settings) {
    as([&] { settings.editScript(); });
}

void frmformatin::tellOfInterruptedTransfers() {
    // Gathers one line per interrupted transfer, so that several of them appear in a single
    // message.
    QStringList lines;
    for (const InterruptedWork& work :
         takeNotices(context().files(), context().configuration().cfn_dataroot, import_operation::all())) {
        const QString what = describeWork(work.operation, work.workstation, work.started);
        switch (work.outcome) {
            case tables::Outcome::Undone:
                lines
                    << QString(
                           "Poslední import byl přerušen a vrácen zpět: data jsou taková jako před ním (%1).")
                           .arg(what);
                break;
            case tables::Outcome::Finished:
                lines << QString("Poslední import byl přerušen až po uložení dat a byl dokončen (%1).")
                             .arg(what);
                break;
            case tables::Outcome::Unclear:
                lines << QString(
                             "Poslední import byl přerušen; data jsou celá, buď před ním, nebo po něm (%1).")
                             .arg(what);
                break;
        }
    }
    if (!lines.isEmpty())
        context().desktop.show({lines.join(u'\n'), text("KVU54"), Icon::Warning});
}

void frmformatin::refresh() {
    Form::refresh();
    // A released form has nothing left to update, and the lines below would reach into the desk.
    if (isReleased())
        return;
    // Once the user edits the folder or file name, the rows no longer come from the source shown,
    // so they must be loaded again before a transfer.
    if (loadedFile_ != desk_->sources.sourcePath(desk_->kind()))
        loadedFile_.reset();
    // Depends on an existing DBF file; workbooks come in through loadrow() instead.
    cmdLoad->setEnabled(desk_->sources.hasSourceTable(desk_->kind()));
    cmdPrevod->setEnabled(loadedFile_.has_value());
}

void frmformatin::chooseKind(ImportKind::Id id) {
    // The old state goes first, so if preparing the new cursor throws, rows of the former kind
    // cannot pass for a finished load.
    loadedFile_.reset();
    withoutKey_ = settledWithoutKey_ = 0;
    trialOf_.reset();
    crea_curs(id);
    // The panels read the kind from the desk, so they follow after crea_curs() has switched it.
    source_->followKind();
    Cgrid->bind(desk_->kind());
    refresh();
}

void frmformatin::askAndLoad() {
    const Answer answer = ask(
        QStringList{text("KVU10098"), "", text("KVU10099"), text("KVU10100"), text("KVU10101")}.join(u'\n'));
    // Yes loads the whole source and No a trial; any other answer loads nothing.
    const bool loads = answer == Answer::Yes || answer == Answer::No;
    bool whole = true;
    if (loads) {
        const bool test = answer == Answer::No;
        switch (desk_->kind().id) {
            case ImportKind::kStockCards:
                whole = lr_sk0(test);
                break;
            case ImportKind::kCustomers:
                whole = lr_zk0(test);
                break;
            case ImportKind::kVehicles:
                whole = lr_vz0(test);
                break;
            case ImportKind::kPriceList:
                whole = lr_ce0(test);
                break;
            case ImportKind::kPositions:
                break;
        }
    }
    // An interrupted load has already shown its own message.
    if (whole)
        announceEnd(loads ? loadNotes(false) : QStringList());
}

bool frmformatin::loadSource(bool test, std::source_location where) {
    bool whole = false;
    // Hands on the place received from the calling lr_ method, so that an error names that method
    // and not this helper.
    as([&] { whole = showLoad(test, [&] { return desk_->loadTable(test, *cntPrubeh); }); }, where);
    return whole;
}

bool frmformatin::lr_sk0(bool test) {
    return loadSource(test);
}

bool frmformatin::lr_zk0(bool test) {
    return loadSource(test);
}

bool frmformatin::lr_vz0(bool test) {
    return loadSource(test);
}

bool frmformatin::lr_ce0(bool test) {
    return loadSource(test);
}

void frmformatin::loadrow(bool test) {
    // Workbook rows go to the stock cards. If that kind is already chosen it is not chosen again,
    // as this would reset the count of skipped records.
    if (desk_->kind().id != ImportKind::kStockCards)
        chooseKind(ImportKind::kStockCards);
    guarded([&] {
        as([&] {
            showLoad(test, [&] {
                std::optional<LoadCount> count = desk_->loadWorkbook(test, *cntPrubeh);
                // The empty count is still returned, and showLoad() then leaves the transfer
                // disabled.
                if (!count)
                    refuse(text("KVU439"));
                return count;
            });
        });
    });
}

// Runs a load and records its outcome. Gives false if the user interrupted it and true if it
// ended, even when it brought no count.
bool frmformatin::showLoad(bool test, const std::function<std::optional<LoadCount>()>& load) {
    loadedFile_.reset();  // half a load must never replace a register
    trialOf_.reset();
    // Drops what an earlier trial added. With 3 records skipped in full loads, a trial that skips
    // 2 shows 5, and the next load starts from 3 again.
    withoutKey_ = settledWithoutKey_;
    // Runs on every way out, exceptions included, so the grid also shows the rows of a load cut
    // short. The work goes through guarded() because an exception must not leave a destructor.
    const auto showRows = qScopeGuard([this] {
        guarded([this] {
            Cgrid->showFromTop();
            if (!desk_->rows().atEnd())
                pages_->setActivePage(kDataTab);
            refresh();
        });
    });
    std::optional<LoadCount> count;
    const bool whole = cntPrubeh->during(
        "Přerušit načítání?\n\nŘádky načtené dosud zůstanou k prohlédnutí, ale "
        "převést je půjde až po úplném načtení.",
        [&] { count = load(); });
    if (!whole) {
        context().desktop.show({"Načítání bylo přerušeno. Převést načtené řádky půjde až po úplném načtení.",
                                text("KVU75"), Icon::Information});
        // loadedFile_ is still empty here, which keeps the partial rows from being transferred.
        return false;
    }
    pages_->setActivePage(kDataTab);  // a load that has ended shows also that it found nothing
    // No count means that nothing was loaded: the load is over, but there is nothing to transfer.
    if (!count)
        return true;
    loadedFile_ = desk_->sources.sourcePath(desk_->kind());
    withoutKey_ += count->withoutKey;
    // Full loads add up in the settled count. A trial that reached the end of the source is not
    // marked as partial, so the transfer question gives no warning.
    if (!test)
        settledWithoutKey_ = withoutKey_;
    else if (!count->complete)
        trialOf_ = count->inSource;
    return true;
}

bool frmformatin::transfer() {
    switch (desk_->kind().id) {
        case ImportKind::kStockCards:
            return sk0();
        case ImportKind::kCustomers:
            return zk0();
        case ImportKind::kVehicles:
            return vz0();
        case ImportKind::kPriceList:
            return ce0();
        case ImportKind::kPositions:
            // Positions have no transfer here, so the result is false and no closing message
            // follows.
            break;
    }
    return false;
}

bool frmformatin::sk0() {
    lnReturn = 0;
    if (askTransfer(text("KVU10095")) != Answer::Yes)
        return false;
    const Value warehouse = source_->cmbSkl->value();
    // Stock items need a warehouse. Without one the user is taken to the field where it is chosen,
    // and nothing is written.
    if (warehouse.isNull()) {
        refuse(text("KVU10096"));
        pages_->setActivePage(kSourceTab);
        source_->cmbSkl->setFocus();
        return false;
    }
    return runTransfer([&] {
        transferStockCards({context(), desk_->rows(), *cntPrubeh}, warehouse.number().toInt(),
                           source_->targetRows());
    });
}

bool frmformatin::zk0() {
    if (askTransfer(text("KVU10104")) != Answer::Yes)
        return false;
    return runTransfer([&] { transferCustomers({context(), desk_->rows(), *cntPrubeh}); });
}

bool frmformatin::vz0() {
    if (askTransfer(text("KVU10105")) != Answer::Yes)
        return false;
    return runTransfer([&] { transferVehicles({context(), desk_->rows(), *cntPrubeh}); });
}

bool frmformatin::ce0() {
    if (askTransfer(text("KVU10106")) != Answer::Yes)
        return false;
    const QString name = source_->targetPriceList();
    return runTransfer([&] {
        transferPriceList({context(), desk_->rows(), *cntPrubeh}, name, source_->targetRows());
    });
}

// Gives true if the work ran to its end and false, after a message, if the user interrupted it.
// Errors leave through as() with the caller's place.
bool frmformatin::runTransfer(const std::function<void()>& work, std::source_location where) {
    bool done = false;
    as(
        [&] {
            done = cntPrubeh->during("Přerušit převod? Cílové tabulky zůstanou, jak byly před ním.", work);
        },
        where);
    if (done)
        return true;
    context().desktop.show(
        {"Převod byl přerušen; žádná data nebyla změněna.", text("KVU75"), Icon::Information});
    return false;
}

Answer frmformatin::ask(const QString& question) {
    return context().desktop.show({question, text("KVU57"), Icon::Question, Buttons::YesNoCancel});
}

Answer frmformatin::askTransfer(const QString& question) {
    QString text = question;
    // A partial trial of 50 rows from a source of 1200 is announced with both numbers; if the
    // total is not above 0, the trial rows alone are mentioned.
    if (trialOf_) {
        text += "\n\nPozor: načtena je jen zkouška. Převede se pouze " + counted(trialRows()) +
                (*trialOf_ > 0 ? QString(" řádků; soubor má %1 záznamů.").arg(counted(*trialOf_))
                               : QString(" řádků zkušebního načtení.")) +
                " Celý soubor převedete, až jej načtete tlačítkem Načíst a odpovědí Ano.";
    }
    // The local variable hides the method text(), hence this->.
    return context().desktop.show({text, this->text("KVU57"), Icon::Question, Buttons::YesNoCancel});
}

void frmformatin::refuse(const QString& reason) {
    context().desktop.bell();
    context().desktop.show({reason, text("KVU54"), Icon::Information});
}

void frmformatin::announceEnd(const QStringList& notes) {
    context().desktop.show(
        {(QStringList(text("KVU10102")) + notes).join("\n\n"), text("KVU75"), Icon::Information});
}

QStringList frmformatin::loadNotes(bool transferred) const {
    QStringList notes;
    // A load leaves trialOf_ set as well, but the sentence belongs to a finished transfer.
    if (transferred && trialOf_)
        notes << QString("Převedeno bylo jen %1 řádků zkušebního načtení.").arg(counted(trialRows()));
    if (withoutKey_ > 0) {
        const QString field = desk_->kind().keyField;
        // Names the key field by its caption in the kind's field list, or by its plain name if the
        // list lacks it.
        const auto caption = std::ranges::find(desk_->kind().fields, field, &ImportField::name);
        notes << QString("Vynecháno záznamů zdroje bez položky „%1“: %2.")
                     .arg(caption == desk_->kind().fields.end() ? field : caption->caption.trimmed())
                     .arg(counted(withoutKey_));
    }
    return notes;
}

int frmformatin::trialRows() const {
    // Counted anew on each call, because rows can be struck out between the load and the transfer,
    // which passes over them.
    return static_cast<int>(desk_->rows().recordNumbers().size());  // those not struck out
}

}  // namespace dms
