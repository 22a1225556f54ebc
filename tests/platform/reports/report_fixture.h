#pragma once

#include "platform/reports/definition/report_table.h"
#include "platform/reports/definition/report_text.h"
#include "platform/reports/layout.h"
#include "tests/support/support.h"

namespace dms {

class ReportFixture : public testing::Test {
protected:
    Cursor& cursorOf(const QString& alias, const QString& fields,
                     const std::vector<std::vector<Value>>& rows) {
        Cursor& cursor = session.createCursor(alias, Structure::parse(fields));
        for (const auto& row : rows)
            cursor.insertRow(row);
        return cursor;
    }

    /// The fields `n`, from 1 to `count`, and `grp`, which is "A" for the first `perGroup` rows, then "B".
    Cursor& numbers(int count, int perGroup = 1000) {
        std::vector<std::vector<Value>> rows;
        for (int n = 1; n <= count; ++n)
            rows.push_back({n, QString(QChar(u'A' + (n - 1) / perGroup))});
        return cursorOf("numbers", "n I, grp C(1)", rows);
    }

    /// By way of a real report table.
    ReportDefinition define(const QString& text) {
        writeReport(session, "zkouska.frx", parseReportText("zkouska", text));
        return readReport(session, "zkouska");
    }

    Document layOut(const QString& text, Cursor& rows, const RowSelection& selection = {}) {
        return layOutReport(define(text), rows, session.scope(&rows), selection);
    }

    /// The texts of each page, between blanks.
    static QStringList textsOf(const Document& document) {
        QStringList pages;
        for (const PrintedPage& page : document.pages) {
            QStringList texts;
            for (const PageText& text : page.texts)
                texts << text.text;
            pages << texts.join(' ');
        }
        return pages;
    }

    /// Each page as poppler reads it, with runs of blanks and line breaks as one blank.
    QStringList pdfPages(const QString& name, const QStringList& options = {}) {
        QStringList pages =
            runProgram("pdftotext", options + QStringList{"-layout", folder / name, "-"}).split('\f');
        pages.removeLast();
        for (QString& page : pages)
            page = page.simplified();
        return pages;
    }

    TempFolder folder;
    FileSystem files{folder.path()};
    TableEngine engine{files};
    DataSession session{engine};
};

}  // namespace dms
