/*
 * Checks how a form's layout is written to a table of path and value rows and replayed from it.
 * Releasing a form writes the user's file, grdload replays it, and a separate LayoutFile writes
 * chosen rows or reads back what was stored. Because open() first releases the standing form, a
 * test must put its own rows in place after that release, or they are overwritten. The outcomes
 * tell a replayed layout (Loaded) from one with a refused row (Rejected) and one that cannot be
 * read now (Unavailable).
 */
#include "platform/tables/guards.h"
#include "tests/kvu_libs/classlbs/cforms/parts_form.h"

namespace dms {
namespace {

using enum LayoutFile::Outcome;
using testing::SizeIs;

class Layouts : public WithPartsForm {
protected:
    LayoutFile file() { return LayoutFile(context(), "frmdily"); }
    // Puts a default layout into form_def. The standing file is removed first, so that save makes
    // a new one without the kind field.
    void ship(const std::vector<LayoutRow>& rows) {
        files().remove("form_def\\frmdily.akx");
        LayoutFile(context(), "frmdily", LayoutFile::Fields::WithoutKind, "form_def").save(rows);
    }
    static LayoutRow width(int column, const QString& value) {
        return {QString("ThisForm.togrid.columns(%1).Width").arg(column), value};
    }
};

TEST_F(Layouts, ComeBackAfterARestartAndAreReadByAnotherReader) {
    open().move(120, 80);
    form->toGrid->column(2).setWidth(222);
    form->toGrid->column(1).setColumnOrder(3);
    form->toGrid->column(3).setColumnOrder(1);
    form->toGrid->column(1).header.font = QFont("Liberation Serif", 14, QFont::Bold);
    form->addfilter(FilterEntry::of("cena", Comparison::Greater, "2", " a "));
    form->addfilter(FilterEntry::of("nazev", Comparison::Contains, "čep?l'\"x"));
    const FilterList saved = form->lacFilter;
    // Takes the filter off the cursor itself, so that what shows later can come only from the
    // restored list.
    parts().setFilter({});

    // open() releases the changed form, which writes the layout, before the new form reads it.
    EXPECT_EQ(open().grdload(), Loaded);
    EXPECT_EQ(form->pos(), QPoint(120, 80));
    EXPECT_EQ(headerTexts(*form->toGrid), (QStringList{"Cena", "Název", "Číslo"}));
    EXPECT_EQ(form->toGrid->column(2).width(), 222);
    EXPECT_EQ(form->toGrid->column(1).header.font, QFont("Liberation Serif", 14, QFont::Bold));
    EXPECT_EQ(session().selected(), &parts());
    EXPECT_EQ(shown(), "BACD");
    // Loading restores the conditions without applying them, hence all four rows above. An empty
    // entry adds nothing but puts the restored list in force.
    form->addfilter({});
    EXPECT_EQ(form->lcFilter, saved.text());
    EXPECT_EQ(shown(), "A");

    // The file ends with the condition parts: twenty slots of four, 80 rows. Slot 2 therefore
    // starts at -76, its operator is at -75 and its value at -74.
    EXPECT_EQ(runPython(R"(
import dbfread, sys
rows = list(dbfread.DBF(sys.argv[1]))
print(len(rows), *rows[0].values(), rows[-74]['VLASTNOST'], rows[-74]['HODNOTA'], rows[-75]['HODNOTA'], end='')
)",
                        {userFile("frmdily.akx")}),
              "151 ThisForm.Left 120  0 ThisForm.lacFilterVal(2,3) čep?l'\"x $");
}

TEST_F(Layouts, ABadRowStopsTheReplayAndRemovesOnlyTheUsersLayout) {
    // Each row breaks another rule: a path that is no layout property, a column beyond the five, a
    // width that is no plain positive number, a logical value given as an expression, or a binding
    // or order that cannot be used.
    const LayoutRow badRows[] = {
        {"ThisForm.Release", "1"},
        {"togrid.FontSize", "9"},
        width(6, "80"),
        width(2, "40+40"),
        width(2, "-5"),
        {"ThisForm.togrid.columns(2).Visible", "1=1"},
        {"ThisForm.togrid.columns(2).ControlSource", "1/0"},
        {"ThisForm.togrid.columns(2).ControlSource", "aozak.czak"},
        {"ThisForm.togrid.columns(2).lcOrder", "neni"},
    };
    // These share the layout's base name but are no part of it, so they must survive when the
    // layout is removed.
    for (const char* neighbour : {"frmdily.xml", "frmdily.cdx"})
        files().writeAll(userFile(neighbour), "other");
    for (const LayoutRow& bad : badRows) {
        SCOPED_TRACE((bad.path + ' ' + bad.value).toStdString());
        open();
        // Saved after open(), because releasing the form of the round before writes the same file.
        // The bad row stands in the middle to show that the row before it counts and the one after
        // it does not.
        file().save({width(1, "111"), bad, width(3, "333")});
        EXPECT_EQ(form->grdload(), Rejected);
        EXPECT_EQ(form->toGrid->column(1).width(), 111);
        EXPECT_NE(form->toGrid->column(3).width(), 333);
        EXPECT_EQ(form->toGrid->column(2).controlSource, "dily.nazev");
        EXPECT_THAT(desktop.takeTexts(), SizeIs(1));
        EXPECT_TRUE(form->toErr.llError);
        EXPECT_EQ(form->toErr.lnStav, cbaseform::ErrorRecord::kReport);
        EXPECT_EQ(files().files(context().userFolder(), "frmdily.*"),
                  (QStringList{"frmdily.cdx", "frmdily.xml"}));
    }
}

TEST_F(Layouts, AValueThatLeavesTheGridUnusableIsRefusedAndNotWrittenBack) {
    const std::vector<LayoutRow> cases[] = {
        {width(2, "0")},
        {width(1, "0"), width(2, "0"), width(3, "0")},
        {width(2, "7")},
        {{"ThisForm.togrid.FontSize", "127"}},
        {{"ThisForm.togrid.FontSize", "2"}},
        {{"ThisForm.togrid.columns(2).Header1.FontSize", "100"}},
    };
    open();
    const int designedWidth = form->toGrid->column(2).width();
    const int designedPoints = QFontInfo(form->toGrid->font()).pointSize();
    // The form goes before the first bad file is saved; released later, it would write its own
    // layout over that file.
    form.reset();
    for (const std::vector<LayoutRow>& bad : cases) {
        SCOPED_TRACE((bad.front().path + ' ' + bad.front().value).toStdString());
        file().save(bad);
        EXPECT_EQ(open().grdload(), Rejected);
        EXPECT_THAT(desktop.takeTexts(), SizeIs(1));
        EXPECT_EQ(form->toGrid->column(2).width(), designedWidth);
        // Releasing writes the layout anew. The refused values must be gone from it, or the next
        // start would meet them again.
        form.reset();
        for (const LayoutRow& row : bad) {
            const auto saved = file().read();
            ASSERT_TRUE(saved);
            const auto found = std::ranges::find(*saved, row.path, &LayoutRow::path);
            ASSERT_NE(found, saved->end());
            EXPECT_NE(found->value, row.value);
        }
    }
    EXPECT_EQ(QFontInfo(open().toGrid->font()).pointSize(), designedPoints);

    // What the user cannot see cannot be too narrow.
    file().save({width(4, "0"), {"ThisForm.togrid.columns(4).Visible", ".F."}});
    EXPECT_EQ(open().grdload(), Loaded);
}

TEST_F(Layouts, AStoredFilterTextIsNeverEvaluated) {
    // The text comes without its parts, and slot 21 lies beyond the twenty. Neither takes effect,
    // yet the width row after them is still replayed, unlike after a bad column row.
    file().save({{"ThisForm.lacFilter(1)", "cena > 2"}, {"ThisForm.lacFilter(21)", "x"}, width(1, "111")});
    EXPECT_EQ(open().grdload(), Rejected);
    EXPECT_EQ(form->toGrid->column(1).width(), 111);
    form->addfilter({});
    EXPECT_EQ(shown(), "BACD");
}

TEST_F(Layouts, AStoredConditionThatTheGridCannotTakeIsRefusedAndNotWrittenBack) {
    // Builds the rows of one stored condition: its text, then field, operator, value and link as
    // parts 1 to 4. Fewer parts give fewer rows.
    const auto condition = [](int slot, const QString& text, const QStringList& parts) {
        std::vector<LayoutRow> rows{{QString("ThisForm.lacFilter(%1)").arg(slot), text}};
        for (int part = 0; part < parts.size(); ++part)
            rows.push_back({QString("ThisForm.lacFilterVal(%1,%2)").arg(slot).arg(part + 1), parts[part]});
        return rows;
    };
    const struct {
        QStringList parts;
        bool masked;
    } cases[] = {
        {{"dily.nope", "=", "1"}, false},   {{"CENA", "=", "abc"}, false}, {{"CENA", "!", "2"}, false},
        {{"dne", ">", "31.2.2026"}, false}, {{"CENA", ">", "2"}, true},  // which rows pass would give the
                                                                         // prices away
    };
    for (const auto& [bad, masked] : cases) {
        SCOPED_TRACE(bad.join(' ').toStdString());
        // The stored text is never what is applied, so neither is it what the user sees.
        std::vector<LayoutRow> rows = condition(1, "cena > 0", {"nazev", "$", "čep", " a "});
        std::ranges::copy(condition(2, "x", bad), std::back_inserter(rows));
        file().save(rows);
        // The mask must be set before loading, since it decides whether a condition on the price
        // may be taken.
        open().toGrid->column(3).masked = masked;
        EXPECT_EQ(form->grdload(), Rejected);
        EXPECT_THAT(desktop.takeTexts(), SizeIs(1));
        // The text is put together from the parts and not from the stored "cena > 0". The link " a
        // " does not show, as no condition follows it.
        EXPECT_EQ(form->lacFilter.text(), "nazev $ čep");
        EXPECT_FALSE(form->loFiltrCmb->llStav);

        form->addfilter({});
        EXPECT_EQ(shown(), "A");
        EXPECT_TRUE(form->loFiltrCmb->llStav);
        form.reset();
        const auto saved = file().read();
        ASSERT_TRUE(saved);
        const auto second = std::ranges::find(*saved, "ThisForm.lacFilterVal(2,1)", &LayoutRow::path);
        ASSERT_NE(second, saved->end());
        // The refused condition's slot is written back empty, so the next start does not meet it
        // again.
        EXPECT_EQ(second->value, "");
    }
}

TEST_F(Layouts, ADamagedFileIsReplacedByAnEmptyOne) {
    // The damages are a file that is no table, a missing memo file, a memo file cut to 512 bytes,
    // and a sound table with other fields.
    const std::function<void()> damages[] = {
        [&] { files().writeAll(userFile("frmdily.akx"), "no table"); },
        [&] { files().remove(userFile("frmdily.fpt")); },
        [&] {
            files().writeAll(userFile("frmdily.fpt"), files().readAll(userFile("frmdily.fpt")).left(512));
        },
        [&] { files().copy(path, userFile("frmdily.akx")); },
    };
    for (const auto& damage : damages) {
        // Saving first gives each round a good file to damage. The load then counts as Loaded and
        // puts an empty layout in its place without a message.
        open().grdsave();
        damage();
        EXPECT_EQ(form->grdload(), Loaded);
        EXPECT_THAT(file().read(), testing::Optional(testing::IsEmpty()));
        EXPECT_THAT(desktop.takeTexts(), testing::IsEmpty());
    }
}

TEST_F(Layouts, TheShippedDefaultServesWithoutAUsersFileOrByNameAndIsNeverChanged) {
    ship({width(1, "111")});
    const QByteArray shipped = files().readAll("form_def\\frmdily.akx");
    open().grdload();
    EXPECT_EQ(form->toGrid->column(1).width(), 111);
    // The change reaches the user's file when the next open() releases this form. From then on the
    // user's 222 comes before the default's 111, unless the default is asked for by name.
    form->toGrid->column(1).setWidth(222);
    open().grdload();
    EXPECT_EQ(form->toGrid->column(1).width(), 222);
    form->grdload(nullptr, "frmdily");
    EXPECT_EQ(form->toGrid->column(1).width(), 111);
    EXPECT_EQ(files().readAll("form_def\\frmdily.akx"), shipped);

    // The grid has five columns, so column 9 is refused. A refused default is kept, and so is the
    // user's file, which had no part in this load.
    ship({width(9, "1")});
    EXPECT_EQ(form->grdload(nullptr, "frmdily"), Rejected);
    EXPECT_TRUE(files().isFile(userFile("frmdily.akx")));
    EXPECT_TRUE(files().isFile("form_def\\frmdily.akx"));
    // An unreadable default is left as it is and reported as Unavailable, whereas a user's file in
    // that state is replaced by an empty one.
    files().writeAll("form_def\\frmdily.akx", "no table");
    EXPECT_EQ(form->grdload(nullptr, "frmdily"), Unavailable);
    EXPECT_EQ(files().readAll("form_def\\frmdily.akx"), "no table");
}

TEST_F(Layouts, AFileThatIsInUseIsNeitherReadNorWritten) {
    file().save({width(1, "111")});
    DataSession other(session().engine());
    other.open(userFile("frmdily.akx"), {.exclusive = true});
    EXPECT_EQ(open().grdload(), Unavailable);
    // The form is released while the other session still holds the file, so its attempt to write
    // meets the lock too. The single row read afterwards shows that nothing was written.
    form.reset();
    other.close("frmdily");
    EXPECT_THAT(file().read(), testing::Optional(SizeIs(1)));
    EXPECT_THAT(desktop.takeTexts(), testing::IsEmpty());
}

TEST_F(Layouts, CaptionAndMaskFollowABindingIntoAnotherColumn) {
    clickCell(*open().toGrid, 1, 2);
    form->delcolumn(*form->toGrid);
    // The mask is set on the column designed for the price before the load. With the name column
    // deleted, the price moves to second place and has to stay blank there.
    open().toGrid->column(3).masked = true;
    EXPECT_EQ(form->grdload(), Loaded);
    EXPECT_EQ(headerTexts(*form->toGrid), (QStringList{"Číslo", "Cena"}));
    EXPECT_EQ(rowTexts(*form->toGrid, 1), (QStringList{"B 1234", ""}));

    // Binding the masked field to column 1 through the file must not reveal it either.
    file().save({{"ThisForm.togrid.columns(1).ControlSource", "CENA"}});
    form->grdload();
    EXPECT_EQ(cellText(*form->toGrid, 1, 1), "");
}

// A small find bar with one stored property. The getter and setter refer to this object, so it
// must outlive the properties made from it.
struct Bar : Container, LayoutMember {
    using Container::Container;
    void addLayoutProperties(LayoutProperties& properties, const QString& path) override {
        properties.add(
            path + ".txtFind1.value", [this] { return date; },
            [this](const Value& value) { date = value.date(); });
    }
    QDate date;
};

TEST_F(Layouts, FindBarsKeepRowsOfTheirOwnKindInAFileThatLackedTheField) {
    auto* bar = new Bar(new Container(&open(), "cnt"), "bar");
    bar->date = QDate(2026, 2, 1);
    // Starts from a file without the kind field, which findsave must cope with when it adds the
    // bar's row.
    LayoutFile(context(), "frmdily", LayoutFile::Fields::WithoutKind).save({width(1, "111")});
    {
        // open_akx leaves the layout table selected, and findsave writes to it. The guard restores
        // the earlier selection at the end of the block, after the table is closed.
        const KeepSelection selection(session());
        ASSERT_TRUE(form->open_akx(file().userPath()));
        form->findsave({bar});
        session().close(session().selected()->alias());
    }
    EXPECT_EQ(file().read()->back(), (LayoutRow{"ThisForm.cnt.bar.txtFind1.value", "CTOD([01.02.2026])", 1}));

    bar->date = {};
    // grdload passes over rows of kind 1, so the date stays empty until findload reads them.
    EXPECT_EQ(form->grdload(), Loaded);
    EXPECT_EQ(bar->date, QDate());
    EXPECT_EQ(form->findload(), Loaded);
    EXPECT_EQ(bar->date, QDate(2026, 2, 1));
}

}  // namespace
}  // namespace dms
