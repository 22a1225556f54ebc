/*
 * Drives a grid form's find bar with key presses and clicks on a table of four parts, known here
 * by the first letters of their numbers, A to D. The bar either seeks a record by an index key or,
 * once Find_filtr is clicked, narrows the rows by conditions taken from the boxes. FindBarTest
 * adds the index tags first and then builds a FindForm, whose Init sets the bar and its keys
 * before the base Init runs. Outcomes are read from the cursor, the grid and the colour of the
 * box. With kQuery set, conditions go to the form as query host instead.
 */
#include <QBoxLayout>
#include <QMenu>

#include "kvu_libs/classlbs/cfind/find_cnt.h"
#include "tests/kvu_libs/classlbs/cforms/parts_form.h"
#include "tests/support/windows/when_shown.h"

namespace dms {
namespace {

using enum Comparison;

// The boxes, by their column.
enum Box { kNumber = 1, kName, kPrice, kDay, kTwice };

// Form under test and query host in one: the bar sits in its layout, and conditions handed to it
// are kept in query for comparison.
class FindForm : public PartsForm, public FindQueryHost {
public:
    using PartsForm::PartsForm;

    void set_filter_sql(const std::vector<Condition>& conditions, const QString&) override {
        // Throwing before the assignment leaves the conditions of the last successful call in
        // query.
        if (queryFails)
            throw Error(kTypeMismatch, "Dotaz selhal.");
        query = conditions;
    }

    // Null until createMembers() has run; from then on the bar belongs to the form's widget tree.
    find_cnt* bar = nullptr;
    std::vector<Condition> query;
    bool queryFails = false;

protected:
    void createMembers() override {
        // The base call comes first because the grid and the layout used below are its work.
        PartsForm::createMembers();
        toGrid->column(kDay).controlSource = "dily.dne";
        // An expression instead of a field, so that a filter on a computed column is covered too.
        toGrid->column(kTwice).controlSource = "dily.cena*2";
        for (SortingColumn* column : toGrid->columns()) {
            column->setVisible(true);
            column->setWidth(100);
        }
        body->insertWidget(1, bar = new find_cnt(this));
        resize(700, 400);
    }

    bool Init() override {
        toFind = bar;
        // Three of the five columns get a key with its index order. The name and the doubled price
        // have none, which is why the name box is hidden while seeking.
        toFindKey = {"DILY",
                     {{.lcControlSource = "DILY.SJKPOV", .lcOrder = "sjkpov", .llBarcode = true},
                      {"DILY.CENA", "cena"},
                      {"DILY.DNE", "dne"}}};
        // Puts the cursor into the bar, so a test can type right after opening the form.
        bar->find_seek(true)->setFocus();
        return PartsForm::Init();
    }
};

class FindBarTest : public PartsTable {
protected:
    // The table is closed and reopened exclusively because index tags are added to it. DTOS turns
    // a date into year, month and day digits, so 5.1.2026 becomes "20260105" and sorts before
    // "20260201". The form is opened last, when the tags its keys name exist.
    FindBarTest() {
        session().close("dily");
        Cursor& table = session().open(path, {.exclusive = true});
        table.addTag({"cena", "cena"});
        table.addTag({"dne", "DTOS(dne)"});
        session().select("dily");
        open();
    }

    // Also called in the middle of a test to get a fresh form. The old one is destroyed before its
    // successor is created, so the two never exist side by side.
    void open() {
        form.reset();
        form = createForm<FindForm>(context());
        showWindow(*form);
    }
    // Box numbers start at 1 like the grid's columns, while boxes() starts at 0.
    find_txt& box(Box which) { return *form->bar->boxes()[which - 1]; }
    QColor colour(Box which) { return box(which).palette().base().color(); }
    QString current() { return parts().text("sjkpov"); }
    // Tab makes the box lose the focus, the moment at which number and date boxes are evaluated.
    void enterAndLeave(Box which, const QString& text) {
        enterText(box(which), text);
        pressKey(Qt::Key_Tab);
    }
    // The handler has to be in place before the click that opens the menu. The prompt is looked up
    // by the compared type of the box, since the same operator is worded differently for texts and
    // for other values.
    void pick(Box which, Comparison comparison) {
        const WhenShown menu("operators", [&](QMenu& popup) {
            choose(popup, promptOf(comparison, context(), comparedTypeOf(box(which).lcTyp)));
        });
        click(*box(which).button);
    }

    FormPtr<FindForm> form;
};

// The leading blank goes, the trailing one stays and letters become capitals. With a prefix of 3
// and a length of 10, "abc12" keeps ABC and its 12 is filled to seven digits. "ab" is shorter than
// the prefix and gets no zeros.
TEST(FindRules, MakeTheKeyThatIsSought) {
    const FindKey zeros{.llInsZero = true, .lnLenPredc = 3, .lnLen = 10};
    EXPECT_EQ(seekKeyOf(" ab ", {}), "AB ");
    EXPECT_EQ(seekKeyOf("abc12", zeros), "ABC0000012");
    EXPECT_EQ(seekKeyOf("ab", zeros), "AB");
}

TEST_F(FindBarTest, SeeksATextWithEveryKeyAndStaysOnAMiss) {
    EXPECT_FALSE(box(kName).isVisible()) << "no search key";
    typeText("c");
    EXPECT_EQ(current(), "CZ7");
    EXPECT_EQ(currentRow(*form->toGrid), 3) << "sorted by the key";
    EXPECT_EQ(colour(kNumber), find_cnt::bc_find);

    // The box now holds "c ", which no number starts with: the cursor stays on CZ7, and the colour
    // and the disabled Ccmdok tell of the miss.
    typeText(" ");
    EXPECT_EQ(current(), "CZ7");
    EXPECT_EQ(colour(kNumber), find_cnt::bc_nofind);
    EXPECT_FALSE(form->Ccmdok->isEnabled());
    EXPECT_FALSE(form->toSave->isEnabled()) << "a find box is no field of the record";

    // Arrow and page keys move the cursor from within the box. The second Down and the Up show
    // that it stops at either end instead of running past it.
    for (const auto& [key, expected] : {std::pair{Qt::Key_Down, "D1"},
                                        {Qt::Key_Down, "D1"},
                                        {Qt::Key_PageUp, "A100"},
                                        {Qt::Key_Up, "A100"},
                                        {Qt::Key_PageDown, "D1"}}) {
        pressKey(key);
        EXPECT_EQ(current(), expected);
    }
    EXPECT_TRUE(form->Ccmdok->isEnabled());

    // The cursor stood on D1 when F11 was pressed, yet F12 in the new form leads to CZ7, so the
    // row left last is not what comes back.
    pressKey(Qt::Key_F11);
    open();
    pressKey(Qt::Key_F12);
    EXPECT_EQ(current(), "CZ7");
}

TEST_F(FindBarTest, SeeksNumbersAndDatesWhenTheBoxIsLeft) {
    typeText("d");
    enterAndLeave(kPrice, "12,5");
    EXPECT_EQ(current(), "CZ7");
    // A search in another box empties the one used before.
    EXPECT_EQ(box(kNumber).text(), "");
    enterAndLeave(kDay, "1.2.2026");
    EXPECT_EQ(current(), "A100");
    enterAndLeave(kPrice, "7");
    // Unlike a missed text, which keeps the record, a missed number leaves the cursor at its end.
    EXPECT_TRUE(parts().atEnd());
    EXPECT_EQ(colour(kPrice), find_cnt::bc_nofind);
}

// Scanned digits arrive as the characters on the digit keys of a Czech keyboard, + for 1 and é for
// 0, so ".a+éé" becomes A100. The first code is found as an ean in BARCODE and replaced by the
// part number of that row.
TEST_F(FindBarTest, ConvertsAScannedCode) {
    session()
        .createCursor("BARCODE", Structure::parse("ean C(20), sjkpov C(20)"), {{"ean", "ean"}})
        .insert({{"ean", "8590"}, {"sjkpov", "CZ7"}});
    enterAndLeave(kNumber, "]ářÍé");
    EXPECT_EQ(box(kNumber).text(), "CZ7");
    enterAndLeave(kNumber, ".a+éé");
    EXPECT_EQ(box(kNumber).text(), "A100");
    context().goSklad->ext_ck = 1;
    EXPECT_EQ(partNumberOfScan(context(), ".8590"), "CZ7");
    // No BARCODE row has this ean, and the result is an empty text instead of the raw code.
    EXPECT_EQ(partNumberOfScan(context(), ")999"), "");
}

TEST_F(FindBarTest, FiltersByEachKindOfBox) {
    click(*form->bar->Find_filtr);
    EXPECT_FALSE(form->tools->ccmdFilter->isEnabled());
    // Equal on a text matches its beginning, "?" separates alternatives and ";" the two bounds of
    // Between, both included: "1,5;3" finds B at 1.5 and A at 3. The upper bound "c" also takes in
    // CZ7. The entry with quotes and .T. must find nothing; evaluated as an expression it would
    // let every row through.
    const std::tuple<Box, Comparison, const char*, const char*> cases[] = {
        {kName, Equal, "ČEP", "A"},
        {kName, Contains, "filtr?kapal", "BC"},
        {kName, Equal, "x\" OR .T. OR \"", ""},
        {kNumber, Between, "b;c", "BC"},
        {kPrice, Between, "1,5;3", "BA"},
        {kPrice, Empty, "", "D"},
        {kDay, Greater, "5.1.2026", "A"},
        {kDay, Between, "1.1.2026;31.1.2026", "B"},
        {kTwice, AtLeast, "6", "AC"},
    };
    for (const auto& [which, comparison, typed, expected] : cases) {
        SCOPED_TRACE(typed);
        pick(which, comparison);
        typeText(typed);
        // The name box filters while the focus is still in it, hence the wait below; the others
        // are left by Tab.
        if (which != kName)
            pressKey(Qt::Key_Tab);
        ASSERT_TRUE(waitUntil([&] { return !form->bar->lcFilter.empty(); }));
        // Letters come in row order, so both sides are sorted before they are compared.
        QString letters = shown(), wanted = expected;
        std::ranges::sort(letters);
        std::ranges::sort(wanted);
        EXPECT_EQ(letters, wanted);
        EXPECT_EQ(rowCount(*form->toGrid), wanted.size());

        // The first click brings the rows back; after the second the operator is Equal again and
        // nothing is left to clear.
        click(*form->bar->Find_cmdclear);
        EXPECT_EQ(shown().size(), 4);
        click(*form->bar->Find_cmdclear);
        EXPECT_EQ(box(which).comparison(), Equal);
        EXPECT_FALSE(form->bar->Find_cmdclear->isEnabled());
    }
}

TEST_F(FindBarTest, ABoxOffersTheOperatorsOfItsType) {
    click(*form->bar->Find_filtr);
    const auto offered = [&](Box which) {
        QStringList entries;
        const WhenShown menu("operators", [&](QMenu& popup) {
            for (const QAction* entry : popup.actions())
                entries << entry->text();
            // Closed without a choice, so the box keeps its operator.
            popup.close();
        });
        click(*box(which).button);
        return entries;
    };
    EXPECT_EQ(offered(kName).first(), "Rovná se (text: začíná na) =");
    for (const Box which : {kPrice, kDay}) {
        const QStringList entries = offered(which);
        EXPECT_EQ(entries.first(), "Rovná se =");
        EXPECT_EQ(entries.filter("text").size(), 0) << entries.join(", ").toStdString();
    }
}

// Conditions of different boxes are joined by AND: D has the empty price and A the date, so
// together they find nothing.
TEST_F(FindBarTest, ConditionsOutliveChangesInOtherBoxesAndComeBackWhenRetyped) {
    click(*form->bar->Find_filtr);
    pick(kPrice, Empty);
    EXPECT_EQ(shown(), "D");
    enterAndLeave(kDay, "1.2.2026");
    EXPECT_EQ(shown(), "") << "the empty price still counts";
    click(*form->bar->Find_cmdclear);
    click(*form->bar->Find_cmdclear);

    enterAndLeave(kPrice, "3");
    EXPECT_EQ(shown(), "A");
    box(kPrice).setFocus();
    // Emptying the box drops its condition, and the same "3" typed again has to build it anew.
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(shown().size(), 4);
    enterAndLeave(kPrice, "3");
    EXPECT_EQ(shown(), "A");

    click(*form->bar->Find_cmdclear);
    enterAndLeave(kDay, "5.1.2026");
    // Choosing an operator reuses the date already entered: on or after 5.1.2026 are B and A. The
    // box itself is empty afterwards although its condition holds.
    pick(kDay, AtLeast);
    QString letters = shown();
    std::ranges::sort(letters);
    EXPECT_EQ(letters, "AB") << "the date that stood in the box";
    EXPECT_TRUE(box(kDay).value().isEmpty());
}

TEST_F(FindBarTest, InsertsZerosAndStopsOnTheNextKey) {
    // A prefix of 1 and a length of 4 turn "c7" into C007. With "1" added the key is C071, which
    // is missing, and the cursor goes to the next higher one, CZ7.
    form->toFindKey.laInsZero = {{"DILY.SJK", 1, 4}};
    form->bar->inszero();
    parts().insert({{"sjkpov", "C007"}});
    typeText("c7");
    EXPECT_EQ(current(), "C007");
    typeText("1");
    EXPECT_EQ(current(), "CZ7");
    EXPECT_EQ(colour(kNumber), find_cnt::bc_nofind);
}

TEST_F(FindBarTest, OperatorsAndClearingAreReachedByTheKeyboard) {
    click(*form->bar->Find_filtr);
    enterAndLeave(kTwice, "25");
    EXPECT_EQ(shown(), "C");
    // Tab runs from the last box through the operator buttons in box order and then to the stop
    // where Space clears the filter.
    for (const find_txt* each : form->bar->boxes()) {
        EXPECT_TRUE(each->button->hasFocus());
        pressKey(Qt::Key_Tab);
    }
    pressKey(Qt::Key_Space);
    EXPECT_EQ(shown().size(), 4);
}

TEST_F(FindBarTest, TheFilterButtonFollowsTheModeAlsoAfterASave) {
    for (const bool filtering : {true, false}) {
        click(*form->bar->Find_filtr);
        // The name differs in each round, so there is a change to save both times.
        enterText(*form->name, filtering ? "První" : "Druhý");
        click(*form->toSave);
        EXPECT_EQ(form->tools->ccmdFilter->isEnabled(), !filtering);
    }
}

// "3x" keeps the focus in the box with a notice. "1,,5" gets as far as the filter, fails there
// with a message and takes the earlier condition with it, so four rows show again.
TEST_F(FindBarTest, RefusesWhatIsNoValue) {
    click(*form->bar->Find_filtr);
    enterAndLeave(kPrice, "3x");
    EXPECT_TRUE(box(kPrice).hasFocus());
    EXPECT_EQ(desktop.notices, QStringList{context().text("KVU10217")});

    enterAndLeave(kPrice, "3");
    EXPECT_EQ(shown(), "A");
    enterAndLeave(kPrice, "1,,5");
    EXPECT_EQ(desktop.takeTexts(), QStringList{context().text("KVU10218")});
    EXPECT_EQ(shown().size(), 4);
}

TEST_F(FindBarTest, FiltersInOnePassAndKeepsTheFormsRestriction) {
    click(*form->bar->Find_filtr);
    int looksAtA = 0;
    form->restrictRows([&](const Row& row) {
        looksAtA += row.text("sjkpov") == "A100";
        return row.text("sjkpov") != "D1";
    });
    box(kPrice).setValue("99");
    // Reset after restrictRows() and setValue(), so that just the pass made by create_filter() is
    // counted.
    looksAtA = 0;
    form->bar->create_filter(&box(kPrice));
    EXPECT_EQ(looksAtA, 1);
    EXPECT_EQ(colour(kPrice), find_cnt::bc_nofind);

    form->bar->clear();
    EXPECT_EQ(shown().size(), 3);
    // The predicate refers to the local looksAtA, while the form outlives this function, so it is
    // removed here.
    form->restrictRows({});
}

TEST_F(FindBarTest, FollowsTheColumnsAndLeavesMaskedOnesAlone) {
    form->toGrid->column(kPrice).masked = true;
    click(*form->bar->Find_filtr);
    EXPECT_FALSE(box(kPrice).isVisible());
    dragHeader(*form->toGrid, kName, kNumber);
    EXPECT_LT(box(kName).x(), box(kNumber).x());
    // Both corners are mapped to the form, as box and header have different parents. The box
    // starts one pixel to the right of the header's edge.
    EXPECT_EQ(box(kNumber).mapTo(form.get(), QPoint()).x(),
              form->toGrid->mapTo(form.get(), form->toGrid->column(kNumber).headerRect().topLeft()).x() + 1);
}

TEST_F(FindBarTest, HandsTypedConditionsToAQuery) {
    form->bar->tnSql = find_cnt::kQuery;
    typeText("a'1");
    EXPECT_EQ(current(), "B 1234") << "nothing is sought";
    pressKey(Qt::Key_Return);
    // The quote arrives unchanged as part of the value; it is not worked into any query text.
    EXPECT_EQ(form->query, (std::vector<Condition>{{"SJKPOV", Equal, "a'1", {}, true}}));

    form->queryFails = true;
    pick(kPrice, NotEmpty);
    EXPECT_EQ(desktop.takeTexts(), QStringList{context().text("KVU10218")});
}

TEST_F(FindBarTest, ComesBackFromTheLayoutFileButRunsNothingFromIt) {
    click(*form->bar->Find_filtr);
    form->bar->lcDefaultFilter = Condition{"dily.cena", Greater, 2};
    pick(kDay, Between);
    enterAndLeave(kDay, "1.1.2026;1.3.2026");
    // Saves from the old form and loads into a new one. The old form must live until findsave() is
    // done, which leaves the layout file as the selected cursor for write. That cursor is closed
    // before loading, and the table's filter is removed so that rows missing later are the work of
    // the loaded layout.
    const auto store = [&](const std::function<void(Cursor&)>& write) {
        const auto old = std::move(form);
        form = createForm<FindForm>(context());
        old->set_akx();
        old->findsave({old->bar});
        write(*session().selected());
        session().close(session().selected()->alias());
        parts().setFilter({});
        return form->findload();
    };
    EXPECT_EQ(store([](Cursor&) {}), LayoutFile::Outcome::Loaded);
    EXPECT_TRUE(form->bar->isFiltering());
    // The default filter, price above 2, leaves A and C; the dates leave A and B; both together
    // leave A.
    EXPECT_EQ(shown(), "A");

    const auto hostile = [](Cursor& file) {
        file.first();
        // An expression in place of a stored value: the load has to reject the file and leave the
        // default filter unset.
        file.set("hodnota", "LEN(dily.nazev) > 0");
    };
    EXPECT_EQ(store(hostile), LayoutFile::Outcome::Rejected);
    EXPECT_FALSE(form->bar->lcDefaultFilter);
    desktop.takeTexts();
}

}  // namespace
}  // namespace dms
