/*
 * Exercises the grid as a user would, with clicks, drags and keys on a form that shows the cursor
 * `parts`. The fixture puts the cursor in code order, so rows 1 to 3 start as A1, B2 and C3, and
 * builds four columns plus a default and a cancel button. LoggedGrid turns the grid's hooks into
 * words in `log`, and the buttons write there too, which shows whether a key ended in the grid or
 * went on to the form. The tests then compare the log, the cell texts and the cursor's own state.
 */
#include <QApplication>
#include <QScrollBar>
#include <set>

#include "tests/platform/widgets/trial_form.h"

namespace dms {
namespace {

using testing::ElementsAre;

// Column numbers count from 1 in the order of adding, while the Qt model counts from 0, hence
// `kDue - 1` further down.
constexpr int kTick = 1, kCode = 2, kPrice = 3, kDue = 4;

class LoggedGrid : public Grid {
public:
    LoggedGrid(QWidget* parent, QStringList& log) : Grid(parent, "grid"), log_(log) {}

protected:
    void HeaderClick(GridColumn& column) override { log_ << "header " + column.header.caption; }
    void HeaderRightClick(GridColumn& column) override { log_ << "header menu " + column.header.caption; }
    void ColumnMoved(GridColumn& column) override { log_ << "moved " + column.header.caption; }
    void CellRightClick(GridColumn& column) override { log_ << "menu " + column.value().text().trimmed(); }
    void CellDblClick(GridColumn& column) override { log_ << "double " + column.header.caption; }
    // Refreshes the form in the middle of an edit on purpose: each typed character passes through
    // here, and the refresh must not disturb the editor.
    void CellChange(GridColumn&, const Value& valueOnEntry) override {
        log_ << "was " + displayText(valueOnEntry);
        form().refresh();
    }

private:
    QStringList& log_;
};

class Grids : public WindowTest {
protected:
    // The order and the position are set before the form opens, so the grid first appears with A1
    // as its current row.
    Grids() {
        parts.setOrder({"code"});
        parts.first();
        open([&](TrialForm& made) {
            grid = &made.add<LoggedGrid>(log);
            grid->setRecordSource("parts");
            grid->addColumn("?", "wanted").kind = GridColumn::Kind::Check;
            grid->addColumn("Kód", "parts.code", 100);
            grid->addColumn("Cena", "price", 100).picture = "99 999.99";
            grid->addColumn("Termín", "due", 100);
            made.setDefaultButton(
                &made.addButton("ok", [&] { log << "ok " + parts.number("price").toString(); }));
            made.setCancelButton(&made.addButton("cancel", [&] { log << "cancel"; }));
        });
    }

    QStringList takeLog() { return std::exchange(log, {}); }

    Grid* grid = nullptr;
};

TEST_F(Grids, FollowTheCursorAndMoveIt) {
    int moves = 0;
    grid->onAfterRowColChange = [&] { ++moves; };
    EXPECT_THAT(rowTexts(*grid, 2), ElementsAre("[ ]", "B2", "1 250,50", "01.03.2026"));

    clickCell(*grid, 3, kCode);
    EXPECT_EQ(parts.text("code"), "C3");
    EXPECT_EQ(session().selected(), &parts);
    // Down on the last row must not count as a move, so only the click and the Up key make up the
    // 2 in `moves`.
    pressKey(Qt::Key_Down);  // there is no further row
    pressKey(Qt::Key_Up);
    EXPECT_EQ(parts.text("code"), "B2");
    EXPECT_EQ(moves, 2);

    parts.setFilter([](const Row& row) { return row.text("code") != "A1"; });
    form->refresh();
    EXPECT_THAT(columnTexts(*grid, kCode), ElementsAre("B2", "C3"));
    EXPECT_EQ(currentRow(*grid), 1);
    // Record 0 is no record at all, and the grid then has no current row.
    parts.goTo(0);
    form->refresh();
    EXPECT_EQ(currentRow(*grid), 0);

    // A cursor of the same name takes the place of the old one. Its fields stand in another order,
    // so the columns must find them by name again.
    session()
        .createCursor("parts", Structure::parse("wanted L, price N(3), code C(2), due D"))
        .insert({{"code", "Z"}});
    form->refresh();
    EXPECT_THAT(columnTexts(*grid, kCode), ElementsAre("Z"));
    session().close("parts");
    // Painting comes before the refresh, so the grid has to cope with a cursor that is already
    // closed.
    grid->repaint();
    form->refresh();
    EXPECT_EQ(rowCount(*grid), 0);
    EXPECT_EQ(moves, 2);
}

TEST_F(Grids, EnterAndEscEndAnEditBeforeTheyReachTheForm) {
    clickCell(*grid, 1, kPrice);
    typeText("1.5");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(cellText(*grid, 1, kPrice), "1,50");
    // Three characters make three changes, and each reports the value the cell had on entry, 7,
    // not the one before the last key. No "ok" follows, since Return only ended the edit.
    EXPECT_THAT(takeLog(), ElementsAre("was 7", "was 7", "was 7"));

    typeText("9");
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(parts.number("price"), 1.5_d);
    EXPECT_TRUE(grid->hasFocus());
    log.clear();
    // With no edit left to end, Esc reaches the cancel button, and on the read-only grid Return
    // reaches the default one.
    pressKey(Qt::Key_Escape);
    grid->readOnly = true;
    pressKey(Qt::Key_Return);
    EXPECT_THAT(takeLog(), ElementsAre("cancel", "ok 1.5"));

    grid->readOnly = false;
    doubleClickCell(*grid, 2, kPrice);
    // Typing replaces the whole content, giving 4 and not 1250.54, and the click on "ok" finds the
    // value already stored.
    typeText("4");
    click(*form, "ok");
    EXPECT_THAT(takeLog(), ElementsAre("double Cena", "was 1250.5", "ok 4"));
}

TEST_F(Grids, ARowKeepsItsPlaceUntilItsKeyIsTyped) {
    clickCell(*grid, 1, kCode);
    typeText("Z 9");
    // "Z 9" belongs at the end by the order on code, but the row stays first while it is being
    // typed. The next click therefore still hits B2, and only then do the rows move.
    EXPECT_EQ(currentRow(*grid), 1);
    clickCell(*grid, 2, kCode);
    EXPECT_EQ(parts.text("code"), "B2");
    EXPECT_THAT(columnTexts(*grid, kCode), ElementsAre("B2", "C3", "Z 9"));

    typeText("D");
    pressKey(Qt::Key_Tab);
    typeText("5");
    pressKey(Qt::Key_Tab);
    // February has no 31st, so leaving the cell raises a notice. Esc brings back the old date,
    // while the code and price entered before it stay.
    typeText("31.2.");
    clickCell(*grid, 1, kCode);
    pressKey(Qt::Key_Down);
    EXPECT_FALSE(desktop.notices.isEmpty());
    pressKey(Qt::Key_Escape);
    EXPECT_THAT(rowTexts(*grid, currentRow(*grid)), ElementsAre("[ ]", "D", "5,00", "01.03.2026"));
}

TEST_F(Grids, EditANewBufferedRowAndLetGoOfItWhenItIsReverted) {
    Cursor& table = session().createTable("buffered", {parts.structure()});
    table.appendFrom(parts);
    table.setBuffering(Buffering::OptimisticTable);
    // "parts.code" would go on reading the other cursor, so the name loses its alias before the
    // source changes.
    grid->column(kCode).controlSource = "code";
    grid->setRecordSource("buffered");

    table.insert();
    grid->focusColumn(grid->column(kCode));
    typeText("N");
    EXPECT_THAT(columnTexts(*grid, kCode), ElementsAre("A1", "B2", "C3", "N"));

    // Reverting removes the new row while its cell is being edited. The focus must return to the
    // grid and not vanish with the editor.
    table.revert(Rows::All);
    form->refresh();
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_THAT(columnTexts(*grid, kCode), ElementsAre("A1", "B2", "C3"));
}

TEST_F(Grids, TicksChangeByClickAndSpaceUnlessTheCellIsDisabled) {
    grid->rowStyle = [](const Row& row) {
        return CellLook{.back = row.logical("wanted") ? Qt::green : QColor()};
    };
    grid->column(kTick).style = [](const Row& row) { return CellLook{.enabled = row.text("code") != "B2"}; };
    clickCell(*grid, 1, kTick);
    clickCell(*grid, 2, kTick);
    // The tick of B2 is disabled, so its click changed nothing. Down goes on to C3, where Space
    // clears a tick that was set.
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Space);
    EXPECT_THAT(columnTexts(*grid, kTick), ElementsAre("[x]", "[ ]", "[ ]"));
    // Two clicks toggle twice, so A1 ends ticked as before. Both report .T., the value on entry,
    // and no "double" is logged for a tick.
    doubleClickCell(*grid, 1, kTick);
    EXPECT_THAT(takeLog(), ElementsAre("was .F.", "was .T.", "was .T.", "was .T."));

    // The current row keeps the colour that means something.
    const QRect cell = grid->visualRect(grid->model()->index(0, kDue - 1));
    // A1 has no due date, so the middle of this cell shows its background and no text.
    EXPECT_EQ(grid->viewport()->grab().toImage().pixelColor(cell.center()), QColor(Qt::green));

    grid->setAllowCellSelection(false);
    clickCell(*grid, 1, kTick);
    EXPECT_EQ(cellText(*grid, 1, kTick), "[x]");
}

TEST_F(Grids, TellHeaderClicksFromDragsAndRightClicks) {
    clickHeader(*grid, kCode);
    dragHeader(*grid, kDue, kCode);
    grid->column(kPrice).movable = false;
    // A drag of a fixed column logs nothing, neither a move nor a click on the header.
    dragHeader(*grid, kPrice, kTick);
    clickHeader(*grid, kPrice, Qt::RightButton);
    clickCell(*grid, 3, kCode, Qt::RightButton);
    EXPECT_THAT(log, ElementsAre("header Kód", "moved Termín", "header menu Cena", "menu C3"));

    // The numbers did not change with the drag: kCode still means "Kód" though "Termín" now stands
    // before it.
    grid->column(kCode).setVisible(false);
    grid->column(kCode).setWidth(55);
    grid->removeColumn(grid->column(kTick));
    EXPECT_THAT(headerTexts(*grid), ElementsAre("Termín", "Cena"));
    // With the tick column removed the numbers shift down, so "Kód" is now 1. It returns to its
    // dragged place with the width it was given while hidden.
    grid->column(1).setVisible(true);
    EXPECT_THAT(rowTexts(*grid, 3), ElementsAre("", "C3", "80,00"));
    EXPECT_EQ(grid->column(1).width(), 55);
}

TEST_F(Grids, LockedColumnsStayInViewAndTakeTheClicks) {
    grid->setLockedColumns(2);
    const QRect before = grid->column(kCode).headerRect();
    const QImage painted = grid->viewport()->grab(QRect(0, 30, before.right() - 2, 60)).toImage();
    for (int added = 0; added < 10; ++added)
        grid->addColumn("x", "price + 1", 100);
    settle();
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    EXPECT_EQ(grid->column(kCode).headerRect(), before);
    EXPECT_TRUE(grid->column(kPrice).headerRect().isEmpty());
    // The strip over the locked columns must be the same pixel for pixel, so nothing scrolled
    // shows through.
    EXPECT_TRUE(grid->viewport()->grab(QRect(0, 30, before.right() - 2, 60)).toImage() == painted);

    clickHeader(*grid, kCode);
    clickCell(*grid, 2, kCode, Qt::RightButton);
    EXPECT_THAT(log, ElementsAre("header Kód", "menu B2"));
    // Moving from the locked column to "Cena" has to scroll it fully into view, hence its whole
    // width of 100.
    pressKey(Qt::Key_Right);
    EXPECT_EQ(grid->column(kPrice).headerRect().width(), 100);
}

TEST_F(Grids, ReportABrokenColumnOnceAndShowNothingOfAMaskedOne) {
    grid->column(kDue).controlSource = "nonsense + 1";
    grid->column(kPrice).masked = true;
    form->refresh();
    clickCell(*grid, 2, kPrice);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(desktop.clipboard, "");
    EXPECT_THAT(rowTexts(*grid, 2), ElementsAre("[ ]", "B2", "", ""));
    // The broken expression fails for several rows and refreshes, yet it is reported once and its
    // cells stay empty.
    EXPECT_THAT(takeErrorNumbers(), ElementsAre(kNameNotFound));
}

TEST_F(Grids, ReadOnlyTheRowsOnScreen) {
    for (int row = 0; row < 5000; ++row)
        parts.insert({{"code", "X"}});
    std::set<RecordNumber> read;
    // The hook runs for the rows the grid reads, so the set of record numbers measures how much
    // was read. The 3 first rows and 5000 new ones make 5003 the last.
    grid->rowStyle = [&](const Row& row) {
        read.insert(row.recordNumber());
        return CellLook{};
    };
    parts.first();
    form->refresh();
    pressKey(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(parts.recordNumber(), 5003);
    EXPECT_TRUE(read.contains(5003));
    EXPECT_LT(read.size(), 50u);
}

TEST_F(Grids, ShowTheBusyCursorWhileALongListIsRead) {
    const auto cursorsWhileReading = [&] {
        std::vector<Qt::CursorShape> seen;
        // Looks at the cursor at the moment the rows go in, as it is restored before refresh()
        // returns. A single entry also shows that they arrive in one batch.
        const auto watch = QObject::connect(grid->model(), &QAbstractItemModel::rowsAboutToBeInserted, [&] {
            const QCursor* cursor = QApplication::overrideCursor();
            seen.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
        });
        form->refresh();
        QObject::disconnect(watch);
        EXPECT_FALSE(QApplication::overrideCursor());
        return seen;
    };
    parts.insert({{"code", "X"}});
    EXPECT_THAT(cursorsWhileReading(), ElementsAre(Qt::ArrowCursor)) << "a short list is read at once";
    for (int row = 0; row < 100'000; ++row)
        parts.insert({{"code", "X"}});
    EXPECT_THAT(cursorsWhileReading(), ElementsAre(Qt::WaitCursor));
}

TEST_F(Grids, SurviveAHookThatReleasesTheFormAndClosesTheCursor) {
    // Takes away both the form and its data while the grid is still handling the key. The form
    // object stays valid because the test holds it.
    grid->column(kPrice).onChange = [&] {
        form->release();
        session().close("parts");
    };
    clickCell(*grid, 1, kPrice);
    typeText("1");
    EXPECT_TRUE(form->isReleased());
}

}  // namespace
}  // namespace dms
