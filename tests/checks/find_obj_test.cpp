/*
 * Drives the order browser in real windows: a test puts rows into the stock tables, opens the
 * form, clicks and types, then compares grid texts and table contents. The fixture owns one form
 * at a time and reads its current grid through one helper, so the same calls serve the page of
 * orders and the page of their lines. Dialogs that open during a click are answered by a WhenShown
 * object or a queued answer, and both have to be in place before that click. One test skips the
 * form and calls the print functions on a data session of its own.
 */
#include "checks/orders/find_obj.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "kvu_libs/forms/print/rules/printed_report.h"
#include "platform/values/text.h"
#include "platform/widgets/controls/choices.h"
#include "tests/checks/storekeeper.h"
#include "tests/support/windows/windows.h"

namespace dms {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Column numbers count from 1. They fit the list of orders; on the page of lines column 2 holds
// the line's number, which is why kNumber also serves there.
constexpr int kTick = 1;
constexpr int kNumber = 2;
constexpr int kLineCount = 3;

// Stands in for the support object in the context and keeps each request as one string of name,
// warehouse and filter, so that a test can compare content and order together.
struct RecordingSupport : opodpory {
    void oPodpory(Context&, const SupportRequest& request, const SupportSwitches&) override {
        requests << request.name + ' ' + QString::number(request._skladid) + ' ' + request._filter;
    }
    QStringList requests;
};

class OrderBrowser : public Storekeeper {
protected:
    // The old form is destroyed first. Assigning alone would build the new form while the old one
    // was still alive, and the two would share the session's cursors and temporary files for a
    // moment.
    void open(const QString& number = {}) {
        form.reset();
        form = createForm<find_obj>(context(), number);
        showWindow(*form);
    }
    // The form points toGrid at the grid of the active page, so this gives the orders on page 1
    // and the lines on page 2. Call it again after a page change instead of keeping the reference.
    Grid& list() { return *form->toGrid; }
    // The answer is queued before the click because the question is asked while the click is being
    // handled. Assigning the list also drops answers left from an earlier step.
    void deleteAnswering(Answer answer) {
        desktop.answers = {answer};
        click(*form, "ccmdDelete");
    }
    static void confirm(Form& picker) { click(picker, "Ccmdok"); }

    FormPtr<find_obj> form;
};

TEST_F(OrderBrowser, ListsOrdersWithASupplierAndLinesWithAKnownState) {
    // These two rows must stay out of the lists: O269999 is missing from the five orders expected
    // below, and the line in state "?" would add an amount of 1 to its order.
    stockTable("skobjhl").insert({{"sklad_id", 1}, {"kobje", "O269999"}, {"d_id", 9999}});
    stockTable("skobjed").insert(
        {{"sklad_id", 1}, {"obj_id", 2}, {"kod_stav", "?"}, {"skusy", 1}, {"scena", 1}});
    // No listed number begins with O27, so the browser stays on the page of orders with row 1
    // current. A complete number, as in the second call, opens the page of lines at once.
    open("O27");
    EXPECT_THAT(columnTexts(list(), kNumber),
                ElementsAre("O260015", "O260014", "O260013", "O260012", "O260011"));
    EXPECT_EQ(currentRow(list()), 1);
    EXPECT_EQ(headerTexts(list()).size(), 7);
    typeText("o260012");
    EXPECT_EQ(cellText(list(), currentRow(list()), kNumber), "O260012");

    open("O260012");
    EXPECT_EQ(form->Cpageframe2->activePage(), 2);
    EXPECT_THAT(columnTexts(list(), 9), ElementsAre("6683,04", "8709,12", "1699,20", "8190,72"));
    // The total is the sum of the four amounts above: 6683,04 + 8709,12 + 1699,20 + 8190,72 =
    // 25282,08.
    EXPECT_EQ(member<TextBox>(*form, "txtCelkem").value(), 25282.08_d);
    EXPECT_EQ(cellLook(list(), 2, 4).fore, QColor(160, 0, 0));

    // Warehouse 2 shows nine columns where warehouse 1 had seven. The long codes of this order are
    // there to test the column widths: the clipping check below fails if one of them does not fit.
    stockTable("skobjhl").insert({{"sklad_id", 2},
                                  {"kobje", "M260005ABC"},
                                  {"d_id", 8},
                                  {"trade", "T1XY"},
                                  {"camp_code", "PODZIM2026"},
                                  {"kdo", "SKLADNIK"}});
    host().selectWarehouse(2);
    open();
    EXPECT_EQ(headerTexts(list()).size(), 9);
    EXPECT_EQ(rowCount(list()), 3);
    EXPECT_THAT(columnTexts(list(), 8), testing::Contains("JARO26"));
    EXPECT_THAT(clippedTexts(list()), IsEmpty())
        << "codes as the sample has them and as wide as their fields";
    form.reset();
    EXPECT_THAT(temporaryFiles("*.dbc"), IsEmpty());

    host().selectWarehouse(3);
    open();
    EXPECT_FALSE(findMember(*form, "cntFilterhl"));
    EXPECT_FALSE(form->recdelete());
}

TEST_F(OrderBrowser, TheStatusButtonsKeepToOrdersWithSuchALine) {
    open();
    click(*form, "cntFilterhl2");  // delivered
    EXPECT_THAT(columnTexts(list(), kNumber), ElementsAre("O260012", "O260011"));
    // The first button brings all five orders back, so a press replaces the earlier choice and
    // does not narrow it further.
    click(*form, "cntFilterhl");
    EXPECT_EQ(rowCount(list()), 5);
}

// The form reads its list afresh when it becomes active after another window, but a message box
// must not count as one. The first half returns from a box and expects the ticks to stay; the
// second returns from a picker and from a plain widget and expects them gone.
TEST_F(OrderBrowser, TicksOutlastTheDeleteQuestionButNotAnotherWindow) {
    open();
    clickCell(list(), 2, kTick);
    // Row 3 is ticked from the keyboard, with the focus in another column. Space sets the tick and
    // steps down, which leaves row 4 current for the checks that follow.
    clickCell(list(), 3, kNumber);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(currentRow(list()), 4);
    deleteAnswering(Answer::No);
    QMessageBox box(QMessageBox::Question, "Otázka", "Smazat?", QMessageBox::Yes | QMessageBox::No);
    // The timer is armed before exec(), which blocks until the box closes. Its handler waits until
    // the box is the active window; a click before that could close it without the form ever
    // losing activation, and the test would prove nothing.
    QTimer::singleShot(0, &box, [&] {
        waitUntil([&] { return QApplication::activeWindow() == &box; });
        box.button(QMessageBox::No)->click();
    });
    box.exec();
    showWindow(*form);  // active again after the box
    EXPECT_THAT(columnTexts(list(), kTick), ElementsAre("[ ]", "[x]", "[x]", "[ ]", "[ ]"));
    member(*form, "Cpageframe2.Page1.cmdSelectAll").setFocus();
    pressKey(Qt::Key_Return);
    EXPECT_THAT(columnTexts(list(), kTick), Each("[x]"));
    EXPECT_EQ(currentRow(list()), 4);
    EXPECT_TRUE(list().hasFocus()) << "not the button that clears them all again";

    // Its own picker is another window: on coming back the list is read afresh.
    const WhenShown picker("filtr_obj1", [](Form&) { pressKey(Qt::Key_Escape); });
    click(*form, "ccmdSend");
    EXPECT_THAT(columnTexts(list(), kTick), Each("[ ]"));
    EXPECT_EQ(currentRow(list()), 1);
    EXPECT_TRUE(member(*form, "Cpageframe2.Page1.cmdSelectAll").isVisible());

    // Row 3 is O260013. After the visit to the other window the list starts again at row 1, so the
    // header must show O260015 and the lines must be those of that order.
    clickCell(list(), 3, kTick);
    clickPage(*form->Cpageframe2, 2);
    EXPECT_EQ(member<TextBox>(*form, "txtKobje").value(), "O260013");
    const QStringList linesOfThird = columnTexts(list(), 4);
    QWidget other;
    showWindow(other);
    showWindow(*form);
    EXPECT_EQ(member<TextBox>(*form, "txtKobje").value(), "O260015");
    EXPECT_NE(columnTexts(list(), 4), linesOfThird) << "the lines follow the order in the header";
    clickPage(*form->Cpageframe2, 1);
    EXPECT_THAT(columnTexts(list(), kTick), Each("[ ]"));
}

TEST_F(OrderBrowser, DeletesAnOrderWithItsLinesOrNotAtAll) {
    const Record newest{{"kobje", "O260015"}};
    // A line with the same number in warehouse 2. It must survive the deletion in warehouse 1, so
    // the number alone cannot decide which lines go.
    stockTable("skobjed").insert({{"sklad_id", 2}, {"kobje", "O260015"}});
    stockTable("skobjhl").find(newest);
    // With the header row locked the deletion has to fail as a whole: one error, and all five
    // lines still there, four of warehouse 1 and the one added above. Nothing is ticked, so the
    // deletion takes the current order.
    table("skobjhl").lock();
    open();
    deleteAnswering(Answer::Yes);
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(valuesOf("skobjed", "sklad_id", newest).size(), 5);
    EXPECT_THAT(columnTexts(list(), kTick), Each("[ ]"));

    table("skobjhl").unlockAll();
    deleteAnswering(Answer::Yes);
    EXPECT_THAT(valuesOf("skobjed", "sklad_id", newest), ElementsAre("2"));
    EXPECT_THAT(columnTexts(list(), kNumber), ElementsAre("O260014", "O260013", "O260012", "O260011"));
}

// The order and its line have no number and are tied by obj_id alone. The line marked "volný" has
// neither number nor order; matching on the empty number would delete it too.
TEST_F(OrderBrowser, AnOrderWithoutANumberTakesOnlyItsOwnLines) {
    stockTable("skobjhl").insert({{"sklad_id", 1}, {"d_id", 7}});
    stockTable("skobjed").insert({{"sklad_id", 1}, {"obj_id", table("skobjhl").value("obj_id")}});
    table("skobjed").insert({{"sklad_id", 1}, {"spozn", "volný"}});
    open();
    // The numbers run downwards, so the order with the empty one comes last, in row 6 after the
    // five of the sample.
    clickCell(list(), 6, kTick);
    deleteAnswering(Answer::Yes);
    EXPECT_THAT(valuesOf("skobjed", "spozn", {{"kobje", ""}}), ElementsAre("volný"));
    EXPECT_EQ(rows("skobjed").size(), 33u);
}

TEST_F(OrderBrowser, TheRebuildRecountsLinesAndAddsMissingHeaders) {
    // The sample already has two lines of O260016 but no header for it. This third one points to
    // order 777 and carries the user and type that the new header is expected to take over.
    stockTable("skobjed").insert({{"sklad_id", 1},
                                  {"kobje", "O260016"},
                                  {"obj_id", 777},
                                  {"kdy", QDate(2026, 3, 1)},
                                  {"kdo", "PRVNI"},
                                  {"typob", "E"}});
    open("O260013");
    clickCell(list(), 1, kTick);
    clickCell(list(), 3, kTick);
    deleteAnswering(Answer::Yes);
    EXPECT_THAT(columnTexts(list(), kNumber), ElementsAre("2", "4", "5", "6"));
    clickPage(*form->Cpageframe2, 1);
    // Two of the six lines are gone, yet the list still says 6: the count is stored in the header
    // and stays until ccmdCalc works it out again.
    EXPECT_EQ(cellText(list(), 3, kLineCount), "6");

    // The second run must give the same counts and add no second header. O260013 stays current
    // although the new header above it moves it from row 3 to row 4.
    for (int run = 1; run <= 2; ++run) {
        click(*form, "ccmdCalc");
        EXPECT_THAT(columnTexts(list(), kLineCount), ElementsAre("3", "4", "5", "4", "4", "3"));
        EXPECT_EQ(cellText(list(), currentRow(list()), kNumber), "O260013");
    }
    Cursor& header = stockTable("skobjhl");
    ASSERT_TRUE(header.find({{"kobje", "O260016"}}));
    EXPECT_EQ(header.text("kdo") + header.text("typob"), "PRVNIE");
    EXPECT_EQ(header.number("d_id"), context().goSklad->imp_id);
    EXPECT_EQ(rows("skobjed", {{"obj_id", header.value("obj_id")}}).size(), 3u);
}

TEST_F(OrderBrowser, SendsTheTickedOrdersInTheOrderOfTheirNumbers) {
    const auto support = std::make_shared<RecordingSupport>();
    context().variables.goPodpory = support;
    // The filter encloses the number in square brackets, so a "]" inside it would end the text
    // early, and an empty number names no order. Both orders get ticked, and the expected requests
    // hold neither.
    for (const char* unsafe : {"X].OR.[", ""})
        stockTable("skobjhl").insert({{"sklad_id", 1}, {"kobje", unsafe}, {"d_id", 7}});
    open();
    // The rows run downwards: the odd number, O260015 to O260011, then the empty one. Rows 2 and 4
    // are therefore O260015 and O260013, and the requests come in the opposite, rising order.
    for (const int row : {1, 2, 4, 7})
        clickCell(list(), row, kTick);
    const WhenShown picker("filtr_obj1", confirm);
    click(*form, "ccmdSend");
    EXPECT_THAT(support->requests, ElementsAre("OD4 1 skobjed.kobje=[O260013] .AND. skobjed.sklad_id=1",
                                               "OD4 1 skobjed.kobje=[O260015] .AND. skobjed.sklad_id=1"));
}

TEST_F(OrderBrowser, PrintsTheLinesThatMeetThePickedCondition) {
    open();
    // The first value is not a number, so confirming gives one message and leaves the dialog open.
    // The handler can then enter 2129,76 in the same dialog and confirm again.
    const WhenShown picker("filtr_obj1", [&](Form& dialog) {
        choose(member(dialog, "opgScope"), "Všechny");
        choose(member(dialog, "cmbField"), "Cena");
        choose(member(dialog, "cmbOperator"), "Větší nebo rovno");
        enterText(dialog, "txtValue", "hodně");
        confirm(dialog);
        EXPECT_EQ(desktop.takeTexts().size(), 1);
        enterText(dialog, "txtValue", "2129,76");
        confirm(dialog);
    });
    const WhenShown printing("prn_set", [](Form& dialog) {
        QStringList printed;
        dialog.session().cursor("cSkobjed").forEach([&](const Row& line) {
            printed << line.text("kobje") + '/' + line.number("sradok").toString() + " of " +
                           line.number("sradok_hl").toString();
            EXPECT_NE(line.text("smisto"), "");
        });
        // One entry for each line at or above the price. O260013 has none, while O260016 is
        // printed without a header and so shows a line count of 0.
        EXPECT_THAT(printed, ElementsAre("O260011/1 of 3", "O260012/1 of 4", "O260014/1 of 5",
                                         "O260015/3 of 4", "O260016/2 of 0"));
        pressKey(Qt::Key_Escape);
    });
    click(*form, "ccmdPrint");
    EXPECT_EQ(form->session().selected()->alias(), "VCSKOBJHL");
}

TEST_F(OrderBrowser, AFilterOfTheFindBarHidesRowsButNotTheirTicksOrTheirValue) {
    // The tick column has no box in the find bar, so column 2 belongs to box 0. The filter takes
    // effect some time after Return, hence the wait for the single remaining row.
    const auto filterBy = [&](const QString& page, int column, const QString& text) {
        auto& bar = member<find_cnt>(*form, "Cpageframe2." + page + ".Find_cnt1");
        click(*bar.Find_filtr);
        enterText(*bar.boxes().at(column - kNumber), text);
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return rowCount(list()) == 1; }));
    };
    open();
    clickCell(list(), 1, kTick);
    filterBy("Page1", kNumber, "O260012");
    const WhenShown picker("filtr_obj1", [](Form& dialog) {
        // The ticked order O260015 is hidden by the filter for O260012 and is still counted.
        EXPECT_EQ(member<OptionGroup>(dialog, "opgScope").option(2).text(), "Označené (1)");
        pressKey(Qt::Key_Escape);
    });
    click(*form, "ccmdSend");

    clickPage(*form->Cpageframe2, 2);
    filterBy("Page2", kNumber, "2");
    clickPage(*form->Cpageframe2, 1);
    clickPage(*form->Cpageframe2, 2);
    EXPECT_EQ(rowCount(list()), 1);
    // One line of four is visible, but the total still covers the whole order.
    EXPECT_EQ(member<TextBox>(*form, "txtCelkem").value(), 25282.08_d);
    form->grdproperties();
    settle();
    EXPECT_EQ(rowCount(list()), 4);
}

// Runs on its own session over the same engine, so that moving and ticking rows here leaves the
// fixture's cursors alone. The settings are copied over because the new session starts without
// them.
TEST_F(OrderBrowser, APrintTakesTheCurrentOrTheTickedOrEveryOrderOfTheWarehouse) {
    DataSession own(session().engine());
    own.settings() = session().settings();
    Context browser = context().in(own);
    OrderLists lists(browser);
    lists.readOrders();
    const QString current = trim(lists.orders.rows.text("kobje"));
    lists.orders.rows.next();
    const QString ticked = trim(lists.orders.rows.text("kobje"));
    // The tick goes on the second order and the cursor returns to the first, so the current and
    // the ticked order differ and each scope can be told from the other.
    lists.orders.setTick(true);
    lists.orders.rows.first();
    const auto printedOrders = [&](OrderScope scope) {
        QStringList numbers;
        makeOrderPrintCursor(browser, lists, ordersInScope(lists.orders, 1, scope))
            .forEach([&](const Row& line) { numbers << trim(line.text("kobje")); });
        // The print cursor has a row for each order line, so a number repeats until the duplicates
        // are taken out.
        numbers.removeDuplicates();
        return numbers;
    };
    EXPECT_THAT(printedOrders(OrderScope::Current), ElementsAre(current));
    EXPECT_THAT(printedOrders(OrderScope::Ticked), ElementsAre(ticked));
    EXPECT_THAT(printedOrders(OrderScope::All),
                ElementsAre("O260011", "O260012", "O260013", "O260014", "O260015", "O260016"));
}

TEST_F(OrderBrowser, PrintsOnTheMakesOwnReportWhereThereIsOne) {
    const QString own = joinPath(context().goApp->cfn_system, "reportc");
    files().makeFolder(own);
    // A copy of the general report serves as the special one, which keeps it readable. Only its
    // name differs, and the name of the temporary copy then tells which of the two was printed.
    copyTable(files(), findReport(context(), "skobjed1.frx", false), joinPath(own, "skobjed4.frx"));
    open();
    const WhenShown picker("filtr_obj1", confirm);
    const WhenShown printing("prn_set", [](Form&) { pressKey(Qt::Key_Escape); });
    click(*form, "ccmdPrint");
    EXPECT_THAT(temporaryFiles("skobjed*.frx"), ElementsAre("skobjed4.frx"));
}

}  // namespace
}  // namespace dms
