/*
 * Builds the frame that the forms share and offers services to subclasses: tab order, error
 * handling, button bars and access to the current table and grid. createMembers() lays out the
 * body, the row of bars and the row with OK and the close button; subclasses add their controls
 * afterwards, so the tab order is settled only when the form is first shown. In the row of bars
 * each bar directly follows its own spacer, and a stretch stays last; addBar() sets up this order
 * and placeBar() relies on it.
 */
#include "kvu_libs/classlbs/cforms/cbaseform.h"

#include <QBoxLayout>

#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "kvu_libs/classlbs/cforms/error_report.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kBarGap = 2;

// Visits the object itself first, then its members at any depth, so a matching container does not
// hide those inside it.
template <class Kind>
void forEachInside(QWidget& object, const std::function<void(Kind&)>& visit) {
    if (auto* found = dynamic_cast<Kind*>(&object))
        visit(*found);
    for (Control* member : controlsIn(object))
        forEachInside(member->widget(), visit);
}

// Strong and wheel focus include the Tab bit, so such widgets count too.
bool isTabStop(const QWidget* widget) {
    return widget->focusPolicy() & Qt::TabFocus;
}

/// From left to right.
QList<QWidget*> tabStopsIn(const QLayout& row) {
    QList<QWidget*> stops;
    for (int place = 0; place < row.count(); ++place) {
        if (QWidget* member = row.itemAt(place)->widget()) {
            // Before the form is shown its widgets may not have been placed yet; activating the
            // layout gives them the positions by which they are sorted.
            if (member->layout())
                member->layout()->activate();
            auto inside = member->findChildren<QWidget*>();
            // The list that a combo box drops down is a window of its own.
            inside.removeIf([&](const QWidget* each) { return each->window() != member->window(); });
            std::ranges::stable_sort(inside, {}, &QWidget::x);
            stops << member << inside;
        }
    }
    stops.removeIf(std::not_fn(isTabStop));
    return stops;
}

/// Puts `last` behind all else in the tab order, and gives the focus to the first control unless one has it.
void tabLast(QWidget& form, const QList<QWidget*>& last) {
    QList<QWidget*> order;
    // The focus chain is a ring, so the walk ends when it is back at the form.
    for (QWidget* each = form.nextInFocusChain(); each != &form; each = each->nextInFocusChain()) {
        if (isTabStop(each) && !last.contains(each))
            order << each;
    }
    // Relinking starts where the two groups meet. With three other controls and two in `last`, the
    // pairs are 2-3 and 3-4 by index. If there are no others, it starts at 1, as place 0 has no
    // predecessor.
    const qsizetype firstToMove = std::max<qsizetype>(order.size(), 1);
    order << last;
    for (qsizetype place = firstToMove; place < order.size(); ++place)
        QWidget::setTabOrder(order[place - 1], order[place]);

    // The form is still hidden here, so isVisible() would be false for every control;
    // isVisibleTo() tells whether it will show along with the form.
    const auto first = std::ranges::find_if(
        order, [&](const QWidget* each) { return each->isEnabled() && each->isVisibleTo(&form); });
    if (!form.focusWidget() && first != order.end())
        (*first)->setFocus();
}

}  // namespace

cbaseform::cbaseform(Context& caller, const QString& name, Session session)
    : Form(caller, name, session), EditState(static_cast<QWidget&>(*this)) {
    setWindowTitle(text("KVU40"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void cbaseform::createMembers() {
    Ccmdok = new ccmdok(this);
    Ccmdstorno = new ccmdstorno(this);
    setCancelButton(Ccmdstorno);
    createTools();

    body = new QVBoxLayout;
    barRow_ = new QHBoxLayout;
    barRow_->setSpacing(kBarGap);
    // This stretch keeps the bars to the left and must remain the last item, since addBar()
    // inserts in front of it.
    barRow_->addStretch();
    buttonRow = rowOfButtons({Ccmdok, Ccmdstorno});

    auto* all = new QVBoxLayout(this);
    all->addLayout(body, 1);
    all->addLayout(barRow_);
    all->addLayout(buttonRow);
}

bool cbaseform::Init() {
    // Only grids that exist by now are reached; one created later needs its own call of opr_grd().
    opr_grd(*this);
    return true;
}

void cbaseform::setVisible(bool visible) {
    // The rows of buttons are made before a subclass's controls, but stand below them.
    if (visible && buttonRow && !std::exchange(wasShown_, true))
        tabLast(*this, tabStopsIn(*barRow_) + tabStopsIn(*buttonRow));
    Form::setVisible(visible);
}

void cbaseform::opr_grd(QWidget& loObject) {
    forEachInside<Grid>(loObject,
                        [](Grid& grid) { grid.setVerticalScrollMode(QAbstractItemView::ScrollPerItem); });
}

void cbaseform::lblspace(QWidget& loObject) {
    forEachInside<clabelbold>(loObject, &clabelbold::frameCaption);
}

void cbaseform::recordError(const Error& error) {
    // Recording sets llError but never clears it, so a caller that tests it has to reset it
    // beforehand.
    toErr.llError = true;
    toErr.lnError = error.number();
    toErr.lcMessage = error.text();
}

void cbaseform::handleError(const Error& error) {
    if (toErr.lnStav == ErrorRecord::kRecordOnly)
        recordError(error);
    else
        reportFormError(context(), error, objectName());
}

void cbaseform::setobjects(QWidget& loObject, ControlState lnStav, bool llSave, int ln_upp_1id,
                           int ln_upp_2id, int ln_upp_3id) {
    // The rights are passed as a function that looks up one item at a time, with the three ids
    // fixed.
    applyControlState(loObject, lnStav, llSave, [&](int item) {
        return context().configuration().upp_pos(ln_upp_1id, ln_upp_2id, ln_upp_3id, item);
    });
}

void cbaseform::setbuttons(ButtonBar& loObject, const QString& lcButtons, std::optional<int> lnPozice) {
    std::vector<int> numbers;
    // Empty parts are skipped, so "2,,3" reads as 2 and 3; a part that is no number becomes 0.
    for (const QString& number : trim(lcButtons).split(u',', Qt::SkipEmptyParts))
        numbers.push_back(number.toInt());
    loObject.showButtons(numbers);
    // An empty list hides the bar, whose place then does not matter.
    if (!numbers.empty())
        placeBar(loObject, lnPozice);
}

void cbaseform::addBar(QWidget* bar) {
    // Each has a gap of its own in front, which placeBar() widens.
    barRow_->insertSpacing(barRow_->count() - 1, 0);
    barRow_->insertWidget(barRow_->count() - 1, bar);
}

void cbaseform::placeBar(QWidget& bar, std::optional<int> left) {
    const int place = barRow_->indexOf(&bar);
    // A bar outside the row has no spacer; it is moved directly and keeps its height on the form.
    if (place < 0) {
        bar.move(left.value_or(bar.x()), bar.y());
        return;
    }
    // A changed spacer has no effect until the layouts are invalidated, and activate() makes
    // bar.x() correct at once for the next step.
    const auto setGap = [&](int width) {
        barRow_->itemAt(place - 1)->spacerItem()->changeSize(width, 0, QSizePolicy::Fixed);
        barRow_->invalidate();
        layout()->invalidate();
        layout()->activate();
    };
    // Closing the gap first shows where the bar stands by itself. If that is 120 and `left` is
    // 200, the gap becomes 80. A `left` of 100 changes nothing, so the bar never covers the one
    // before it.
    setGap(0);
    if (left && *left > bar.x())
        setGap(*left - bar.x());
}

Cursor& cbaseform::currentTable() const {
    if (Cursor* table = session().selected())
        return *table;
    throw Error(kNoTableSelected, "Není vybrána žádná tabulka.");
}

SortingGrid& cbaseform::mainGrid() const {
    if (!toGrid)
        throw Error(kNameNotFound, "Formulář nemá seznam.", objectName());
    return *toGrid;
}

bool cbaseform::confirms(const QString& question, const QString& title) const {
    // Any answer other than Yes counts as a refusal.
    return context().desktop.show({question, title, Icon::Question, Buttons::YesNo}) == Answer::Yes;
}

void cbaseform::followCurrentRow() {
    // The hook runs first, so that refresh() shows what it has changed.
    grdafterrowcolchange();
    refresh();
}

}  // namespace dms
