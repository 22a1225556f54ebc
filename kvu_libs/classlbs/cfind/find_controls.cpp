/*
 * Implements the operator buttons, the boxes and the two picture buttons of the find bar. They
 * keep small pieces of state and leave seeking and filtering to find_cnt. A box creates its own
 * operator button and reads its comparison from it, so the operator is stored in one place, and
 * the choice of an empty value or an alignment follows it.
 */
#include "kvu_libs/classlbs/cfind/find_controls.h"

#include <QMenu>

#include "kvu_libs/classlbs/cfind/find_cnt.h"
#include "platform/values/text.h"

namespace dms {

// Runs while the box is still being constructed. Reading lnPoradi works because find_txt declares
// it before `button`; members declared later are not yet set.
find_cmd::find_cmd(find_cnt& bar, find_txt& box)
    : Button(&bar, QString("cmdFind%1").arg(box.lnPoradi), codeOf(Comparison::Equal)), bar_(bar), box_(box) {
    setToolTip(context().text("KVU10041"));
    setFocusPolicy(Qt::TabFocus);  // a click leaves the caret in the box
}

void find_cmd::setOperator(Comparison comparison) {
    operator_ = comparison;
    setText(codeOf(comparison));
}

void find_cmd::Click() {
    QMenu menu(&form());
    menu.setObjectName("operators");
    const Value::Type type = comparedTypeOf(box_.lcTyp);
    const std::vector<Comparison> offered = comparisonsFor(type);
    // The actions are added in the order of `offered`, so an action's index also finds its
    // comparison. Adding a separator or sorting the menu would break that.
    for (const Comparison comparison : offered)
        menu.addAction(promptOf(comparison, context(), type));
    // The menu opens at the pointer after a mouse click, and below the button when the keyboard
    // triggered it.
    const QPoint corner = underMouse() ? QCursor::pos() : mapToGlobal(rect().bottomLeft());
    // A menu closed without a choice returns null and keeps the operator.
    if (QAction* chosen = menu.exec(corner))
        bar_.chooseOperator(box_, offered[menu.actions().indexOf(chosen)]);
}

find_txt::find_txt(find_cnt& bar, const SortingColumn& column, FindKey findKey, FindType type)
    : ctextbox(&bar, QString("txtFind%1").arg(column.number())),
      key(std::move(findKey)),
      lcTyp(type),
      lnPoradi(column.number()),
      button(new find_cmd(bar, *this)),
      bar_(bar),
      columnId_(column.columnID) {
    setAccessibleName(trim(column.header.caption));
    // empty() asks the button for the operator, so it can only run once the button exists.
    empty();
}

QString find_txt::typed() const {
    return value().isEmpty() ? QString() : trim(dms::displayText(value(), {}, context().formats()));
}

void find_txt::empty() {
    // A range needs two dates in one box, which a date value cannot hold; it therefore takes text,
    // with "od;do" as a hint.
    const bool range = comparison() == Comparison::Between;
    setValue(lcTyp == FindType::Date && !range ? Value(QDate()) : Value(""));
    setPlaceholderText(range ? "od;do" : "");
}

bool find_txt::serves(const SortingColumn& column) const {
    // With a binding the box follows its field to whichever column shows it; without one only the
    // column's ID counts.
    return key.lcControlSource.isEmpty() ? column.columnID == columnId_
                                         : sameName(trim(column.controlSource), key.lcControlSource);
}

void find_txt::GotFocus() {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void find_txt::LostFocus() {
    // A number stands to the right, and so does a date that filters; a range is read from the left.
    const bool toTheRight = lcTyp == FindType::Number || (lcTyp == FindType::Date && bar_.isFiltering());
    if (toTheRight && comparison() != Comparison::Between)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Called for every box, aligned or not, since scans are converted and waiting entries take
    // effect here.
    bar_.boxLeft(*this);
}

void find_txt::InteractiveChange() {
    bar_.boxChanged(*this);
}

bool find_txt::KeyPress(const QKeyEvent& pressed) {
    // find_keypress() answers whether the box should go on with the key, KeyPress() whether it was
    // used, hence the negation.
    return !bar_.find_keypress(pressed, *this);
}

bool find_txt::checkEntry() {
    if (isValidFindEntry(text(), lcTyp, comparison(), context().formats()))
        return true;
    context().desktop.bell();
    context().desktop.notice(context().text("KVU10217"), std::chrono::seconds(1));
    return false;
}

find_cmdclear::find_cmdclear(QWidget* bar)
    : PictureButton(bar, "Find_cmdclear", "cleargridfilter16.bmp", {}) {
    setTip("KVU10042");
    setFocusPolicy(Qt::TabFocus);
    // There is nothing to clear until a change in a box calls rearm().
    setEnabled(false);
}

void find_cmdclear::rearm() {
    lnStav = 0;
    setEnabled(true);
}

find_filtr::find_filtr(QWidget* bar) : PictureButton(bar, "Find_filtr", {}, {}) {
    // The button is created without picture or tip; setMode() supplies both.
    setMode(kSeek);
}

void find_filtr::setMode(Mode mode) {
    lnStav = mode;
    setPicture(mode == kFilter ? "recfind.bmp" : "gridfilter16.bmp");
    setTip(mode == kFilter ? "KVU10048" : "KVU10043");
}

}  // namespace dms
