/*
 * Tests the dialogs around the parts form: export to a workbook, choice of a folder and editing of
 * a memo. The export tests write a real file and read it back with Python's openpyxl, so the
 * contents are judged by an independent reader. What a dialog remembers between two openings lies
 * in an XML file per dialog, which the tests either write beforehand or let the dialog produce.
 * Answers to questions and file choosers are prepared in desktop, where messages and opened files
 * are collected too.
 */
#include "kvu_libs/classlbs/cforms/dialogs/cfrmeditmemo.h"
#include "kvu_libs/classlbs/cforms/dialogs/find_export.h"
#include "kvu_libs/classlbs/cforms/dialogs/find_path.h"
#include "tests/kvu_libs/classlbs/cforms/parts_form.h"
#include "tests/support/windows/when_shown.h"

namespace dms {
namespace {

class Dialogs : public WithPartsForm {
protected:
    // Runs a whole export and returns the workbook's rows as text. The prepared Yes has the
    // finished file opened. Values are printed with repr, so the text '007' can be told from the
    // number 4.
    QString exported() {
        desktop.answers = {Answer::Yes};
        const WhenShown dialog("find_export", [&](find_export& window) {
            enterText(*window.txtFile, workbook);
            click(*window.Ccmdok);
        });
        form->grdexportdata(*form->toGrid);
        return runPython(
            "import openpyxl, sys\n"
            "for r in openpyxl.load_workbook(sys.argv[1]).active.values: print(*map(repr, r))",
            {workbook});
    }
    // Has to run before the dialog is created. The rows go in unescaped, which lets a test write
    // broken XML.
    void remember(const QString& dialog, const QString& rows) {
        files().writeAll(userFile(dialog + ".xml"), ("<a>" + rows + "</a>").toUtf8());
    }
    static QString row(const QString& path, const QString& value) {
        return "<r><VLASTNOST>ThisForm." + path + "</VLASTNOST><HODNOTA>" + value + "</HODNOTA></r>";
    }

    const QString workbook = folder() + "/dily.xlsx";
};

// Price 1 to 2 leaves B at 1.5 and the new row at 2, doubled to 3 and 4. The masked price column
// is left out, and the name column comes first because of its order.
TEST_F(Dialogs, ExportWritesTheFilteredRowsAndShownColumnsInRecordOrder) {
    parts().insert({{"sjkpov", "007"}, {"nazev", "=1+1"}, {"cena", 2}});
    SortingGrid& grid = *open().toGrid;
    grid.column(3).masked = true;
    grid.column(4).controlSource = "dily.cena*2";
    grid.column(4).header.caption = "Dva";
    grid.column(4).setVisible(true);
    grid.column(2).setColumnOrder(1);
    parts().setOrder({"sjkpov"});
    form->addfilter(FilterEntry::of("dily.cena", Comparison::Between, "1;2"));

    EXPECT_EQ(exported(), "'Název' 'Číslo' 'Dva'\n'Brzdová kapalina' 'B 1234' 3\n'=1+1' '007' 4\n");
    EXPECT_EQ(desktop.opened, QStringList{workbook});
    EXPECT_EQ(desktop.clipboard, "");
    // The grid still follows the index with 007 first, although the file was written in record
    // order.
    EXPECT_EQ(shown(), "0B");
}

// The first export, made without pending changes, is the standard. Later ones must equal it while
// an edit is pending, and in table mode also a new row and a deletion, and must leave these
// changes and the current record as they were.
TEST_F(Dialogs, ExportNeitherSeesNorCommitsBufferedChanges) {
    open();
    const QString stored = exported();
    for (const Buffering mode : {Buffering::OptimisticRow, Buffering::OptimisticTable}) {
        parts().setBuffering(mode);
        if (mode == Buffering::OptimisticTable) {
            parts().insert({{"sjkpov", "NOVÝ"}});
            parts().goTo(1);
            parts().remove();
        }
        parts().goTo(2);
        parts().set("nazev", "změna");
        const auto changed = parts().changedRows();
        EXPECT_EQ(exported(), stored);
        EXPECT_EQ(parts().changedRows(), changed);
        EXPECT_EQ(parts().text("nazev"), "změna");
        // Drops the pending changes, so the next mode starts from the stored data again.
        parts().revert(Rows::All);
    }
}

TEST_F(Dialogs, AFailedExportSaysWhyAndOffersNothing) {
    open();
    const WhenShown dialog("find_export", [&](find_export& window) {
        // The target lies below the table's own path, which is no folder, so the file cannot be
        // created.
        enterText(*window.txtFile, path + "/dily.xlsx");
        click(*window.Ccmdok);
        // The dialog stays open after the failure, so another name could be entered; Escape ends
        // it.
        EXPECT_TRUE(window.isVisible());
        pressKey(Qt::Key_Escape);
    });
    form->grdexportdata(*form->toGrid);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages.front().icon, Icon::Stop);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(Dialogs, ExportProposesTheLastFileUnlessItsMemoryIsDamaged) {
    open();
    // An old extension is replaced, a missing one added, and blanks around the name are dropped.
    // The dot in "v1.2\a" belongs to the folder and is not taken for an extension. An entry such
    // as Release() is skipped and not run, while a position that is no plain number or broken XML
    // discards the whole memory without a message.
    const std::pair<QString, QString> cases[] = {
        {row("lcFileXls", "a.xls"), "a.XLSX"},
        {row("lcFileXls", "a.xlsx"), "a.xlsx"},
        {row("Release()", "1") + row("lcFileXls", " v1.2\\a "), "v1.2\\a.XLSX"},
        {row("lcFileXls", "a.xlsx") + row("Left", "1+1"), ""},
        {row("lcFileXls", "a.xlsx") + "<r>", ""},
    };
    for (const auto& [rows, expected] : cases) {
        remember("find_export", rows);
        EXPECT_EQ(createForm<find_export>(context(), form.get(), *form->toGrid)->txtFile->text(), expected);
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Dialogs, TheFolderIsRememberedAlsoAfterStorno) {
    auto dialog = createForm<find_path>(context(), nullptr, "last");
    showWindow(*dialog);
    // The first chooser returns a folder, the second is cancelled. The & has to survive being
    // stored as XML.
    desktop.chosenPaths = {"/data/a&b", std::nullopt};
    pressKey(Qt::Key_Return);
    dialog->move(40, 50);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(dialog->lcPath, "");
    // Destroyed before the next dialog asks for what was remembered.
    dialog.reset();

    // The key is found whatever its case, and position and folder return although the dialog ended
    // with Escape.
    dialog = createForm<find_path>(context(), nullptr, "LAST");
    EXPECT_EQ(dialog->pos(), QPoint(40, 50));
    showWindow(*dialog);
    click(*dialog->Ccmdok);
    EXPECT_EQ(dialog->lcPath, "/data/a&b");

    dialog = createForm<find_path>(context(), nullptr, folder());
    showWindow(*dialog);
    // Here the chooser is cancelled, so Ccmdok returns no folder.
    click(*dialog->cmdFind);
    click(*dialog->Ccmdok);
    EXPECT_EQ(dialog->lcPath, "");
}

TEST_F(Dialogs, AMemoChangesOnlyBySave) {
    // Storno comes first, so the second round also starts from the unchanged name.
    for (const bool saves : {false, true}) {
        const auto dialog = createForm<cfrmeditmemo>(context(), nullptr, "dily.nazev", "Název");
        showWindow(*dialog);
        EXPECT_FALSE(dialog->Ccmdsave->isEnabled());
        typeText("1 ");
        // Escape neither closes the dialog nor undoes the typing, as the buttons can still be
        // clicked and a save stores the new text.
        pressKey(Qt::Key_Escape);
        saves ? click(*dialog->Ccmdsave) : click(*dialog->Ccmdstorno);
        EXPECT_EQ(dialog->lnReturn, saves);
        EXPECT_EQ(parts().text("nazev"), saves ? "1 Brzdová kapalina" : "Brzdová kapalina");
    }
}

}  // namespace
}  // namespace dms
