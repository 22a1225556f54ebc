#pragma once

#include <QMenu>

#include "platform/values/error.h"
#include "platform/widgets/grid/grid.h"
#include "tests/support/support.h"
#include "tests/support/windows/when_shown.h"

// Works windows as a user does, with real mouse and key events. Whatever a user could not do, such as a click
// on a hidden control, throws; a click on a disabled one does nothing.
namespace dms {

/// Shows a form without waiting for it and makes it the active window. Simpler than WhenShown for a test that
/// has the form in its hands.
void showWindow(QWidget& window);

/// Lets pending events, layouts and paints happen. Every action here ends with it.
void settle();
/// Runs the event loop until the condition holds; false when it does not within ten seconds.
bool waitUntil(const std::function<bool()>& condition);

/// The widget of that object name, or of a path of names such as "Page2.cmdOK". Throws when there is none.
QWidget& member(const QWidget& parent, const QString& path);
template <class T>
T& member(const QWidget& parent, const QString& path) {
    if (auto* found = dynamic_cast<T*>(&member(parent, path)))
        return *found;
    throw Error(kTypeMismatch, path + " is of another class");
}

void click(QWidget& widget);
void click(QWidget& parent, const QString& path);
void doubleClick(QWidget& widget);
void rightClick(QWidget& widget);
/// Moves the mouse onto the widget, or off it.
void hover(QWidget& widget, bool over = true);
/// Clicks a page's tab. Pages are numbered from 1.
void clickPage(QWidget& pageFrame, int page);
/// Chooses the line of a combo box or list, or the option of a group, that contains the text.
void choose(QWidget& list, const QString& text);
/// Clicks the entry that contains the text.
void choose(QMenu& menu, const QString& text);

/// Each key goes to whatever has the focus at that moment.
void typeText(const QString& text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Gives the box the focus and types over all of its text. The focus stays there.
void enterText(QWidget& box, const QString& text);
void enterText(QWidget& parent, const QString& path, const QString& text);

// Grids. Rows count from 1 as they are shown; columns are numbered as by Grid::column().

void clickCell(Grid& grid, int row, int column, Qt::MouseButton button = Qt::LeftButton);
void doubleClickCell(Grid& grid, int row, int column);
void clickHeader(Grid& grid, int column, Qt::MouseButton button = Qt::LeftButton);
/// Drops one column's header on another's.
void dragHeader(Grid& grid, int column, int ontoColumn);

int rowCount(const Grid& grid);
/// 0 while no row is marked.
int currentRow(const Grid& grid);
/// Without the blanks around it; a tick reads "[x]" or "[ ]".
QString cellText(const Grid& grid, int row, int column);
QStringList columnTexts(const Grid& grid, int column);
/// These two give the visible columns, left to right.
QStringList rowTexts(const Grid& grid, int row);
QStringList headerTexts(const Grid& grid);
/// The texts that their cells cut, in the visible columns of a fixed width.
QStringList clippedTexts(const Grid& grid);
/// The cell's own look, apart from the mark of the current row. A colour that nobody set is invalid.
CellLook cellLook(const Grid& grid, int row, int column);

}  // namespace dms

inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << (colour.isValid() ? colour.name().toStdString() : "no colour");
}
