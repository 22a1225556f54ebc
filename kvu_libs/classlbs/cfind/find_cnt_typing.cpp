/*
 * Turns keys and edits in the boxes into moves, seeks and filter updates. A box hands each key to
 * find_keypress(), each change to boxChanged() and its loss of focus to boxLeft(). While the bar
 * seeks, text is sought at every change, whereas numbers, dates and ranges wait until the box is
 * left with a valid entry. While it filters, a valid text or date starts Timer1_, and leaving the
 * box rebuilds the filter if its value differs from the old one. Before a seek the table is
 * ordered by the box's tag, since the key only fits that index.
 */
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "kvu_libs/classlbs/cfind/find_cnt.h"
#include "platform/values/text.h"
#include "platform/widgets/appearance.h"

namespace dms {

// True lets the box handle the key itself, false means that it is used up; find_txt::KeyPress()
// returns the opposite.
bool find_cnt::find_keypress(const QKeyEvent& key, find_txt& box) {
    // Once the text begins like a scan, all keys belong to the box, so Enter or an arrow cannot
    // move the table midway.
    if (box.lcTyp != FindType::Date && looksScanned(box.text()))
        return true;
    // In query mode Enter is the one key with a meaning here, and toggle() runs only if the form
    // accepts the entry. The other keys go to the box.
    if (tnSql == kQuery) {
        if (isEnterKey(key) && form().finishEntry())
            toggle(true);
        return true;
    }
    if (isEnterKey(key))
        return enter_act();
    // Movement is tried first; only a key that it leaves alone reaches editByKey().
    if (!moveByKey(key))
        return !editByKey(key, box);
    box.setCursorPosition(static_cast<int>(box.text().size()));
    return false;
}

/// True for a key that it has used.
bool find_cnt::editByKey(const QKeyEvent& key, find_txt& box) {
    if (key.key() == Qt::Key_F11) {
        context().variables.gcSjkpov = box.typed();
    } else if (key.key() == Qt::Key_F12) {
        replaceText(box, context().variables.gcSjkpov);
        enableOk(true);
    } else if (key.matches(QKeySequence::Paste)) {
        replaceText(box, QApplication::clipboard()->text().trimmed());
    } else if (key.key() == Qt::Key_Delete && key.modifiers() & Qt::ControlModifier) {
        // This test must stand before the one for plain Delete, which would also match Ctrl+Delete
        // in a date box. The box is emptied without boxChanged(), so nothing is sought and no
        // timer starts.
        box.empty();
        colour(box, false);
        enableOk(true);
    } else if (key.key() == Qt::Key_Delete && box.holdsDate()) {
        replaceText(box, {});
        enableOk(true);
    } else if (box.holdsDate() && key.text().compare("d", Qt::CaseInsensitive) == 0) {
        // Today's date is a complete entry, so boxLeft() is called at once and acts on it while
        // the focus stays.
        box.setValue(context().clock.today());
        boxChanged(box);
        boxLeft(box);
    } else {
        return false;
    }
    return true;
}

bool find_cnt::moveByKey(const QKeyEvent& key) {
    // A page is the number of whole rows in view: 310 pixels with rows of 20 give 15. A very low
    // grid still moves by one.
    const int page = std::max(grid_->viewport()->height() / grid_->rowHeights(), 1);
    const std::map<int, int> steps{
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};
    const auto step = steps.find(key.key());
    if (step == steps.end())
        return false;
    Cursor& rows = table();
    // Past the last row only a move upwards makes sense. A move down that overshoots is brought
    // back to the last row below.
    if (!rows.atEnd() || step->second < 0)
        rows.skip(step->second);
    if (rows.atEnd())
        rows.last();
    enableOk(true);
    showRow();
    return true;
}

void find_cnt::replaceText(find_txt& box, const QString& text) {
    // In a date box, text that is no date becomes an empty date.
    box.setValue(box.holdsDate() ? parseValue(text, Value::Type::Date, context().formats()).value_or(QDate())
                                 : Value(text));
    box.setCursorPosition(static_cast<int>(box.text().size()));
    boxChanged(box);
}

void find_cnt::boxChanged(find_txt& box) {
    Find_cmdclear->rearm();
    if (tnSql == kQuery)
        return;
    // Only one box holds the seek, so activate() empties the others before the first search.
    if (!isFiltering()) {
        activate(box);
        if (box.lcTyp == FindType::Text)
            seekText(box);
    } else if (box.lcTyp == FindType::Text || box.lcTyp == FindType::Date) {
        // Half a range of dates is no mistake yet.
        if (isValidFindEntry(box.text(), box.lcTyp, box.comparison(), context().formats())) {
            // The timer's work needs to know which box was typed in last.
            lastTyped_ = &box;
            Timer1_.start();
        }
    }
    // For an operator without a value llFind stays as it is, because an empty box says nothing
    // about it.
    if (needsValue(box.comparison()))
        box.llFind = isFiltering() && !box.value().isEmpty();
    showRow();
}

void find_cnt::boxLeft(find_txt& box) {
    // The scan is converted first, so that the checks below judge the part number. An unknown code
    // can come back as an empty text, which empties the box; no result leaves the text as typed.
    if (box.key.llBarcode) {
        if (const auto partNumber = partNumberOfScan(context(), box.value().text()))
            replaceText(box, *partNumber);
    }
    const bool waitsForLeaving = box.lcTyp == FindType::Number || box.lcTyp == FindType::Date ||
                                 box.comparison() == Comparison::Between;
    // The close button lets a box be left with anything in it.
    if (!waitsForLeaving || !isValidFindEntry(box.text(), box.lcTyp, box.comparison(), context().formats()))
        return;
    if (!isFiltering())
        seekValue(box);
    else if (box.typed() != box.lcOldValue.text())
        rebuildFilter(&box);
}

void find_cnt::activate(find_txt& box) {
    // If the box already held the seek, the others were emptied then, and nothing is left to do.
    if (std::exchange(box.llActivate, true))
        return;
    for (find_txt* other : boxes_) {
        if (other == &box)
            continue;
        other->llActivate = false;
        other->empty();
        colour(*other, false);
    }
}

/// As a click on the column's header does, but the focus stays in the box.
void find_cnt::orderBy(const find_txt& box) {
    Cursor& rows = context().session.select(lcAlias);
    // Each typed letter comes through here; an order that already fits is left alone along with
    // the grid's marks.
    if (sameName(rows.order().tag, box.key.lcOrder) && !rows.order().descending)
        return;
    rows.setOrder({box.key.lcOrder});
    SortingColumn* sorted = columnOf(box);
    for (SortingColumn* column : grid_->columns())
        column->iorder = column == sorted ? SortingColumn::kAscending : SortingColumn::kUnsorted;
    if (SortMark* mark = grid_->oOrderMark())
        mark->setHeader(sorted);
}

void find_cnt::seekText(find_txt& box) {
    if (box.key.lcOrder.isEmpty())
        return;
    orderBy(box);
    Cursor& rows = table();
    // A seek that runs past the end would leave no current row, so the former one is restored. If
    // the cursor rests on a row without a match, it stays there and the colour tells.
    const RecordNumber before = rows.recordNumber();
    const bool found =
        rows.seek(seekKeyOf(box.text(), box.key), box.key.llInsZero ? Seek::Nearest : Seek::Prefix);
    if (rows.atEnd())
        rows.goTo(before);
    colour(box, found);
    enableOk(found);
}

void find_cnt::seekValue(find_txt& box) {
    if (box.key.lcOrder.isEmpty())
        return;
    orderBy(box);
    Value key;
    if (box.lcTyp == FindType::Number) {
        // Blanks between groups of digits go: "1 250" is sought as 1250. Text that cannot be
        // parsed counts as 0.
        box.setValue(box.typed().remove(u' '));
        key = Decimal::parse(box.typed()).value_or(0);
    } else if (box.holdsDate()) {
        // The tag of a date holds text, so 5 March 2024 is sought as "20240305".
        key = box.value().date().toString("yyyyMMdd");
    }
    // An empty box gets its neutral colour without a seek. A range of dates yields no key and
    // keeps the colour it has.
    if (!key.isEmpty() || box.value().isEmpty())
        colour(box, !key.isEmpty() && table().seek(key));
    showRow();
}

void find_cnt::colour(find_txt& box, bool found) {
    setBackColor(box, box.value().isEmpty() ? bc_default : found ? bc_find : bc_nofind);
}

void find_cnt::enableOk(bool enabled) {
    if (QWidget* ok = findMember(form(), "Ccmdok"))
        ok->setEnabled(enabled);
}

}  // namespace dms
