/*
 * Gives tests of code-list forms a fixture with two views of the same tables. A form opened
 * through open works in the form's session, while colleagues and saved go through colleague_, so
 * they show what has reached the tables rather than what is still pending in the form. The same
 * second session can lock rows against the form.
 */
#pragma once

#include "servisw/forms/code_lists/code_list_form.h"
#include "tests/support/windows/windows.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {

/// A user of the code lists.
class Storekeeper : public testing::Test, public TestWorkshop {
protected:
    static constexpr char kAccounts[] = "sklady\\sucty.dbf";
    static constexpr char kCodes[] = "sklady\\sklkat.dbf";
    static constexpr char kGroups[] = "sklady\\sklad_rs.dbf";
    static constexpr char kUnits[] = "servis\\ciselnik\\mjed.dbf";

    template <class List, class... Input>
    FormPtr<List> open(Input&&... input) {
        auto form = createForm<List>(context(), std::forward<Input>(input)...);
        if (!form)
            throw Error(kAborted, "the list did not open");
        showWindow(*form);
        return form;
    }

    /// A table as another user has it open.
    Cursor& colleagues(const QString& path) {
        colleague_.settings().lockWait = {};
        return colleagueTables_.use(context().dataPath(path));
    }
    Cursor& colleagues(const QString& path, const Record& row) {
        Cursor& table = colleagues(path);
        // A missing row only records a failure; the cursor is returned all the same.
        EXPECT_TRUE(table.find(row));
        return table;
    }

    /// A field of the saved rows that have these values, sorted.
    QStringList saved(const QString& path, const QString& field, const Record& wanted = {}) {
        QStringList texts;
        colleagues(path).forEach(wanted, [&](const Row& row) { texts << row.text(field); });
        texts.sort();
        return texts;
    }

    /// Clicks a button that asks one question.
    void clickAndAnswer(QWidget& form, const QString& button, Answer answer) {
        // The answer has to be queued first, because the question comes up inside the click.
        desktop.answers = {answer};
        click(form, button);
        EXPECT_TRUE(desktop.answers.empty()) << "nothing was asked";
    }

    void expectError(int number) {
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::Property(&Error::number, number)));
    }

private:
    // Declared before colleagueTables_, which is built on it and so has to be destroyed first.
    DataSession colleague_{session().engine()};
    OpenTables colleagueTables_{colleague_};
};

inline void editRow(CodeListForm& form, int row) {
    clickCell(*form.Cjgrid, row, 1);
    click(form, "ccmdEdit");
}

inline bool isPanelOpen(const CodeListForm& form) {
    return member(form, "cntNew").isVisible();
}

}  // namespace dms
