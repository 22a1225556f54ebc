/*
 * Extends the sorting grid to a list of 70 columns with its own header look, confirmation by Enter
 * or double click, sideways scrolling and column widths. Confirming clicks a button that is found
 * on the form by name, while scrolling and widths work through the form as `GridHost` and do
 * nothing when it is not one. For the widths, the fields to measure are picked first, then the
 * table is read in one pass, and the columns are set last.
 */
#include "kvu_libs/classlbs/ccontrols/grids/cgrid.h"

#include <QScrollBar>
#include <QTimer>

#include "platform/values/text.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/controls/button.h"

namespace dms {
namespace {

constexpr int kHeaderHeight = 19;
/// The headers that take the language's caption of their key; the later ones take its sentence.
constexpr int kCaptionColumns = 50;
constexpr int kTextMargin = 10;
/// A caption's margin together with the room for the sort mark.
constexpr int kSortMarkMargin = 30;

QString measuredText(const Value& value, const Formats& formats) {
    if (!value.is(Value::Type::Number))
        return trim(displayText(value, {}, formats));
    // Ten decimals are written so that only zeros after the point are cut off: 100 ends as "100."
    // and not as "1".
    QString digits = value.number().toString(10);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    // The zero before the point is not measured either, so 0.5 counts as ".5".
    return digits.startsWith(u'0') ? digits.mid(1) : digits;
}

struct Measure {
    int field = 0;   ///< its position in the table
    int pixels = 0;  ///< of its widest value
};

/// The listed fields whose columns still have the default width.
std::vector<Measure> fieldsToMeasure(const Structure& fields, const QStringList& names,
                                     const std::vector<int>& widths) {
    std::vector<Measure> measures;
    // Names and widths belong together by position, and the shorter list ends the loop. A blank
    // name still holds its place: in "a,,b" the field b goes with the third width.
    for (int item = 0; item < names.size() && item < std::ssize(widths); ++item) {
        const QString name = names[item].trimmed();
        if (widths[item] == SortingGrid::kDefaultWidth && !name.isEmpty() &&
            fields[name].type != FieldType::Logical)
            measures.push_back({fields.indexOf(name)});
    }
    return measures;
}

bool showsField(const GridColumn& column, const Cursor& table, const QString& field) {
    // A column may be bound to the bare field name or to the name with the table's alias before
    // it.
    return sameName(column.controlSource, field) ||
           sameName(column.controlSource, QString(table.alias() + u'.' + field));
}

int fittingWidth(const SortingColumn& column, int widestValue) {
    const QFontMetrics metrics(column.header.font.value_or(column.grid().font()));
    const int caption = metrics.horizontalAdvance(column.header.caption) + kTextMargin;
    // With a caption of 60 pixels, `caption` is 70. A widest value of 100 then gives a width of
    // 110; a value of 50 gives 100 if the column has an `lcOrder` and 80 if it has none.
    if (caption + kSortMarkMargin < widestValue + kTextMargin)
        return widestValue + kTextMargin;
    return caption + (column.lcOrder.isEmpty() ? kTextMargin : kSortMarkMargin);
}

}  // namespace

cgrid::cgrid(QWidget* parent, const QString& name) : SortingGrid(parent, name) {
    addBlankColumns(kCaptionColumns, context().goLn.PP("KVU38"));
    addBlankColumns(kColumns - kCaptionColumns, context().text("KVU38"));
    setHeaderHeight(kHeaderHeight);
    // An action is announced before the bar has moved.
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
        // A delay of zero puts the work off until control is back in the event loop, when the bar
        // has its new position. With the grid as the timer's context, nothing runs if the grid is
        // destroyed before that.
        QTimer::singleShot(0, this, [this] { form().guarded([this] { followScrolling(); }); });
    });
}

void cgrid::Init() {
    SortingGrid::Init();
    const QFont font = suiteFont("Tahoma", 10);
    for (SortingColumn* each : columns()) {
        each->header.backColor = kLightColour;
        each->header.font = font;
    }
}

bool cgrid::enterPressed() {
    auto* ok = findMember<Button>(form(), "Ccmdok");
    if (!ok)
        return false;
    // A disabled button is not clicked, yet the result is still true; false means that the form
    // has no such button.
    if (ok->isEnabled())
        ok->Click();
    return true;
}

void cgrid::HeaderRightClick(GridColumn& column) {
    showMenu(column, "");
}

void cgrid::ColumnMoved(GridColumn& column) {
    SortingGrid::ColumnMoved(column);
    focusColumn(column);
}

void cgrid::CellClick(GridColumn& column) {
    auto& clicked = static_cast<SortingColumn&>(column);
    if (clicked.columnID == kColumns)  // the cells of the last column sort as its header does
        setorder(clicked);
}

void cgrid::CellDblClick(GridColumn&) {
    // Where cells can be selected, a double click edits through the host and never confirms.
    // Otherwise the button must be visible as well as enabled, whereas Enter does not ask for
    // visibility.
    if (allowCellSelection()) {
        if (auto* host = formAs<GridHost>())
            host->grdEdit();
    } else if (auto* ok = findMember<Button>(form(), "Ccmdok"); ok && ok->isVisible() && ok->isEnabled()) {
        ok->Click();
    }
}

/// Keeps the current column in view of a user who scrolls sideways, so that the find bar's boxes stay there.
void cgrid::followScrolling() {
    const auto* host = formAs<GridHost>();
    if (!host || !host->toFind || !host->toGrid)
        return;
    for (GridColumn* each : host->toGrid->columnsInOrder()) {
        // The first column in display order whose header has an area is the leftmost one in view.
        if (!each->headerRect().isEmpty()) {
            // The bar's position is saved and put back around the change of focus, so the user's
            // scrolling stands even if focusing moves the grid.
            const int position = horizontalScrollBar()->value();
            host->toGrid->focusColumn(*each);
            horizontalScrollBar()->setValue(position);
            return;
        }
    }
}

void cgrid::maxwidthcol(const QString& lcControlSourceList) {
    const auto* host = formAs<GridHost>();
    if (!host)
        return;
    const std::vector<int>& widths = host->lanColumnWidth;
    const Cursor& table = context().session.select(lcAlias());

    std::vector<Measure> measures =
        fieldsToMeasure(table.structure(), lcControlSourceList.split(','), widths);
    // Without a field to measure, the table is not read at all.
    if (!measures.empty()) {
        const QFontMetrics metrics = fontMetrics();
        const Formats& formats = context().formats();
        table.forEach([&](const Row& row) {
            for (auto& [field, pixels] : measures)
                pixels =
                    std::max(pixels, metrics.horizontalAdvance(measuredText(row.valueAt(field), formats)));
        });
    }

    for (int index = 0; index < columnCount(); ++index) {
        SortingColumn& each = column(index + 1);
        // Columns past the end of the width list count as 0 and keep their present width, unless
        // they show a measured field.
        const int given = index < std::ssize(widths) ? widths[index] : 0;
        if (given > 0)
            each.setWidth(given);
        // Fields are matched to columns by control source, not by position. The width given for
        // the column is the lower limit, so measuring can only widen it.
        for (const auto& [field, pixels] : measures) {
            if (showsField(each, table, table.structure()[field].name))
                each.setWidth(std::max(given, fittingWidth(each, pixels)));
        }
    }
}

}  // namespace dms
