/*
 * Scales a form by walking its widget tree and multiplying the sizes it finds there.
 * ZmenaVelikosti() sets the factor and handles the form itself; scaleContents() and resizeform()
 * then call each other down the tree, and upravpomer() does the work on a single widget. Since the
 * current sizes are the input, scaling is cumulative: at 1.25 a width of 100 becomes 125, and 157
 * after a second run.
 */
#include "programs/forms/zmenavelikosti.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "platform/widgets/grid/grid.h"
#include "programs/forms/placing.h"

namespace dms {
namespace {

constexpr int kFontLimit = 64;

/// A widget with a text of its own, whose children are only its parts. Any other holds controls, and its font
/// is left alone, since they would inherit the change on top of their own.
bool showsText(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLabel*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget) || widget.inherits("QPlainTextEdit");
}

QFont withSize(QFont font, const Decimal& points) {
    // Qt refuses a point size of 0 or less, so a very small factor stops at 1.
    font.setPointSize(std::max(points.toInt(), 1));
    return font;
}

}  // namespace

void zmenavelikosti::ZmenaVelikosti(bool NeCentruj, const Decimal& lnVelikost) {
    // Thrown before `factor_` changes, so a refused call leaves the earlier factor in force.
    if (lnVelikost < 0)
        throw Error(kInvalidArgument, "Měřítko formuláře nesmí být záporné.");
    factor_ = lnVelikost.isZero() ? 1 : lnVelikost;
    if (HostApplication* host = form_.context().goApp)
        host->ZmenaVel = factor_;

    // A form that was never given a size has no meaningful one yet, so it first takes the size its
    // contents ask for.
    if (!form_.testAttribute(Qt::WA_Resized))
        form_.adjustSize();
    // Kept now, because the new limits can already resize the form.
    const QSize designed = form_.size();
    scaleLimits(form_);
    scaleContents(form_);
    // Qt holds a resize within the size limits, so these have to be scaled before it.
    form_.resize(scaled(designed.width()), scaled(designed.height()));

    if (!NeCentruj) {
        const QRect area = mainWindowArea();
        // Uses the scaled size, so it must follow the resize. An area at 100 with a width of 1000
        // puts a form 600 wide at 300.
        form_.move(area.x() + (area.width() - form_.width()) / 2,
                   area.y() + (area.height() - form_.height()) / 2);
    }
    if (after_zmena)
        after_zmena();
}

void zmenavelikosti::resizeform(QWidget& widget) const {
    if (auto* frame = qobject_cast<QTabWidget*>(&widget))
        return resizepage(*frame);
    // Contents go first: when a group box then takes its larger font, the text widgets in it
    // already have a size of their own and do not inherit the change on top.
    if (!showsText(widget))
        scaleContents(widget);
    upravpomer(widget);
}

void zmenavelikosti::resizepage(QTabWidget& frame) const {
    // The pages themselves are left out, since the tab widget sets their geometry.
    for (int page = 0; page < frame.count(); ++page)
        scaleContents(*frame.widget(page));
    const QFont tabs = frame.tabBar()->font();
    frame.tabBar()->setFont(withSize(tabs, scaled(tabs.pointSize())));
    upravpomer(frame);
}

void zmenavelikosti::upravpomer(QWidget& widget) const {
    // Read before scaleLimits(), which may resize the widget; otherwise the factor would be
    // applied to an already changed size.
    const QRect place = widget.geometry();
    scaleLimits(widget);
    widget.setGeometry(scaled(place.x()), scaled(place.y()), scaled(place.width()), scaled(place.height()));

    if (auto* grid = dynamic_cast<Grid*>(&widget))
        return scaleGrid(*grid);
    QFont font = widget.font();
    // The first of a text box's two scalings. At 1.25, 10 points become 12 here and 15 below.
    if (qobject_cast<QLineEdit*>(&widget))
        font = withSize(font, factor_ * font.pointSize());
    if (showsText(widget) || qobject_cast<QGroupBox*>(&widget))
        widget.setFont(scaled(font));
}

int zmenavelikosti::scaled(int size) const {
    // Rounded up, so 101 at 1.25 gives 127.
    return (factor_ * size).ceiling().toInt();
}

QFont zmenavelikosti::scaled(QFont font) const {
    const Decimal points = factor_ * font.pointSize();
    // At 1.25 a font of 51 points becomes 63, while one of 52 would be 65 and stays 52.
    return withSize(font, points < kFontLimit ? points : font.pointSize());
}

void zmenavelikosti::scaleLimits(QWidget& widget) const {
    const auto limit = [this](int size) {
        // QWIDGETSIZE_MAX is Qt's mark for no limit and must stay exactly that.
        return size == QWIDGETSIZE_MAX ? size : std::min(scaled(size), QWIDGETSIZE_MAX);
    };
    const QSize least = widget.minimumSize();
    const QSize most = widget.maximumSize();
    // The old minimum is taken away first, so that it cannot exceed the new maximum when the form
    // shrinks.
    widget.setMinimumSize(0, 0);
    widget.setMaximumSize(limit(most.width()), limit(most.height()));
    widget.setMinimumSize(limit(least.width()), limit(least.height()));
}

void zmenavelikosti::scaleLayout(QLayout* layout) const {
    if (!layout)
        return;
    // The inner ones first: they read their gaps from the outer one until they have their own.
    for (int item = 0; item < layout->count(); ++item)
        scaleLayout(layout->itemAt(item)->layout());
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(scaled(margins.left()), scaled(margins.top()), scaled(margins.right()),
                               scaled(margins.bottom()));
    // Negative when the layout has no single gap, as in a grid layout whose two gaps differ; those
    // are left alone.
    if (layout->spacing() >= 0)
        layout->setSpacing(scaled(layout->spacing()));
}

void zmenavelikosti::scaleContents(QWidget& parent) const {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child window is placed on the screen and not within its parent, so it is not scaled
        // along.
        if (!child->isWindow())
            resizeform(*child);
    }
    scaleLayout(parent.layout());
}

void zmenavelikosti::scaleGrid(Grid& grid) const {
    const QFont own = withSize(grid.font(), grid.font().pointSize());
    grid.setFont(own);  // from now on it does not follow a frame around it
    grid.setHeaderHeight(scaled(grid.headerHeight()));
    grid.setRowHeights(scaled(grid.rowHeights()));
    for (GridColumn* column : grid.columnsInOrder()) {
        column->setWidth(scaled(column->width()));
        // A column without a font of its own starts from the grid's unscaled one, so its text
        // grows although the grid's font does not.
        column->font = scaled(column->font.value_or(own));
        column->header.font = scaled(column->header.font.value_or(own));
    }
}

}  // namespace dms
