/*
 * Checks sorting, searching, the context menu, editing and column widths of the two sorting grids,
 * cjgrid and cgrid, through clicks and keys. openGrid() builds a form with a grid on a page over
 * `dily`, an optional order mark and an OK button, and stores pointers to them in the fixture.
 * Opening another form destroys the one before, so these pointers are good only until then.
 * BothGrids runs the behaviour the two classes share, and its branches on TypeParam show where
 * they differ; the tests on Grids open the class they need.
 */
#include <QScrollBar>

#include "kvu_libs/classlbs/ccnts/cntordermark.h"
#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/grids/cgrid.h"
#include "kvu_libs/classlbs/ccontrols/grids/cjgrid.h"
#include "kvu_libs/classlbs/ccontrols/grids/rename_box.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "tests/kvu_libs/classlbs/ccontrols/holder.h"

namespace dms {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A grid on a page, over parts(): the columns kod and nazev with their tags, and cena without one.
class Grids : public HolderTest {
protected:
    enum class Mark { With, Without };

    template <class G>
    void openGrid(
        Mark withMark = Mark::With, const MakeMembers& more = [](Form&) {}) {
        // Order and position belong to the cursor, which outlives the form. Resetting them lets a
        // second grid in the same test start from c1 a1 d1 b1 at the first record.
        parts().setOrder({});
        parts().first();
        // `more` runs last inside this function, so it may use grid and mark, but form is assigned
        // only after open() returns and still refers to the form before.
        form = &open([&](Form& holder) {
            holder.resize(700, 400);
            Page& page = put<cpageframe>(holder)->page(1);
            grid = put<G>(page, "grid");
            grid->setRecordSource("dily");
            grid->column(1).controlSource = "dily.kod";
            grid->column(1).lcOrder = "kod";
            grid->column(2).controlSource = "dily.nazev";
            grid->column(2).lcOrder = "NAZEV";
            grid->column(3).controlSource = "dily.cena";
            // With searches off this gives false without asking the grid, and the key goes on to
            // edit the cell. The flag is read at each key, so a test can change it at any time.
            grid->onKeyPress = [this](const QKeyEvent& key) { return searches && grid->searchByKey(key); };
            mark = withMark == Mark::With ? new cntordermark(&page) : nullptr;
            put<ccmdok>(holder)->onClick = [this] { ++confirmed; };
            more(holder);
        });
        form->toGrid = grid;
        form->toFind = form;
    }

    QString codes() const { return columnTexts(*grid, 1).join(' '); }
    // Needs a grid opened with a mark, since mark is null otherwise. An empty text means that
    // neither arrow is visible.
    QString arrow() const {
        return QString(mark->imgAscending->isVisible() ? "up" : "") +
               (mark->imgDescending->isVisible() ? "down" : "");
    }
    /// Right-clicks and gives the names of the menu's entries.
    QStringList menuOf(const std::function<void()>& rightClick) {
        QStringList entries;
        // The handler has to be in place before the click, because it reads the entries while the
        // menu is open and then closes it.
        const WhenShown menu("mnuedgr", [&](QMenu& shown) {
            for (const QAction* entry : shown.actions()) {
                if (!entry->isSeparator())
                    entries << entry->objectName();
            }
            shown.close();
        });
        rightClick();
        return entries;
    }

    ListeningHolder* form = nullptr;
    SortingGrid* grid = nullptr;
    cntordermark* mark = nullptr;
    bool searches = true;
    int confirmed = 0;
};

template <class G>
class BothGrids : public Grids {
protected:
    void SetUp() override { openGrid<G>(); }
};
using GridClasses = testing::Types<cjgrid, cgrid>;
TYPED_TEST_SUITE(BothGrids, GridClasses);

// Clicks go through ascending, descending and record order, then start over. The current record
// stays c1 throughout, although its row moves.
TYPED_TEST(BothGrids, HeaderClicksCycleTheOrderAndKeepTheRecord) {
    const std::pair<QString, QString> cycle[] = {
        {"a1 b1 c1 d1", "up"}, {"d1 c1 b1 a1", "down"}, {"c1 a1 d1 b1", ""}, {"a1 b1 c1 d1", "up"}};
    for (const auto& [codes, arrow] : cycle) {
        clickHeader(*this->grid, 1);
        EXPECT_EQ(this->codes(), codes);
        EXPECT_EQ(this->arrow(), arrow);
        EXPECT_EQ(cellText(*this->grid, currentRow(*this->grid), 1), "c1");
    }

    // Column 3 has no tag, so a click on its header leaves order and mark with column 1.
    clickHeader(*this->grid, 3);
    EXPECT_EQ(this->codes(), "a1 b1 c1 d1");
    EXPECT_EQ(this->mark->oHeader(), &this->grid->column(1));
    EXPECT_EQ(this->arrow(), "up");

    // By nazev the order is aa, ab a, ab x, cep, thus d1 b1 c1 a1. Going to another column starts
    // with ascending whatever that column showed before.
    clickHeader(*this->grid, 2);
    EXPECT_EQ(this->codes(), "d1 b1 c1 a1");
    clickHeader(*this->grid, 1);
    EXPECT_EQ(this->codes(), "a1 b1 c1 d1");
}

// The clock is advanced by hand, which allows the limit to be tested exactly: after 2000 ms a key
// still extends the text, after 2001 ms it starts a new one.
TYPED_TEST(BothGrids, TypingSearchesWithinTwoSeconds) {
    Cursor& parts = this->parts();
    clickCell(*this->grid, 2, 2);
    typeText("a");
    EXPECT_EQ(parts.text("nazev"), "aa");
    EXPECT_EQ(this->arrow(), "up");
    this->clock.wait(2000ms);
    typeText("-");  // adds nothing, but keeps the text alive
    this->clock.wait(2000ms);
    typeText("b");
    EXPECT_EQ(cellText(*this->grid, currentRow(*this->grid), 2), "ab a");

    // The edit grid seeks "ab x" with its space. The list grid ends at cep, which is where a
    // search for "abx" leads.
    typeText(" x");
    EXPECT_EQ(parts.text("nazev"), (std::is_same_v<TypeParam, cjgrid> ? "ab x" : "cep"));

    this->clock.wait(2001ms);
    // The text is now just b. No name begins with it, so the search stops at the next higher one,
    // cep. That is the fourth row in this order, while lnAktRow is still 2, the row clicked at the
    // start.
    typeText("b");
    EXPECT_EQ(parts.text("nazev"), "cep");
    EXPECT_EQ(this->grid->lnAktRow, 2);
    this->clock.wait(2001ms);
    // Nothing sorts at or after z, and the cursor is left at its end.
    typeText("z");
    EXPECT_TRUE(parts.atEnd());
}

/// Counts how often it reads its rows and redraws.
template <class G>
class CountingGrid : public G {
public:
    using G::G;
    void refresh() override {
        ++refreshes;
        G::refresh();
    }
    int refreshes = 0;
};

TYPED_TEST(BothGrids, EachKeyOfTheSearchShowsTheGridOnce) {
    // Replaces the grid opened by SetUp(). The cast below relies on this call, as it makes exactly
    // this type.
    this->template openGrid<CountingGrid<TypeParam>>();
    auto& grid = static_cast<CountingGrid<TypeParam>&>(*this->grid);
    clickCell(grid, 2, 2);
    // The first key sorts too; one that is not sought changes nothing to show.
    for (const auto& [key, refreshes] : {std::pair{"a", 1}, {"b", 1}, {"-", 0}}) {
        grid.refreshes = 0;
        typeText(key);
        EXPECT_EQ(grid.refreshes, refreshes) << key;
    }
    EXPECT_EQ(this->parts().text("nazev"), "ab a");
    EXPECT_EQ(this->arrow(), "up");
}

TYPED_TEST(BothGrids, FixedColumnsStayInFrontAndDraggingDoesNotSort) {
    SortingGrid& grid = *this->grid;
    // Column 2 moves in front of column 1, and the rows keep their record order: a drag is not
    // taken for a click on the header.
    dragHeader(grid, 2, 1);
    EXPECT_EQ(grid.column(2).columnOrder(), 1);
    EXPECT_EQ(this->codes(), "c1 a1 d1 b1");

    grid.lncolfix = 2;
    this->form->realignments = 0;
    // Columns 2 and 1 hold the first two places. Column 5 is dropped on the first of them but
    // lands at place 3, the nearest one behind the columns held in front.
    dragHeader(grid, 5, 2);
    EXPECT_EQ(grid.column(5).columnOrder(), 3);
    EXPECT_EQ(grid.column(2).columnOrder(), 1);
    EXPECT_GT(this->form->realignments, 0);
    // The list grid goes on with the column that was dragged, so typing searches in that one.
    EXPECT_EQ(grid.loAktColumn(), &grid.column(std::is_same_v<TypeParam, cgrid> ? 5 : 2));
}

TYPED_TEST(BothGrids, MenuWorksOnTheClickedCell) {
    {
        // The clicked cell has to be current before the menu appears: row 3 is d1 and its nazev,
        // aa, is the filter value. The enclosing block ends this handler before the next click.
        const WhenShown menu("mnuedgr", [this](QMenu& shown) {
            EXPECT_EQ(this->grid->lcFilterValue, Value("aa"));
            EXPECT_EQ(this->parts().text("kod"), "d1");
            choose(shown, "Odebrat");
        });
        clickCell(*this->grid, 3, 2, Qt::RightButton);
    }
    EXPECT_THAT(this->form->takeCalls(), ElementsAre("delcolumn Column2"));

    this->form->moves = 0;
    clickCell(*this->grid, 2, 2);
    // An ordinary click clears the filter value, and the form hears of the move once.
    EXPECT_EQ(this->grid->lcFilterValue, Value(""));
    EXPECT_EQ(this->form->moves, 1);
}

TEST_F(Grids, TheMenuKeyOpensTheMenuAtTheCurrentCell) {
    openGrid<cgrid>();
    clickCell(*grid, 1, 1);
    // End moves the current cell away from the clicked one, so a menu placed at the last click
    // would fail the check.
    pressKey(Qt::Key_End);
    QAbstractItemView& view = *grid;
    const WhenShown menu("mnuedgr", [&](QMenu& shown) {
        EXPECT_TRUE(
            view.visualRect(view.currentIndex()).contains(view.viewport()->mapFromGlobal(shown.pos())));
        shown.close();
    });
    // The event carries an empty position. The grid has to work out the place from its current
    // cell.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, {}, {});
    QApplication::sendEvent(grid, &key);
}

TEST_F(Grids, MenuOffersOnlyWhatTheFormCanDo) {
    openGrid<cgrid>();
    const auto onHeader = [this] { clickHeader(*grid, 2, Qt::RightButton); };
    EXPECT_THAT(menuOf(onHeader), ElementsAre("grdfind", "grdquickfilter", "grdfilter", "grdcopytoclipboard",
                                              "grdexportdata", "renamecolumn", "delcolumn", "grdproperties"));
    EXPECT_EQ(grid->loAktColumn(), &grid->column(2));

    // Three limits are set together: the form names no grid, the column is masked and its
    // properties are off. Exporting and renaming are what remains.
    form->toGrid = nullptr;
    grid->column(2).masked = true;
    grid->column(2).llProperties = false;
    EXPECT_THAT(menuOf(onHeader), ElementsAre("grdexportdata", "renamecolumn"));

    // Neither the edit grid nor a list grid on a form outside the protocol shows a menu. The last
    // open() renews grid alone, so form and mark must not be used after it.
    openGrid<cjgrid>();
    onHeader();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    open<PlainHolder>([this](Form& holder) { grid = put<cgrid>(holder); });
    onHeader();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Grids, OnlyTheListGridSortsWithoutAMark) {
    openGrid<cjgrid>(Mark::Without);
    clickHeader(*grid, 1);
    EXPECT_EQ(codes(), "c1 a1 d1 b1");
    EXPECT_EQ(grid->column(1).iorder, SortingColumn::kUnsorted);

    openGrid<cgrid>(Mark::Without);
    clickHeader(*grid, 1);
    EXPECT_EQ(codes(), "a1 b1 c1 d1");

    // An unknown tag raises an error, and column 1 stays marked as the sorted one.
    grid->column(2).lcOrder = "neni";
    clickHeader(*grid, 2);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::Property(&Error::number, kTagNotFound)));
    EXPECT_EQ(grid->column(1).iorder, SortingColumn::kAscending);
}

// Two cases with nothing to seek in: a column without a tag, and an edit grid without a mark. The
// second openGrid() goes back to the first record, so d1 at the end comes from the click on row 3
// and not from the key.
TEST_F(Grids, TypingIsLeftToTheGridWhereThereIsNothingToSeekIn) {
    openGrid<cgrid>();
    clickCell(*grid, 3, 3);
    typeText("1");
    openGrid<cjgrid>(Mark::Without);
    clickCell(*grid, 3, 1);
    typeText("a");
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_EQ(parts().text("kod"), "d1");
    EXPECT_EQ(grid->lcFindRet, "");
}

TEST_F(Grids, CellsOfTheLastListColumnSortAsItsHeader) {
    openGrid<cgrid>();
    // Both columns get the same source and tag, so only their position can explain why a click on
    // a cell sorts in column 70 and not in 69.
    for (const int number : {69, 70}) {
        grid->column(number).controlSource = "dily.kod";
        grid->column(number).lcOrder = "kod";
    }
    clickCell(*grid, 2, 69);
    EXPECT_EQ(codes(), "c1 a1 d1 b1");
    clickCell(*grid, 2, 70);
    EXPECT_EQ(codes(), "a1 b1 c1 d1");
    EXPECT_EQ(mark->oHeader(), &grid->column(70));
}

TEST_F(Grids, MarkFollowsItsHeaderOnAPage) {
    openGrid<cgrid>();
    // The mark is a child of the page, while headerRect() is relative to the grid. Adding the
    // grid's position brings both into the same coordinates.
    const auto header = [this] { return grid->column(2).headerRect().translated(grid->pos()); };
    clickHeader(*grid, 2);
    grid->column(1).setWidth(120);
    settle();
    // Beside a left-aligned caption the mark keeps 4 pixels from the right edge: with a header at
    // x 100 and a width of 75 it ends at 171. A right-aligned caption moves it to 2 pixels from
    // the left edge.
    EXPECT_EQ(mark->x() + mark->width(), header().x() + header().width() - 4);
    EXPECT_EQ(mark->y(), header().y() + (header().height() - mark->height()) / 2);

    grid->column(2).header.alignment = Qt::AlignRight | Qt::AlignVCenter;
    form->refresh();
    EXPECT_EQ(mark->x(), header().x() + 2);

    // One page to the right takes column 2 out of view. The mark has to hide with it and come back
    // when the grid is scrolled to the start.
    grid->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    settle();
    EXPECT_FALSE(mark->isVisible());
    EXPECT_FALSE(grid->loAktColumn()->headerRect().isEmpty());
    grid->horizontalScrollBar()->setValue(0);
    settle();
    EXPECT_TRUE(mark->isVisible());

    grid->removeColumn(grid->column(2));
    form->refresh();
    EXPECT_FALSE(mark->isVisible());
}

TEST_F(Grids, EditGridReportsCellsAndJumpsIntoTheEditPanel) {
    // Typing must reach the cell here, so the search is turned off.
    searches = false;
    openGrid<cjgrid>(Mark::With, [this](Form& holder) {
        grid->setAllowCellSelection(true);
        QWidget& panel = *put<ccontainer>(holder, "cntNew");
        put<ctextbox>(panel, "txtKod", "dily.kod");
        // The source is written in capitals on purpose of the check: the field is still found as
        // the partner of the column bound to dily.nazev.
        put<ctextbox>(panel, "txtNazev", "DILY.nazev");
    });
    clickCell(*grid, 2, 2);
    typeText("x");
    EXPECT_THAT(form->takeCalls(), ElementsAre("Column2: cep > x"));
    pressKey(Qt::Key_Return);
    // Return moves the focus to the panel's field with the same source as the cell, and that field
    // already shows the edited value.
    EXPECT_EQ(QApplication::focusWidget(), &member(*form, "txtNazev"));
    EXPECT_EQ(member<ctextbox>(*form, "txtNazev").value(), Value("x"));
}

TEST_F(Grids, ListGridConfirmsThroughOk) {
    openGrid<cgrid>();
    doubleClickCell(*grid, 2, 1);
    pressKey(Qt::Key_Return);
    // The double click and Return each press the OK button once.
    EXPECT_EQ(confirmed, 2);

    member(*form, "Ccmdok").hide();
    doubleClickCell(*grid, 2, 1);
    EXPECT_EQ(confirmed, 2);

    // OK is still hidden. On a read-only grid with cell selection the double click asks the form
    // to edit instead.
    grid->readOnly = true;
    grid->setAllowCellSelection(true);
    doubleClickCell(*grid, 2, 1);
    EXPECT_THAT(form->takeCalls(), ElementsAre("grdEdit"));
}

TEST_F(Grids, DefaultWideColumnsGrowToTheirWidestValue) {
    openGrid<cgrid>();
    const QString longName(60, u'W');
    parts().insert({{"kod", "WWWWWW"}, {"nazev", longName}});
    parts().goTo(2);
    grid->column(3).header.caption = "";
    // Only a listed column whose width here is 75 may grow. Column 1 stays at 40 although WWWWWW
    // is in it, column 3 has nothing wide enough, and column 4 is not listed.
    form->lanColumnWidth = {40, 75, 75, 90};
    static_cast<cgrid*>(grid)->maxwidthcol("kod, nazev,cena");

    EXPECT_EQ(grid->column(1).width(), 40);
    EXPECT_EQ(grid->column(2).width(), grid->fontMetrics().horizontalAdvance(longName) + 10);
    EXPECT_EQ(grid->column(3).width(), 75);
    EXPECT_EQ(grid->column(4).width(), 90);
    // Measuring has to look at all the rows, yet the current record must be the same afterwards.
    EXPECT_EQ(parts().recordNumber(), 2);
}

TEST_F(Grids, WideColumnsMakeRoomForTheirCaptionAndTheSortMark) {
    Cursor& wide = session().createCursor(
        "siroka", Structure::parse("f1 C(30), f2 C(30), f3 C(30), f4 C(30), f5 C(30), f6 C(30), f7 C(30), f8 "
                                   "C(30), f9 C(30), f10 C(30), "
                                   "f11 C(30), f12 C(30)"));
    // The second record holds the widest text of the first eleven fields: f3 gets "aaa" and then
    // "bbbbbb". f12 has just an x, which leaves its width to the caption.
    for (const QString& row : {"a", "bb"}) {
        Record values;
        for (int field = 1; field <= 11; ++field)
            values.set(QString("f%1").arg(field), row.repeated(field));
        wide.insert(values);
    }
    wide.insert({{"f12", "x"}});
    wide.goTo(2);
    openGrid<cgrid>(Mark::With, [this](Form&) {
        grid->setRecordSource("siroka");
        for (SortingColumn* each : grid->columns()) {
            each->controlSource = QString("siroka.f%1").arg(each->columnID);
            each->lcOrder.clear();
            each->header.caption = "";
        }
        grid->column(12).header.caption = QString(20, u'H');
    });
    form->lanColumnWidth = std::vector<int>(12, 75);
    const auto widthOf = [this](const QString& text) { return grid->fontMetrics().horizontalAdvance(text); };
    const auto captionWidth = [this] {
        // The caption is measured in the header's own font, since the grid's font could give
        // another width.
        return QFontMetrics(*grid->column(12).header.font).horizontalAdvance(grid->column(12).header.caption);
    };

    static_cast<cgrid*>(grid)->maxwidthcol("f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,f11,f12");
    for (int field = 1; field <= 11; ++field)
        EXPECT_EQ(grid->column(field).width(), std::max(75, widthOf(QString("bb").repeated(field)) + 10))
            << field;
    EXPECT_EQ(grid->column(12).width(), captionWidth() + 20);
    EXPECT_EQ(wide.recordNumber(), 2);

    // A column that can be sorted needs 20 pixels more for the mark, so the margin beside the
    // caption rises from 20 to 40. The trailing comma in the list is accepted.
    grid->column(12).lcOrder = "f12";
    static_cast<cgrid*>(grid)->maxwidthcol("f1,f2,f3,f4,f5,f6,f7,f8,f9,f10,f11,f12,");
    EXPECT_EQ(grid->column(12).width(), captionWidth() + 40);
}

TEST_F(Grids, ListHeadersTakeTheCaptionTextUpToColumnFifty) {
    // The two prefixes make it visible in the caption which of the two methods supplied the text.
    struct Texts : LanguageService {
        QString PP(const QString& key) const override { return "caption " + key; }
        QString PS(const QString& key) const override { return "sentence " + key; }
    } texts;
    const Context& host = context();
    // Everything but the language comes from the workshop's context. `texts` and `own` are
    // declared before the form, so they outlive it, and createForm() is called directly because
    // open() would pass the workshop's context.
    Context own{host.session, host.clock, host.desktop, host.siblings, host.variables, texts,
                host.goQV,    host.goApp, host.goEr,    host.goSklad,  host.printers};
    const auto holder = createForm<PlainHolder>(own, [](Form& made) { put<cgrid>(made, "grid"); });
    const auto& list = member<cgrid>(*holder, "grid");
    EXPECT_EQ(list.column(50).header.caption, " caption KVU38 ");
    EXPECT_EQ(list.column(51).header.caption, " sentence KVU38 ");
}

TEST_F(Grids, RenameBoxAppliesOnlyAChangedText) {
    openGrid<cgrid>(Mark::With, [this](Form& holder) { put<ctxtrencolumn>(holder, *grid)->setValue("Kód"); });
    auto& box = member<ctxtrencolumn>(*form, "txtRenColumn");
    // Entering and leaving with the text unchanged neither applies it nor hides the box.
    click(box);
    clickCell(*grid, 1, 1);
    EXPECT_TRUE(box.isVisible());
    enterText(box, "omyl");
    pressKey(Qt::Key_Escape);
    EXPECT_THAT(form->takeCalls(), IsEmpty());

    box.show();
    enterText(box, "Díl");
    pressKey(Qt::Key_Return);
    EXPECT_THAT(form->takeCalls(), ElementsAre("renamecolumn1"));
    EXPECT_FALSE(box.isVisible());
    // Return is used up by the box and does not press the form's OK button as well.
    EXPECT_EQ(confirmed, 0);
}

}  // namespace
}  // namespace dms
