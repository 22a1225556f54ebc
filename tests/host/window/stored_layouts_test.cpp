#include <QMenu>

#include "host/window/menu/menu.h"
#include "kvu_libs/classlbs/ccontrols/grids/sorting_grid.h"
#include "kvu_libs/classlbs/cforms/layout/layout_file.h"
#include "platform/values/text.h"
#include "tests/support/windows/when_shown.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

// Every form that keeps its grid in a layout file, worked after the user has removed, hidden, moved or
// rebound one of its columns, and opened again with what it stored. Nothing may fail, and the form must go on
// working.
namespace dms {
namespace {

struct StoredForm {
    const char* entry;  ///< in the host's menu
    const char* name;   ///< of its window and its layout file
    const char* grid;
    /// It binds a column to every field and shows those of its default list: only these are its design.
    bool showsDefaults = false;
    /// What the paths of its grid begin with behind "ThisForm.".
    const char* gridPath = "togrid";
    /// Of a list whose every opening costs much, the first this many of its columns stand for all.
    size_t most = 0;
};

const StoredForm kForms[] = {
    {"frmseznam", "frmseznam", "Cgrid1", true},
    {"frmucty", "frmucty", "Cjgrid"},
    {"frmucty_vyber", "frmucty", "Cjgrid"},
    {"frmmj", "frmmj", "Cjgrid"},
    {"frmmj_vyber", "frmmj", "Cjgrid"},
    {"frmsklad_rs", "frmsklad_rs", "Cjgrid"},
    {"frmsklad_rs_vyber", "frmsklad_rs", "Cjgrid"},
    {"frmsklkat", "frmsklkat", "Cjgrid"},
    {"frmsklkat_vyber", "frmsklkat", "Cjgrid"},
    {"frmstav", "frmstav", "Cgrid1", true, "togrid1", 6},
    {"frmhrzm", "frmhrzm", "Cgrid1", true, "togrid1", 6},
};

enum class Change {
    kRemove,     ///< through the column menu
    kRemoveAll,  ///< every column, one after the other, and then a row edited and reverted
    kHide,       ///< in the stored layout
    kMove,       ///< by dragging the header
    kRebind,     ///< in the stored layout, to the next designed column's field
};

const char* nameOf(Change change) {
    constexpr const char* kNames[] = {"Removed", "AllRemoved", "Hidden", "Moved", "Rebound"};
    return kNames[static_cast<int>(change)];
}

using Steps = std::function<void(Form&, SortingGrid&)>;

std::vector<SortingColumn*> visibleColumns(const SortingGrid& grid) {
    std::vector<SortingColumn*> shown;
    for (const GridColumn* column : grid.columnsInOrder()) {
        if (column->isVisible())
            shown.push_back(&grid.column(column->number()));
    }
    return shown;
}

void clickIfThere(Form& form, const QString& name) {
    auto* button = form.findChild<QWidget*>(name);
    if (button && button->isVisible() && button->isEnabled())
        click(*button);
}

void removeThroughMenu(SortingGrid& grid, const SortingColumn& column) {
    const WhenShown menu("mnuedgr", [](QMenu& shown) { choose(shown, "Odebrat sloupec"); });
    clickCell(grid, 1, column.number(), Qt::RightButton);
}

/// What a user does in a list: sorts by the changed column and the first ones, moves, searches by typing, and
/// opens a row and leaves it.
void work(Form& form, SortingGrid& grid, int changed) {
    const std::vector<SortingColumn*> shown = visibleColumns(grid);
    for (size_t place = 0; place < shown.size(); ++place) {
        if (place < 2 || shown[place]->number() == changed)
            clickHeader(grid, shown[place]->number());
    }
    if (!shown.empty() && rowCount(grid) > 1) {
        clickCell(grid, 2, shown.front()->number());
        pressKey(Qt::Key_Up);
        typeText("a");
    }
    if (auto* pages = form.findChild<QWidget*>("Cpageframe1"); pages && pages->isVisible()) {
        clickPage(*pages, 2);
        clickPage(*pages, 1);
    }
    clickIfThere(form, "ccmdEdit");
    clickIfThere(form, "ccmdRevert");
}

class StoredLayouts : public testing::TestWithParam<std::tuple<StoredForm, Change>>, public TestWorkshop {
protected:
    const StoredForm& stored() const { return std::get<0>(GetParam()); }
    Change change() const { return std::get<1>(GetParam()); }

    LayoutFile layout() { return LayoutFile(context(), stored().name); }

    void open(const Steps& steps) {
        const WhenShown window(stored().name, [&](Form& form) {
            steps(form, member<SortingGrid>(form, stored().grid));
            desktop.answers = {Answer::No};  // whatever the list still holds unsaved is dropped
            click(form, "Ccmdstorno");
        });
        ASSERT_TRUE(openMenuEntry(*findMenuEntry(stored().entry), host(), nullptr));
        desktop.answers.clear();
        desktop.takeTexts();
    }

    /// The columns that the form has made and bound, by their numbers.
    std::vector<int> designedColumns() {
        std::vector<int> numbers;
        open([&](Form&, SortingGrid& grid) {
            for (const SortingColumn* column : grid.columns()) {
                if (!trim(column->controlSource).isEmpty() &&
                    (column->isVisible() || !stored().showsDefaults))
                    numbers.push_back(column->number());
            }
        });
        if (stored().most > 0 && numbers.size() > stored().most)
            numbers.resize(stored().most);
        return numbers;
    }

    void store(const QString& property, const QString& value) {
        std::vector<LayoutRow> rows = layout().read().value_or(std::vector<LayoutRow>{});
        std::erase_if(rows, [&](const LayoutRow& row) { return sameName(row.path, property); });
        rows.push_back({property, value});
        ASSERT_TRUE(layout().save(rows));
    }
};

TEST_P(StoredLayouts, OpenAgainAndWork) {
    const std::vector<int> designed = designedColumns();
    ASSERT_FALSE(designed.empty());
    std::map<int, QString> sources;
    open([&](Form&, SortingGrid& grid) {
        for (const int number : designed)
            sources[number] = trim(grid.column(number).controlSource);
    });

    for (size_t index = 0; index < designed.size(); ++index) {
        const int number = designed[index];
        SCOPED_TRACE(QString("column %1, %2").arg(number).arg(sources[number]).toStdString());
        files().remove(layout().userPath());
        QStringList left;  // the headers as the form left them

        if (change() == Change::kHide || change() == Change::kRebind) {
            open([](Form&, SortingGrid&) {});  // as the form itself writes its file
            const QString path = QString("ThisForm.%1.columns(%2).").arg(stored().gridPath).arg(number);
            if (change() == Change::kHide)
                store(path + "Visible", ".F.");
            else
                store(path + "ControlSource", sources[designed[(index + 1) % designed.size()]]);
        }
        open([&](Form& form, SortingGrid& grid) {
            const std::vector<SortingColumn*> shown = visibleColumns(grid);
            const bool canReach = std::ranges::count(shown, &grid.column(number)) > 0 && rowCount(grid) > 0;
            if (change() == Change::kRemove && canReach && grid.column(number).llProperties) {
                removeThroughMenu(grid, grid.column(number));
            } else if (change() == Change::kRemoveAll) {
                // All that the menu offers to remove; a fixed column stays.
                for (SortingColumn* column : visibleColumns(grid)) {
                    if (rowCount(grid) > 0 && column->llProperties)
                        removeThroughMenu(grid, *column);
                }
            } else if (change() == Change::kMove && canReach && shown.size() > 1) {
                dragHeader(
                    grid, number,
                    shown.back() == &grid.column(number) ? shown.front()->number() : shown.back()->number());
            }
            work(form, grid, number);
            if (auto* panel = form.findChild<QWidget*>("cntNew"))
                EXPECT_TRUE(panel->isHidden()) << "Vrátit closes the edit panel";
            left = headerTexts(grid);
        });
        open([&](Form& form, SortingGrid& grid) {
            if (QString(stored().name) == "frmseznam") {
                EXPECT_EQ(headerTexts(grid), left) << "the saved columns";
                EXPECT_EQ(grid.source()->order().tag, "sjkpov");
            }
            work(form, grid, number);
        });
        if (change() == Change::kRemoveAll)
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormWithAGrid, StoredLayouts,
                         testing::Combine(testing::ValuesIn(kForms),
                                          testing::Values(Change::kRemove, Change::kRemoveAll, Change::kHide,
                                                          Change::kMove, Change::kRebind)),
                         [](const auto& info) {
                             return QString("%1_%2")
                                 .arg(std::get<0>(info.param).entry, nameOf(std::get<1>(info.param)))
                                 .toStdString();
                         });

}  // namespace
}  // namespace dms
