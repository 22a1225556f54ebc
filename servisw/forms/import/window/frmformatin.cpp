#include "servisw/forms/import/window/frmformatin.h"

#include <QBoxLayout>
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
    createPages();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(createButtons());
    cntPrubeh = new ImportProgressPanel(this);
    resize(QSize(1000, 560).expandedTo(minimumSizeHint()));
}

void frmformatin::createPages() {
    pages_ = new PageFrame(this, "pgfImport");
    source_ = fill<ImportSourcePanel>(pages_->addPage(text("KVU399")), *desk_);
    source_->onKindChosen = [this](ImportKind::Id id) { chooseKind(id); };
    fill<ImportSettingsPanel>(pages_->addPage(text("KVU414")), desk_->sources);
    Cgrid = fill<ImportedRowsGrid>(pages_->addPage(text("KVU413")));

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
            lnReturn = 1;
            announceEnd();
        }
    };

    auto* close = new ccmdobecny(this, "cmdStorno", "close", "KVU59");
    close->onClick = [this] { hide(); };
    setCancelButton(close);

    auto* column = new QVBoxLayout;
    column->addSpacing(pages_->tabBar()->sizeHint().height());
    column->addWidget(cmdLoad);
    column->addWidget(cmdPrevod);
    column->addStretch();
    column->addWidget(close);
    return column;
}

bool frmformatin::Init() {
    tellOfInterruptedTransfers();
    chooseKind(ImportKind::kStockCards);
    return true;
}

void frmformatin::tellOfInterruptedTransfers() {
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
    if (isReleased())
        return;
    if (loadedFile_ != desk_->sources.sourcePath(desk_->kind()))
        loadedFile_.reset();
    cmdLoad->setEnabled(desk_->sources.hasSourceTable(desk_->kind()));
    cmdPrevod->setEnabled(loadedFile_.has_value());
}

void frmformatin::chooseKind(ImportKind::Id id) {
    loadedFile_.reset();
    desk_->crea_curs(id);
    source_->followKind();
    Cgrid->bind(desk_->kind());
    refresh();
}

void frmformatin::askAndLoad() {
    const Answer answer = ask(
        QStringList{text("KVU10098"), "", text("KVU10099"), text("KVU10100"), text("KVU10101")}.join(u'\n'));
    if (answer != Answer::Yes && answer != Answer::No)
        return;
    showLoad([&] {
        desk_->loadTable(answer == Answer::No, *cntPrubeh);
        loadedFile_ = desk_->sources.sourcePath(desk_->kind());
    });
    announceEnd();
}

void frmformatin::loadrow(bool test) {
    if (desk_->kind().id != ImportKind::kStockCards)
        chooseKind(ImportKind::kStockCards);
    showLoad([&] {
        if (desk_->loadWorkbook(test, *cntPrubeh))
            loadedFile_ = desk_->sources.sourcePath(desk_->kind());
        else
            refuse(text("KVU439"));
    });
}

void frmformatin::showLoad(const std::function<void()>& load) {
    loadedFile_.reset();  // half a load must never replace a register
    const auto showRows = qScopeGuard([this] {
        guarded([this] {
            Cgrid->showFromTop();
            if (!desk_->rows().atEnd())
                pages_->setActivePage(kDataTab);
            refresh();
        });
    });
    cntPrubeh->during(load);
    pages_->setActivePage(kDataTab);  // a load that has ended shows also that it found nothing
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
            break;
    }
    return false;
}

bool frmformatin::sk0() {
    lnReturn = 0;
    if (ask(text("KVU10095")) != Answer::Yes)
        return false;
    const Value warehouse = source_->cmbSkl->value();
    if (warehouse.isNull()) {
        refuse(text("KVU10096"));
        pages_->setActivePage(kSourceTab);
        source_->cmbSkl->setFocus();
        return false;
    }
    cntPrubeh->during([&] {
        transferStockCards({context(), desk_->rows(), *cntPrubeh}, warehouse.number().toInt(),
                           source_->targetRows());
    });
    return true;
}

bool frmformatin::zk0() {
    if (ask(text("KVU10104")) != Answer::Yes)
        return false;
    cntPrubeh->during([&] { transferCustomers({context(), desk_->rows(), *cntPrubeh}); });
    return true;
}

bool frmformatin::vz0() {
    if (ask(text("KVU10105")) != Answer::Yes)
        return false;
    cntPrubeh->during([&] { transferVehicles({context(), desk_->rows(), *cntPrubeh}); });
    return true;
}

bool frmformatin::ce0() {
    if (ask(text("KVU10106")) != Answer::Yes)
        return false;
    const QString name = source_->targetPriceList();
    cntPrubeh->during([&] {
        transferPriceList({context(), desk_->rows(), *cntPrubeh}, name, source_->targetRows());
    });
    return true;
}

Answer frmformatin::ask(const QString& question) {
    return context().desktop.show({question, text("KVU57"), Icon::Question, Buttons::YesNoCancel});
}

void frmformatin::refuse(const QString& reason) {
    context().desktop.bell();
    context().desktop.show({reason, text("KVU54"), Icon::Information});
}

void frmformatin::announceEnd() {
    context().desktop.show({text("KVU10102"), text("KVU75"), Icon::Information});
}

}  // namespace dms
