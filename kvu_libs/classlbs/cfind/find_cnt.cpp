/*
 * Builds the search boxes for a grid's columns and keeps them lined up with it. find_seek takes
 * the grid and the keys from the form, and find_init replaces the old boxes with one for each text
 * column visible at that time. refrfind then decides which of them appear, and runs again at each
 * resize and showing. Placing and searching need grid_ and lcAlias, which find_seek sets, so it
 * has to come first.
 */
#include "kvu_libs/classlbs/cfind/find_cnt.h"

#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "platform/values/text.h"
#include "platform/widgets/appearance.h"

namespace dms {
namespace {

constexpr int kBoxTop = 22;
constexpr int kButtonWidth = 26;
constexpr int kExpressionLength = 15;

// A computed column counts even without a control source, because its values come from the compute
// function.
bool showsText(const SortingColumn& column) {
    return column.isVisible() && column.kind == GridColumn::Kind::Text &&
           (column.compute || !trim(column.controlSource).isEmpty());
}

}  // namespace

find_cnt::find_cnt(QWidget* parent, const QString& name)
    : ccontainer(parent, name), Find_cmdclear(new find_cmdclear(this)), Find_filtr(new find_filtr(this)) {
    setFixedHeight(2 * kBoxTop + 2);
    Find_cmdclear->onClick = [this] { clear(); };
    Find_filtr->onClick = [this] { toggle(); };
    Timer1_.setSingleShot(true);
    Timer1_.setInterval(kTypingDelay);
    // lastTyped_ is read when the timer fires, not when it starts. As a QPointer it is null by
    // then if its box was deleted, and create_filter accepts null.
    connect(&Timer1_, &QTimer::timeout, this, [this] { runHook([this] { create_filter(lastTyped_); }); });
}

find_txt* find_cnt::find_seek(bool llFont) {
    const auto* gridHost = formAs<GridHost>();
    const auto* host = formAs<FindHost>();
    if (!host || !gridHost || !gridHost->toGrid)
        throw Error(kNameNotFound, "Formulář nemá seznam, ve kterém by se dalo hledat.", form().objectName());
    // Grid and keys are kept from here on, so a later change of the form's toGrid or toFindKey
    // counts only at the next call; inszero alone reads the form's keys afresh.
    grid_ = gridHost->toGrid;
    keys_ = host->toFindKey;
    lcAlias = keys_.lcFindAlias;
    find_init(llFont);

    auto box = std::ranges::find_if(boxes_, [](const find_txt* each) { return each->key.llSetDefault; });
    if (box == boxes_.end())
        box = std::ranges::find(boxes_, 1, &find_txt::lnPoradi);
    return box == boxes_.end() ? nullptr : *box;
}

void find_cnt::find_init(bool llFont) {
    // The timer must not fire for a box that is about to go. exchange empties boxes_ before the
    // first delete, so nothing that runs meanwhile finds a dangling pointer there.
    Timer1_.stop();
    for (find_txt* box : std::exchange(boxes_, {})) {
        delete box->button;
        delete box;
    }
    for (const SortingColumn* column : grid_->columns()) {
        if (showsText(*column))
            addBox(*column);
    }
    boxHeight_ = llFont ? grid_->rowHeights() + 2 : kBoxTop;
    if (llFont) {
        for (find_txt* box : boxes_)
            box->setFont(QFont(grid_->font().family(), grid_->font().pointSize()));
    }
    // Without llFont this is 22 + 22 + 2 = 46, the same as in the constructor. It has to precede
    // setGeometry, which reads height().
    setFixedHeight(kBoxTop + boxHeight_ + 2);
    // A layout would override this geometry, so the bar puts itself below the grid only where the
    // parent has none.
    if (!parentWidget()->layout())
        setGeometry(grid_->x(), grid_->y() + grid_->height() + 1, grid_->width(), height());
    const auto* base = formAs<cbaseform>();
    setBackColor(*this, base ? base->hn_tm : kDarkColour);
    start();
    refrfind();
}

void find_cnt::addBox(const SortingColumn& column) {
    FindKey key = keyOf(column);
    const auto position = column.compute ? std::nullopt : fieldPosition(table(), key.lcControlSource);
    const Field* field = position ? &table().structure()[*position] : nullptr;
    // A length given in the key wins, then the field's width, then 15 for a column that is no
    // field of the table, such as a computed one. A column without a field is also searched as
    // FindType::Number.
    if (!field || key.lnLen == 0)
        key.lnLen = field ? field->width : kExpressionLength;
    boxes_.push_back(
        new find_txt(*this, column, std::move(key), field ? findTypeOf(*field) : FindType::Number));
    colour(*boxes_.back(), false);
}

FindKey find_cnt::keyOf(const SortingColumn& column) const {
    const QString source = trim(column.controlSource);
    for (const FindKey& key : keys_.laFindKey) {
        if (sameName(key.lcControlSource, source))
            return key;
    }
    // A column outside the keys gets a key with nothing but its source. Its lcOrder stays empty,
    // so refrfind shows its box only in filter mode.
    return {source};
}

void find_cnt::inszero() {
    const auto* host = formAs<FindHost>();
    // A rule matches by the start of the source, ignoring case, and goes to the first such box
    // only: "SKLAD.SJK" would match "SKLAD.SJKPOV". It is written into the box's own key, so it
    // has to be applied again after find_seek has built new boxes.
    for (const FindKeys::ZeroRule& rule : (host ? host->toFindKey : keys_).laInsZero) {
        const auto box = std::ranges::find_if(boxes_, [&](const find_txt* each) {
            return each->key.lcControlSource.startsWith(rule.source, Qt::CaseInsensitive);
        });
        if (box == boxes_.end())
            continue;
        (*box)->key.llInsZero = true;
        (*box)->key.lnLenPredc = rule.prefixLength;
        (*box)->key.lnLen = rule.keyLength;
    }
}

find_txt* find_cnt::boxOf(const SortingColumn& column) const {
    const auto box = std::ranges::find_if(boxes_, [&](const find_txt* each) { return each->serves(column); });
    return box == boxes_.end() ? nullptr : *box;
}

SortingColumn* find_cnt::columnOf(const find_txt& box) const {
    SortingColumn* found = nullptr;
    for (SortingColumn* column : grid_->columns()) {
        // When several columns are served by the same box, the first visible one wins; a hidden
        // one is the answer only if none is visible.
        if (box.serves(*column) && (!found || (column->isVisible() && !found->isVisible())))
            found = column;
    }
    return found;
}

void find_cnt::refrfind() {
    const int buttonsLeft = width() - kButtonWidth - 1;
    Find_cmdclear->setGeometry(buttonsLeft, 0, kButtonWidth, kBoxTop);
    Find_filtr->setGeometry(buttonsLeft, kBoxTop, kButtonWidth, height() - kBoxTop - 2);
    if (!grid_)
        return;

    std::vector<find_txt*> shown;
    for (GridColumn* each : grid_->columnsInOrder()) {
        auto& column = static_cast<SortingColumn&>(*each);
        find_txt* box = boxOf(column);
        column.llFindBox =
            box && showsText(column) && !column.masked && (isFiltering() || !box->key.lcOrder.isEmpty());
        if (column.llFindBox && !box->key.lcOrder.isEmpty())
            column.lcOrder = box->key.lcOrder;
        if (column.llFindBox && place(*box, column))
            shown.push_back(box);
    }
    // Tab goes from the grid through the boxes in column order, then through their operator
    // buttons, and last to the clear button and the mode switch. exchange hands over the previous
    // widget while storing the new one.
    QWidget* before = grid_;
    for (find_txt* box : shown)
        setTabOrder(std::exchange(before, box), box);
    for (find_txt* box : shown)
        setTabOrder(std::exchange(before, box->button), box->button);
    setTabOrder(before, Find_cmdclear);
    setTabOrder(Find_cmdclear, Find_filtr);
    for (find_txt* box : boxes_) {
        const bool visible = std::ranges::find(shown, box) != shown.end();
        box->setVisible(visible);
        box->button->setVisible(visible);
        box->button->setEnabled(isFiltering());
    }
}

/// False when the box has no room.
bool find_cnt::place(find_txt& box, const SortingColumn& column) {
    // Nothing has its place before the first showing, and a hidden box could not be given the focus.
    if (!isVisible())
        return true;
    const QRect header = column.headerRect();
    const int left = mapFromGlobal(grid_->mapToGlobal(header.topLeft())).x() + 1;
    // A header at x 100 that is 80 wide gives left 101 and right 180, so the box is 79 wide. With
    // Find_filtr at 160 it shrinks to 59, and is refused if the header also shows less than the
    // column's full width.
    const int right = std::min(left + header.width() - 1, Find_filtr->x());
    const int buttonWidth = std::min(kButtonWidth, right - left);
    box.setGeometry(left, kBoxTop, std::max(right - left, 0), boxHeight_);
    box.button->setGeometry(right - buttonWidth, 1, std::max(buttonWidth, 0), kBoxTop - 2);
    // The buttons are wider than the grid's scroll bar, so the box of a last column gives way to them.
    const bool cutOff = right == Find_filtr->x() && header.width() < column.width();
    return right > left && !cutOff;
}

void find_cnt::resizeEvent(QResizeEvent* event) {
    ccontainer::resizeEvent(event);
    refrfind();
}

void find_cnt::showEvent(QShowEvent* event) {
    ccontainer::showEvent(event);
    // Until the bar is visible, place accepts boxes without giving them a position, so the real
    // layout is done here.
    refrfind();
}

Cursor& find_cnt::table() const {
    return context().session.cursor(lcAlias);
}

void find_cnt::showRow() {
    // Needs the grid and the GridHost form that find_seek has checked for.
    grid_->refresh();
    formAs<GridHost>()->grdafterrowcolchange();
    form().refresh();
}

}  // namespace dms
