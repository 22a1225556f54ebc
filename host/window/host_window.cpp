/*
 * Builds the main window, with a list of job orders, the heading and details of the current one,
 * menus of forms, and a status bar where the warehouse is chosen. Reloading, moving in the list,
 * opening a form and changing the warehouse all go through handle(), which runs one action at a
 * time and reports what it throws. reload() opens the tables, fills the list and ends in
 * showCurrentOrder(), which makes the listed row the host's selected order. The widgets have to
 * exist before the first reload(), since it writes to them.
 */
#include "host/window/host_window.h"

#include <QComboBox>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QStatusBar>

#include "platform/widgets/appearance.h"

namespace dms {
namespace {

constexpr int kCalculationOrder = 6;
// With @Z a zero is shown as blank, so an order without a distance gets an empty cell.
const QString kKilometres = "@Z 9 999 999";

QLabel* makeLabel(const QString& text, double scale = 1, bool bold = false) {
    auto* label = new QLabel(text);
    // Labels show customers' names and other data, in which characters that look like markup must
    // appear as they are.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

/// A row of `aozak` with what the list shows of its customer and vehicle.
Record listedOrder(const Row& order, DataSession& session) {
    const auto vehicle = relatedRow(session.cursor("vozid_ev"), {{"v_id", order.value("v_id")}});
    const auto customer = relatedRow(session.cursor("zakaz_ev"), {{"z_id", order.value("z_id")}});
    // The added names are those that the columns in makeOrderList() refer to, so both places must
    // change together.
    return order.record().merge(
        {{"kind", order.integer("tzk_tzk") == kCalculationOrder ? "kalkulace" : "oprava"},
         {"customer", customer->value("z_hledat")},
         {"model", vehicle->value("v_model")},
         {"plate", vehicle->value("v_spz")}});
}

QString factsOf(const InspectionCall& call, const Formats& formats) {
    QStringList facts{call.jobOrder.z_firma1, call.jobOrder.z_misto};
    // The prefix would make an empty VIN look like a fact, and removeAll() below would no longer
    // drop it.
    if (!call.vin.isEmpty())
        facts << "VIN " + call.vin;
    if (const QDate sold = call.jobOrder.oVozidla.v_dat_prod; sold.isValid())
        facts << "prodáno " + dateText(sold, formats);
    // Empty parts go before the joining, so that a missing town leaves no separator with nothing
    // beside it.
    facts.removeAll(QString());
    return facts.join("   ·   ");
}

}  // namespace

HostWindow::HostWindow(Workshop& host) : host_(host) {
    setObjectName("frmHost");
    setWindowTitle("Servis");
    resize(1180, 780);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 6, 12, 6);
    body->setSpacing(10);
    body->addWidget(makeOrderList(), 3);
    body->addLayout(makeOrderHeading());
    body->addWidget(details_ = new OrderDetails(host_.session()), 5);

    setCentralWidget(new QWidget);
    auto* page = new QVBoxLayout(centralWidget());
    page->setContentsMargins({});
    // The banner sits outside `body`, whose margins would otherwise keep it from reaching the
    // window's edges.
    page->addWidget(makeBanner());
    page->addLayout(body, 1);

    makeMenus();
    makeStatusBar();
    // Going through handle() means that a failure of the first load is reported and does not leave
    // the constructor.
    handle([this] { reload(); });
    orders_->setFocus();
}

QWidget* HostWindow::makeBanner() {
    auto* banner = new QWidget;
    // A plain child widget does not paint the window colour of its palette unless this is set.
    banner->setAutoFillBackground(true);
    QPalette colours = banner->palette();
    colours.setColor(QPalette::Window, QColor(38, 66, 96));
    colours.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(colours);

    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(14, 10, 14, 10);
    row->addWidget(makeLabel("Servisní zakázky", 1.7, true));
    row->addStretch();
    row->addWidget(makeLabel(
        "Vyberte zakázku a otevřete její servisní prohlídku. Ostatní formuláře najdete v nabídce."));
    return banner;
}

QWidget* HostWindow::makeOrderList() {
    // The order number has to stay the first column, because showCurrentOrder() reads it as
    // text(0).
    orders_ = new RowList("aozak",
                          {{"Zakázka", "czak"},
                           {"Druh", "kind"},
                           {"Zákazník", "customer"},
                           {"Vozidlo", "model"},
                           {"SPZ", "plate"},
                           {"Stav km", "akm", kKilometres},
                           {"Požadavek", "apopis", {}, true},
                           {"Prohlídka", "aprohkod"},
                           {"Po km", "aprohkm", kKilometres}},
                          host_.context().formats());
    // Filling the list raises this signal too. handle() drops it then, because reload() is itself
    // a running action, and reload() calls showCurrentOrder() once at the end.
    connect(orders_, &QTreeWidget::currentItemChanged, this,
            [this] { handle([this] { showCurrentOrder(); }); });
    // Queued, because the list is filled anew before the call returns.
    const auto activate = [this] { inspectionButton_->click(); };
    // click() does nothing on a disabled button, so Enter and a double click follow the same
    // condition as the button.
    connect(orders_, &QTreeWidget::activated, this, activate, Qt::QueuedConnection);
    return orders_;
}

QLayout* HostWindow::makeOrderHeading() {
    inspectionButton_ = new QPushButton(picture("pozice1"), " Ser&visní prohlídka…");
    inspectionButton_->setObjectName("cmdProhlidka");
    inspectionButton_->setToolTip(
        "Otevře prohlídky pro vozidlo vybrané zakázky (také Enter nebo dvojklik v seznamu).");
    // The size hint depends on the text and the icon, so both are set before it is read.
    inspectionButton_->setMinimumSize(inspectionButton_->sizeHint() + QSize(40, 14));
    inspectionButton_->setDefault(true);
    connect(inspectionButton_, &QPushButton::clicked, this,
            [this] { handle([this] { openInspections(); }); });

    auto* heading = new QGridLayout;
    heading->setVerticalSpacing(2);
    heading->addWidget(orderTitle_ = makeLabel({}, 1.35, true), 0, 0);
    heading->addWidget(orderFacts_ = makeLabel({}), 1, 0);
    heading->addWidget(inspectionButton_, 0, 1, 2, 1);
    heading->setColumnStretch(0, 1);
    return heading;
}

void HostWindow::makeMenus() {
    QMenu* program = menuBar()->addMenu("&Program");
    program->addAction(picture("refresh"), "&Obnovit", Qt::Key_F5, this,
                       [this] { handle([this] { reload(); }); });
    program->addAction(picture("exit"), "&Konec", Qt::CTRL | Qt::Key_Q, this, [this] { close(); });

    QMap<QString, QMenu*> menus;
    for (const MenuSubject* subject : MenuSubject::all()) {
        // Subjects whose titles are equal apart from the & share one menu. A new key yields a null
        // pointer, and the reference lets the menu made below be stored under that key.
        QMenu*& menu = menus[QString(subject->title).remove(u'&')];
        if (menu) {
            menu->addSeparator();
        } else {
            menu = menuBar()->addMenu(subject->title);
            // The rights may differ from one warehouse to another.
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { offerWhatTheUserMayOpen(*menu); });
        }
        // The lambda keeps a reference to the entry, so the subjects must outlive the window. The
        // object name is what offerWhatTheUserMayOpen() later finds the entry by.
        for (const MenuEntry& entry : subject->entries)
            menu->addAction(entry.caption, this, [this, &entry] { handle([&] { open(entry); }); })
                ->setObjectName(entry.name);
    }
    for (QMenu* menu : menus)
        offerWhatTheUserMayOpen(*menu);
}

void HostWindow::offerWhatTheUserMayOpen(QMenu& menu) {
    for (QAction* action : menu.actions()) {
        // Separators, and actions whose name belongs to no entry, are left as they are.
        if (const MenuEntry* entry = action->isSeparator() ? nullptr : findMenuEntry(action->objectName()))
            action->setEnabled(mayOpenMenuEntry(*entry, host_));
    }
}

void HostWindow::makeStatusBar() {
    auto* warehouses = new QComboBox;
    warehouses->setObjectName("cmbSklad");
    warehouses->setToolTip("Sklad, se kterým pracují skladové formuláře.");
    // Only warehouses that the user may use are offered. Each item carries its id as data, which
    // the lookup and the handler below rely on.
    host_.session().cursor("sklady").forEach([&](const Row& row) {
        if (const int id = row.number("sklad_id").toInt(); host_.mayUseWarehouse(id))
            warehouses->addItem(row.text("nazev"), id);
    });
    // Done before the signal is connected, so that showing the current warehouse does not select
    // it anew. If it is not among those offered, findData() gives -1 and the box shows none.
    warehouses->setCurrentIndex(warehouses->findData(host_.context().warehouse().sklad_id));
    connect(warehouses, &QComboBox::currentIndexChanged, this, [this, warehouses] {
        handle([&] { host_.selectWarehouse(warehouses->currentData().toInt()); });
    });

    QLabel* user = makeLabel("Uživatel: " + host_.userName() + "     Sklad:");
    user->setToolTip("Data: " + host_.folders().root());
    statusBar()->addPermanentWidget(user);
    statusBar()->addPermanentWidget(warehouses);
}

void HostWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Closing the message of a failure activates the window, which must not bring that message back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !failed_)
        handle([this] { reload(); });
}

void HostWindow::reload() {
    // Comes first, since everything below reads the cursors that it opens.
    host_.openTables();
    DataSession& session = host_.session();
    const Cursor& orders = session.cursor("aozak");
    orders_->clear();
    orders.forEach([&](const Row& order) {
        QTreeWidgetItem& item = orders_->add(listedOrder(order, session));
        // The item for the cursor's current record becomes current, so refilling the list does not
        // lose the user's place.
        if (order.recordNumber() == orders.recordNumber())
            orders_->setCurrentItem(&item);
    });
    // Called directly, because the list's own signal is ignored while this action runs.
    showCurrentOrder();
}

void HostWindow::showCurrentOrder() {
    const QString czak = orders_->currentItem() ? orders_->currentItem()->text(0) : QString();
    inspectionButton_->setEnabled(!czak.isEmpty());
    details_->showOrder(czak);
    if (czak.isEmpty()) {
        orderTitle_->setText("Není vybrána žádná zakázka");
        orderFacts_->clear();
        return;
    }
    // inspectionCall() takes no order number, so the order has to be selected before its facts are
    // read.
    host_.selectOrder(czak);
    orderTitle_->setText("Zakázka " + czak);
    orderFacts_->setText(factsOf(host_.inspectionCall(), host_.context().formats()));
}

void HostWindow::open(const MenuEntry& entry) {
    openMenuEntry(entry, host_, this);
    // The form may have changed what the list shows. If opening throws, this is skipped and
    // handle() reports the error.
    reload();
}

void HostWindow::openInspections() {
    // The entry is dereferenced unchecked, so a menu subject has to provide one with this name.
    open(*findMenuEntry("vadudodu"));
    orders_->setFocus();
}

void HostWindow::handle(const std::function<void()>& action) {
    if (busy_)
        return;
    // Resets the flag on every way out, and holds it during the report as well, so that no other
    // action starts behind the message.
    const QScopedValueRollback busy(busy_, true);
    try {
        action();
        failed_ = false;
    } catch (...) {
        // Set before the message appears, because closing it activates the window and
        // changeEvent() looks at this flag.
        failed_ = true;
        host_.context().report(Error::current(), objectName());
    }
}

}  // namespace dms
