/*
 * Works widgets the way a user does and reads back what grids show. Mouse helpers build a Spot,
 * which activates the window, checks that the widget can be hit and maps the point into the
 * window. Keys go to the open pop-up, or else to the active window. settle() runs after the input
 * so that its effects are there when a helper returns, and targets that cannot be reached throw by
 * way of cannot(). Rows, columns and pages count from 1.
 */
#include "tests/support/windows/windows.h"

#include "platform/widgets/grid/cell_painter.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include "platform/widgets/appearance.h"
#include "platform/widgets/controls/choices.h"
#include "platform/widgets/grid/grid_model.h"

namespace dms {
namespace {

/// Window tests see what users see, and are watched from their start.
class WindowEnvironment : public testing::Environment {
    void SetUp() override {
        setUpAppearance();
        watchWindows();
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& text) {
            if (!text.startsWith("This plugin does not support"))  // the offscreen platform's chatter
                fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, where, text)));
        });
    }
};

// Registered while globals are initialised, so that it is in place when main() runs the tests.
// GoogleTest owns the object and deletes it.
const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new WindowEnvironment);

[[noreturn]] void cannot(const QString& what, const QWidget& widget) {
    throw Error(kOperationFailed, QString("cannot %1: %2").arg(what, widget.objectName()));
}

void activate(QWidget& widget) {
    // Lets pending shows and hides take effect before visibility is judged.
    settle();
    if (!widget.isVisible())
        cannot("reach a hidden widget", widget);
    QWidget& window = *widget.window();
    // A pop-up takes input without becoming the active window, so waiting for that would only time
    // out.
    if (window.windowType() == Qt::Popup || QApplication::activeWindow() == &window)
        return;
    // Names the window in the way at once, where the wait below would run for its full time.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != &window)
        cannot("reach a widget behind the modal window " + modal->objectName(), widget);
    window.activateWindow();
    // Activation is reported by a later event, so it has to be waited for.
    if (!waitUntil([&] { return QApplication::activeWindow() == &window; }))
        cannot("activate the window", window);
}

/// Where a point of the widget lies in its window. The mouse then takes the way that a real one does.
struct Spot {
    // The point is a function because it may scroll and must be worked out after the window is
    // active.
    Spot(QWidget& widget, const std::function<QPoint()>& point) {
        activate(widget);
        QWidget& top = *widget.window();
        window = top.windowHandle();
        position = widget.mapTo(&top, point());
        // Finds the innermost child at that point. The widget itself or one of its own children is
        // fine; anything else would get the click in its place.
        const QWidget* hit = top.childAt(position);
        if (&widget != &top && hit != &widget && !widget.isAncestorOf(hit))
            cannot("hit a widget that is covered or out of view", widget);
    }
    explicit Spot(QWidget& widget) : Spot(widget, [&] { return middleOf(widget); }) {}

    void click(Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mouseClick(window, button, {}, position);
        settle();
    }
    void doubleClick() const {
        QTest::mouseDClick(window, Qt::LeftButton, {}, position);
        settle();
    }

    /// A tick box that its layout has stretched answers only on its mark and caption.
    static QPoint middleOf(const QWidget& widget) {
        const bool marked =
            qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
        // In a tick box stretched to 400 pixels the middle would be at 200, which may lie beyond
        // the caption; 6 pixels from the left is on the mark.
        return {marked ? 6 : widget.width() / 2, widget.height() / 2};
    }

    QWindow* window;
    QPoint position;
};

QModelIndex cellIndex(const Grid& grid, int row, int column) {
    // The model counts from 0, so row 2, column 3 is index (1, 2).
    const QModelIndex index = grid.model()->index(row - 1, column - 1);
    if (!index.isValid())
        cannot(QString("find row %1, column %2").arg(row).arg(column), grid);
    return index;
}

GridCell cellOf(const Grid& grid, int row, int column) {
    return static_cast<const GridModel*>(grid.model())->cell(cellIndex(grid, row, column));
}

Spot cellSpot(Grid& grid, int row, int column) {
    return {*grid.viewport(), [&] {
                grid.scrollTo(cellIndex(grid, row, column));
                settle();
                // The index is made anew, since the events may have changed the model. Cutting the
                // cell to the viewport keeps the point visible when a wide cell is only partly in
                // view.
                return (grid.visualRect(cellIndex(grid, row, column)) & grid.viewport()->rect()).center();
            }};
}

Spot headerSpot(Grid& grid, int column) {
    return {
        grid, [&] {
            // An empty rectangle means that the header is scrolled out of view. It is scrolled to
            // once, and if it is still empty the column cannot be seen.
            if (grid.column(column).headerRect().isEmpty())
                grid.horizontalScrollBar()->setValue(grid.horizontalHeader()->sectionPosition(column - 1));
            if (grid.column(column).headerRect().isEmpty())
                cannot(QString("see the header of column %1").arg(column), grid);
            return grid.column(column).headerRect().center();
        }};
}

/// A line that is the text holds over one that only contains it.
int lineWith(const QStringList& lines, const QString& text, const QWidget& list) {
    for (const bool whole : {true, false})
        for (int line = 0; line < lines.size(); ++line)
            if (const QString shown = QString(lines[line]).remove(u'&');
                whole ? shown.trimmed() == text : shown.contains(text))
                return line;
    cannot(QString("find \"%1\" among \"%2\"").arg(text, lines.join("\", \"")), list);
}

QModelIndex lineWith(const QAbstractItemModel& model, const QString& text, const QWidget& list) {
    QStringList lines;
    for (int line = 0; line < model.rowCount(); ++line)
        lines << model.index(line, 0).data().toString();
    return model.index(lineWith(lines, text, list), 0);
}

void chooseFromCombo(QComboBox& combo, const QString& text) {
    const QModelIndex line = lineWith(*combo.model(), text, combo);
    // A disabled box or line ignores the user, so nothing happens. A text that is not in the list
    // has already thrown.
    if (!combo.isEnabled() || !(line.flags() & Qt::ItemIsEnabled))
        return;
    combo.setFocus();
    combo.showPopup();
    if (!combo.view()->isVisible())
        return;
    combo.view()->setCurrentIndex(line);
    // Return in the open list counts as a choice by the user; setting the box's index from code
    // would not send the same signals.
    QTest::keyClick(combo.view(), Qt::Key_Return);
    settle();
    activate(*combo.window());  // without a window manager, nothing is active once the list has closed
}

void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    settle();
    // An open pop-up grabs the keyboard, so it comes before the active window.
    QWidget* window = QApplication::activePopupWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window || !window->isVisible())
        throw Error(kOperationFailed, "cannot type: no window is active");
    // The key is sent to the window, and Qt passes it to the widget that has the focus.
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, text, modifiers);
    settle();
}

}  // namespace

void showWindow(QWidget& window) {
    window.show();
    activate(window);
    settle();
}

void settle() {
    // A layout that one round of events asks for is painted in the next.
    for (int round = 0; round < 2; ++round)
        QApplication::processEvents();
    // processEvents() can leave deleteLater() requests pending, so they are carried out here.
    // References to widgets closed that way are dead afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitUntil(const std::function<bool()>& condition) {
    // Gives false after ten seconds without throwing, so the caller has to look at the result.
    return QTest::qWaitFor(condition, 10'000);
}

QWidget& member(const QWidget& parent, const QString& path) {
    // Takes one name at a time: for "a.b.c" it finds "a" here and then looks for "b.c" inside it.
    QWidget* found = findMember(parent, path.section(u'.', 0, 0));
    if (!found)
        cannot("find " + path + " in", parent);
    return path.contains(u'.') ? member(*found, path.section(u'.', 1)) : *found;
}

void click(QWidget& widget) {
    Spot(widget).click();
}

void click(QWidget& parent, const QString& path) {
    click(member(parent, path));
}

void doubleClick(QWidget& widget) {
    Spot(widget).doubleClick();
}

void rightClick(QWidget& widget) {
    Spot(widget).click(Qt::RightButton);
}

void hover(QWidget& widget, bool over) {
    const Spot spot(widget);
    // Goes to the corner first, so that the widget is really entered even if the mouse was already
    // over it.
    QTest::mouseMove(spot.window, QPoint(1, 1));
    if (over)
        QTest::mouseMove(spot.window, spot.position);
    settle();
}

void clickPage(QWidget& pageFrame, int page) {
    // Takes the first tab bar found in the frame, so a nested page frame should be passed itself.
    auto* tabs = pageFrame.findChild<QTabBar*>();
    if (!tabs)
        cannot("find tabs", pageFrame);
    Spot(*tabs, [&] { return tabs->tabRect(page - 1).center(); }).click();
}

void choose(QWidget& list, const QString& text) {
    activate(list);
    if (auto* combo = qobject_cast<QComboBox*>(&list)) {
        chooseFromCombo(*combo, text);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(&list)) {
        const QModelIndex line = lineWith(*view->model(), text, list);
        view->scrollTo(line);
        Spot(*view->viewport(), [&] {
            return (view->visualRect(line) & view->viewport()->rect()).center();
        }).click();
    } else {
        // Anything that is neither a combo box nor an item view is taken as a group of buttons.
        // Captions and buttons are in the same order, so a line number picks the button.
        const auto buttons = list.findChildren<QAbstractButton*>();
        QStringList captions;
        for (const QAbstractButton* button : buttons)
            captions << button->text();
        click(*buttons[lineWith(captions, text, list)]);
    }
    settle();
}

void choose(QMenu& menu, const QString& text) {
    QStringList captions;
    // A hidden action keeps its place with an empty caption, so that line numbers still fit the
    // list of actions.
    for (const QAction* action : menu.actions())
        captions << (action->isVisible() ? action->text() : QString());
    QAction* action = menu.actions()[lineWith(captions, text, menu)];
    // A disabled entry is left alone, and the menu stays open.
    if (!action->isEnabled())
        return;
    menu.setActiveAction(action);
    QTest::keyClick(&menu, Qt::Key_Return);
}

void typeText(const QString& text) {
    // Qt's codes for Latin letters are those of the capitals: "a" is sent as Key_A with the text
    // "a". Each character settles before the next, so a search sees them one by one.
    for (const QChar character : text)
        sendKey(static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Printable keys and those from Escape to Enter carry a character. Others, such as Key_Down,
    // are sent without text.
    const char character =
        key < 0x7f || (key >= Qt::Key_Escape && key <= Qt::Key_Enter) ? QTest::keyToAscii(key) : 0;
    sendKey(key, character ? QString(QChar(character)) : QString(), modifiers);
}

void enterText(QWidget& box, const QString& text) {
    activate(box);
    box.setFocus();
    settle();
    // Composite boxes pass the focus to an inner editor, which counts as well.
    if (!box.hasFocus() && !box.isAncestorOf(QApplication::focusWidget()))
        cannot("give the focus to", box);
    // Selects the old text so that the first typed character replaces it. With nothing to type,
    // Backspace has to clear it.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        pressKey(Qt::Key_Backspace);
    typeText(text);
}

void enterText(QWidget& parent, const QString& path, const QString& text) {
    enterText(member(parent, path), text);
}

void clickCell(Grid& grid, int row, int column, Qt::MouseButton button) {
    cellSpot(grid, row, column).click(button);
}

void doubleClickCell(Grid& grid, int row, int column) {
    cellSpot(grid, row, column).doubleClick();
}

void clickHeader(Grid& grid, int column, Qt::MouseButton button) {
    headerSpot(grid, column).click(button);
}

void dragHeader(Grid& grid, int column, int ontoColumn) {
    const Spot from = headerSpot(grid, column);
    // Dragged to the right onto a header 100 wide and in full view, the drop is at 75 from its
    // left edge; dragged to the left, at 25.
    Spot onto = headerSpot(grid, ontoColumn);
    // A header is dropped on the far half of the one whose place it takes.
    onto.position.rx() +=
        (onto.position.x() > from.position.x() ? 1 : -1) * grid.column(ontoColumn).width() / 4;
    QTest::mousePress(from.window, Qt::LeftButton, {}, from.position);
    // Goes by way of the middle, so that the header sees movement with the button held before it
    // reaches the target.
    QTest::mouseMove(from.window, (from.position + onto.position) / 2);
    QTest::mouseMove(from.window, onto.position);
    QTest::mouseRelease(from.window, Qt::LeftButton, {}, onto.position);
    settle();
}

int rowCount(const Grid& grid) {
    return grid.model()->rowCount();
}

int currentRow(const Grid& grid) {
    // Gives 0 when no cell is current, because an invalid index has row -1.
    return grid.currentIndex().row() + 1;
}

QString cellText(const Grid& grid, int row, int column) {
    const GridCell cell = cellOf(grid, row, column);
    // A tick cell reads as "[x]" or "[ ]" whatever its text; other cells give their text without
    // outer blanks.
    return cell.tick ? (*cell.tick ? "[x]" : "[ ]") : cell.text.trimmed();
}

QStringList columnTexts(const Grid& grid, int column) {
    QStringList texts;
    for (int row = 1; row <= rowCount(grid); ++row)
        texts << cellText(grid, row, column);
    return texts;
}

QStringList rowTexts(const Grid& grid, int row) {
    QStringList texts;
    // Goes by the order on the screen but reads by the column's own number, so a column that was
    // moved still gives its own data.
    for (const GridColumn* column : grid.columnsInOrder())
        if (column->isVisible())
            texts << cellText(grid, row, column->number());
    return texts;
}

QStringList headerTexts(const Grid& grid) {
    QStringList texts;
    for (const GridColumn* column : grid.columnsInOrder())
        if (column->isVisible())
            texts << column->header.caption.trimmed();
    return texts;
}

QStringList clippedTexts(const Grid& grid) {
    QStringList clipped;
    for (const GridColumn* column : grid.columnsInOrder()) {
        // A stretched column takes its width from the window, so its texts are not judged.
        if (!column->isVisible() || column->stretch)
            continue;
        for (int row = 1; row <= rowCount(grid); ++row) {
            const GridCell cell = cellOf(grid, row, column->number());
            const QString text = cell.text.trimmed();
            // The text needs its own width plus the padding on both sides; an exact fit is not
            // clipped. Tick cells draw no text, and wrapped ones may use more lines.
            if (!cell.tick && !cell.wraps &&
                QFontMetrics(cell.font).horizontalAdvance(text) + 2 * CellPainter::kPadding > column->width())
                clipped << text;
        }
    }
    return clipped;
}

CellLook cellLook(const Grid& grid, int row, int column) {
    return cellOf(grid, row, column).look;
}

}  // namespace dms
