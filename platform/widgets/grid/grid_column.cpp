#include "platform/widgets/grid/grid_column.h"

#include <QScopedValueRollback>
#include <QTimer>

#include "platform/values/text.h"
#include "platform/widgets/controls/entry_format.h"
#include "platform/widgets/grid/cell_painter.h"
#include "platform/widgets/grid/grid.h"
#include "platform/widgets/grid/grid_header.h"
#include "platform/widgets/grid/grid_model.h"

namespace dms {
namespace {

constexpr int kTickWidth = 28;
constexpr int kUnknownWidth = 75;
constexpr int kMostFittedCharacters = 36;
constexpr int kMostFittedDigits = 12;
constexpr int kRowsSampled = 30;
constexpr int kCaptionRoom = 18;

void overlay(CellLook& look, const CellLook& over) {
    if (over.back.isValid())
        look.back = over.back;
    if (over.fore.isValid())
        look.fore = over.fore;
    if (over.text)
        look.text = over.text;
    look.bold |= over.bold;
    look.enabled &= over.enabled;
}

}  // namespace

int GridColumn::number() const {
    const auto& columns = grid_.columns_;
    return static_cast<int>(std::ranges::find(columns, this, &std::unique_ptr<GridColumn>::get) -
                            columns.begin()) +
           1;
}

int GridColumn::width() const {
    return isVisible() ? grid_.columnWidth(number() - 1) : width_;
}

void GridColumn::setWidth(int pixels) {
    widthGiven_ = true;
    grid_.resizeSection(*this, pixels);
    grid_.noteShift();
}

bool GridColumn::isVisible() const {
    return !grid_.isColumnHidden(number() - 1);
}

void GridColumn::setVisible(bool visible) {
    if (visible == isVisible())
        return;
    if (grid_.activeColumn_ == this)
        grid_.closeEditor();
    {
        const QScopedValueRollback own(grid_.sizingSections_, true);
        grid_.setColumnHidden(number() - 1, !visible);
    }
    if (visible)
        grid_.resizeSection(*this, width_);
    grid_.markCell(grid_.currentIndex().row());
    grid_.noteShift();
}

int GridColumn::columnOrder() const {
    return grid_.header_->visualIndex(number() - 1) + 1;
}

void GridColumn::setColumnOrder(int position) {
    grid_.header_->moveSection(columnOrder() - 1, std::clamp(position, 1, grid_.columnCount()) - 1);
}

QRect GridColumn::headerRect() const {
    const GridHeader& headers = *grid_.header_;
    const int section = number() - 1;
    const int firstX = headers.isLocked(section) ? 0 : headers.lockedWidth();
    const QRect viewport = grid_.viewport()->geometry();
    const QRect whole(headers.leftOf(section), 0, headers.sectionSize(section), grid_.headerHeight());
    const QRect inView(firstX, 0, std::max(viewport.width() - firstX, 0), whole.height());
    return isVisible() && whole.intersects(inView)
               ? (whole & inView).translated(viewport.x(), grid_.frameWidth())
               : QRect();
}

GridColumn::Compiled& GridColumn::compiled() const {
    if (compiled_.source != controlSource)
        compiled_ = {.source = controlSource, .path = FieldPath::parse(controlSource)};
    return compiled_;
}

const Field* GridColumn::fieldIn(const Structure& structure) const {
    const std::optional<FieldPath>& path = compiled().path;
    if (compute || !path || !(path->alias.isEmpty() || sameName(path->alias, grid_.recordSource())))
        return nullptr;
    const std::optional<int> position = structure.find(path->field);
    return position ? &structure[*position] : nullptr;
}

const Field* GridColumn::field() const {
    const Cursor* cursor = grid_.source();
    return cursor ? fieldIn(cursor->structure()) : nullptr;
}

std::optional<Value> GridColumn::evaluate(const Row& row) const try {
    if (compute) {
        const Value value = compute(row);
        return value.isNull() ? std::nullopt : std::optional(value);
    }
    if (const Field* shown = fieldIn(row.structure()))
        return row.value(shown->name);
    const Cursor* cursor = grid_.source();
    if (!cursor || controlSource.trimmed().isEmpty())
        return std::nullopt;
    Compiled& known = compiled();
    if (!known.expression || known.revision != cursor->revision()) {
        known.expression = Expression(controlSource, grid_.context().scope(cursor));
        known.revision = cursor->revision();
    }
    return known.expression->evaluate(row);
} catch (...) {
    reportFailure(Error::current());
    return std::nullopt;
}

void GridColumn::reportFailure(const Error& error) const {
    if (std::exchange(compiled().failureReported, true))
        return;
    // Not now: this may be the middle of a paint, and the report opens a window.
    QTimer::singleShot(0, &grid_, [grid = &grid_, error] { grid->runHook([&] { throw error; }); });
}

Value GridColumn::valueIn(const Row& row) const {
    return evaluate(row).value_or(Value());
}

QString GridColumn::textOf(const std::optional<Value>& value, const CellLook& look) const {
    if (masked)
        return {};
    if (look.text)
        return *look.text;
    if (!value || (value->isEmpty() && (value->is(Value::Type::Date) || value->is(Value::Type::DateTime))))
        return {};
    const QString shown = displayText(*value, pictureFor(picture, field()), grid_.context().formats());
    const QString text = value->is(Value::Type::Number) ? trim(shown) : trimRight(shown);
    return text.isEmpty() || value->isNull() ? text : text + suffix;
}

CellLook GridColumn::lookIn(const Row& row) const {
    CellLook look{.back = backColor, .fore = foreColor, .enabled = enabled};
    if (grid_.rowStyle)
        overlay(look, grid_.rowStyle(row));
    if (style)
        overlay(look, style(row));
    return look;
}

Value GridColumn::value() const {
    const Cursor* cursor = grid_.source();
    return cursor ? valueIn(*cursor) : Value();
}

int GridColumn::fittingWidth() const {
    const int forCaption =
        QFontMetrics(header.font.value_or(grid_.font())).size(0, header.caption.trimmed()).width() +
        kCaptionRoom;
    if (kind == Kind::Check)
        return std::max(forCaption, kTickWidth);

    const QFontMetrics metrics(font.value_or(grid_.font()));
    const int digit = metrics.horizontalAdvance(u'0');
    int text = 0;
    if (const Field* shown = field(); shown && shown->type != FieldType::Memo) {
        const Value blank = Value::emptyOf(shown->valueType());
        const int characters =
            displayText(blank, pictureFor(picture, shown), grid_.context().formats()).size();
        text =
            (blank.is(Value::Type::Number) ? std::min(characters, kMostFittedDigits) : characters) * digit +
            metrics.horizontalAdvance(suffix);
    }
    // Capitals are wider than digits, and only the rows can tell how wide an expression is.
    // Once the form has set up its data, that is; a grid that is only being made has no rows yet.
    if (grid_.isStarted())
        grid_.updateList(true);
    const GridModel& rows = *grid_.rows_;
    for (int row = 0; row < std::min(rows.rowCount(), kRowsSampled); ++row)
        text = std::max(text, metrics.horizontalAdvance(rows.cell(rows.index(row, number() - 1)).text));
    const int forText = std::min(text, kMostFittedCharacters * digit) + 3 * CellPainter::kPadding;
    return std::max(forCaption, field() || text > 0 ? forText : kUnknownWidth);
}

}  // namespace dms
