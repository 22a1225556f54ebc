/*
 * Turns the state of a list row into colours and builds small controls and columns for the forms.
 * The material looks handle error and shortage themselves and pass other rows to the labour looks,
 * so that both lists show bookings alike. A state cell keeps the back colour of its row unless a
 * change is pending.
 */
#include "Didir214/forms/looks.h"

#include "Didir214/lists/material_list.h"
#include "platform/values/text.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/grid/cell_painter.h"

namespace dms {
namespace {

constexpr QColor kHeadingColour{31, 58, 95};

// A shortage counts only until the row is done: with 4 needed and 0 available, a row already
// reserved keeps the booked colour.
bool lacksStock(const Row& row) {
    return !MaterialList::isDone(row) && MaterialList::isShort(row);
}

}  // namespace

CellLook labourRowLook(const Row& row) {
    return {.back = OrderList::isDone(row) ? iBackColorVykazano : QColor(Qt::white)};
}

CellLook labourStateLook(const Row& row) {
    if (OrderList::isToAdd(row))
        return {.back = iBackColorVykazat, .fore = Qt::black, .bold = true};
    if (OrderList::isToCancel(row))
        return {.back = iBackColorZrusit, .fore = Qt::black, .bold = true};
    return {.back = labourRowLook(row).back, .fore = iForeColorVykazano};
}

CellLook materialRowLook(const Row& row) {
    if (MaterialList::isInError(row))
        return {.back = iBackColorChyba};
    return lacksStock(row) ? CellLook{.back = iBackColorNeni} : labourRowLook(row);
}

// Error and shortage are tested before a pending change, so the cell of such a row does not take
// the bright colours for booking or cancelling.
CellLook materialStateLook(const Row& row) {
    if (MaterialList::isInError(row) || lacksStock(row))
        return {.back = materialRowLook(row).back, .fore = Qt::black};
    return labourStateLook(row);
}

void emphasise(QWidget& widget, double scale) {
    QFont font = widget.font();
    font.setBold(true);
    // The scale applies to the current size, so a second call would enlarge the text again. The
    // font needs a size in points: Qt reports -1 for one that was set in pixels.
    font.setPointSizeF(font.pointSizeF() * scale);
    widget.setFont(font);
    setForeColor(widget, kHeadingColour);
}

Button* addPictureButton(QWidget* parent, const QString& name, const QString& caption, const QString& picture,
                         std::function<void()> onClick) {
    auto* button = new Button(parent, name, caption);
    button->setPicture(picture);
    button->setIconSize({22, 22});
    button->onClick = std::move(onClick);
    return button;
}

GridColumn& addShownColumn(Grid& grid, const QString& caption, const QString& field, int digits) {
    const QFontMetrics metrics = grid.fontMetrics();
    GridColumn& column = grid.addColumn(caption, field, digits * metrics.horizontalAdvance(u'0'));
    column.readOnly = true;
    column.stretch = digits == 0;
    if (digits > 0) {
        int text = digits * metrics.horizontalAdvance(u'0');
        // A code, such as a unit, is shown whole even when it fills its field.
        if (const Field* shown = column.field();
            shown && shown->valueType() == Value::Type::Text && shown->width <= kLongestCode)
            text = std::max(text, codeWidth(metrics, shown->width));
        // Adds the padding of both sides and one pixel, and goes no narrower than fittingWidth().
        // A stretching column skips this step.
        column.setWidth(std::max(text + 2 * CellPainter::kPadding + 1, column.fittingWidth()));
    }
    return column;
}

QString currencySuffix(const Context& context) {
    return " " + trim(context.configuration().cCurrency_Symbol);
}

}  // namespace dms
