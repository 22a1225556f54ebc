/*
 * Provides a date field made of a text box and a button that opens a calendar. The calendar runs
 * as a modal form and leaves its result in dretval, which the field then hands to DateChange.
 * While the box has the focus, a helper object replaces its tool tip and puts the former one back
 * when it is destroyed.
 */
#include "platform/widgets/base/date_field.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>

namespace dms {
namespace {

constexpr int kScreenMargin = 10;

}  // namespace

frm_kalendar::frm_kalendar(Context& context, QDate date)
    : Form(context, "frm_kalendar"), start_(date.isValid() ? date : context.clock.today()) {}

void frm_kalendar::createMembers() {
    setWindowTitle("Kalendář");
    calendar_ = new QCalendarWidget(this);
    calendar_->setLocale(QLocale(QLocale::Czech));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setSelectedDate(start_);
    // Reacts to the mouse; moving through the days with the arrow keys just selects. Enter takes
    // the selected day in KeyPress.
    connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) { choose(date); });

    auto* today = new Button(this, "cmdDnes", "&Dnes");
    today->onClick = [this] { choose(context().clock.today()); };
    auto* cancel = new Button(this, "cmdStorno", "Storno");
    cancel->onClick = [this] { release(); };
    setCancelButton(cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(today);
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(calendar_);
    column->addLayout(buttons);
    calendar_->setFocus();
}

bool frm_kalendar::KeyPress(const QKeyEvent& key) {
    // The days are shown in an item view. With the focus elsewhere, such as on a button, Enter is
    // left to that widget.
    if (!isEnterKey(key) || !qobject_cast<QAbstractItemView*>(focusWidget()))
        return false;
    choose(calendar_->selectedDate());
    return true;
}

void frm_kalendar::placeAt(QPoint corner) {
    // The size must be final before the position is worked out from it.
    adjustSize();
    const QScreen* under = QGuiApplication::screenAt(corner);
    const QRect room = (under ? under : screen())->availableGeometry();
    const QSize size = frameSize();
    // Keeps the right and bottom edges on the screen: at a width of 1920 from 0, a calendar 300
    // wide opens at 1610 at most, even for a corner at 1800.
    move(std::min(corner.x(), room.x() + room.width() - size.width() - kScreenMargin),
         std::min(corner.y(), room.y() + room.height() - size.height() - kScreenMargin));
}

void frm_kalendar::choose(QDate date) {
    dretval = date;
    release();
}

chelp_datum::chelp_datum(TextBox& box) : box_(box), formerTip_(box.toolTip()) {
    const Context& context = box.context();
    box.setToolTip(QString("Napište datum ve tvaru %1, nebo je vyberte v kalendáři.")
                       .arg(dateText(context.clock.today(), context.formats())));
}

chelp_datum::~chelp_datum() {
    // The box is held by reference, so it must still exist here.
    box_.setToolTip(formerTip_);
}

cnt_datum::cnt_datum(QWidget* parent, const QString& name, Binding source)
    : cnt_datum(parent, name, std::move(source), [](QWidget* field) { return new TextBox(field); }) {}

cnt_datum::cnt_datum(QWidget* parent, const QString& name, Binding source,
                     const std::function<TextBox*(QWidget*)>& makeBox)
    : Container(parent, name),
      txtdatum(makeBox(this)),
      cmddatum(new Button(this, "cmddatum")),
      cControlSource(std::move(source)) {
    txtdatum->setObjectName("txtdatum");
    // The box holds an empty date from the start, so its value can be read with date() before
    // anything is typed.
    txtdatum->setValue(QDate());
    cmddatum->setPicture("calendar.bmp");
    cmddatum->setToolTip("Kalendář");
    cmddatum->onClick = [this] { chooseFromCalendar(); };

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    row->addWidget(txtdatum);
    row->addWidget(cmddatum);
    // Focus given to the whole field lands in the text box.
    setFocusProxy(txtdatum);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void cnt_datum::Init() {
    // An unbound field keeps the value in its box alone.
    if (cControlSource.isBound())
        txtdatum->setControlSource(cControlSource);
}

void cnt_datum::GotFocus() {
    // Help may still be there from before the calendar opened. A second helper would take the help
    // text for the former tip and leave it behind for good.
    if (!oHelpSt)
        oHelpSt = std::make_unique<chelp_datum>(*txtdatum);
}

void cnt_datum::LostFocus() {
    if (lRemoveHelp)
        oHelpSt.reset();
}

void cnt_datum::DateChange(QDate date) {
    txtdatum->setValue(date);
}

void cnt_datum::chooseFromCalendar() {
    if (txtdatum->readOnly())
        return;
    // The open calendar takes the focus from the box, and LostFocus would remove the help. The old
    // setting returns on every way out.
    const QScopedValueRollback keepHelp(lRemoveHelp, false);
    // An empty or null value gives an invalid date, and the calendar then starts at today.
    const auto calendar = createForm<frm_kalendar>(context(), txtdatum->value().date());
    if (!calendar)
        return;
    calendar->placeAt(cmddatum->mapToGlobal(QPoint()));
    calendar->showModal();
    // Leaving with Storno sets no date, and the box keeps its own.
    if (calendar->dretval.isValid())
        DateChange(calendar->dretval);
}

}  // namespace dms
