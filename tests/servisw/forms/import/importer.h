#pragma once

#include "servisw/forms/import/import_desk.h"
#include "servisw/forms/import/sources/mapping.h"
#include "servisw/forms/import/transfer/transfers.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {

class NotedProgress : public ImportProgress {
public:
    void beginStage(const QString&) override {}
    void advance(const QString&, int done, int total) override {
        counts << QString("%1/%2").arg(done).arg(total);
        if (onAdvance)
            onAdvance();
    }
    void finishStage(const QString& label, int done, int total) override { advance(label, done, total); }

    QStringList counts;
    std::function<void()> onAdvance;
};

/// A user at the import desk, without its window, on the sample source. The host's tables are closed.
class Importer : public TestWorkshop {
public:
    using TestWorkshop::TestWorkshop;

    DataSession own{(host().closeTables(), session().engine())};
    Context work = context().in(own);
    ImportDesk desk{work};
    NotedProgress progress;

    TransferRequest request() { return {work, desk.rows(), progress}; }

    void loadSample(ImportKind::Id kind) {
        desk.crea_curs(kind);
        desk.loadTable(false, progress);
    }

    /// Chooses the kind with a file of a new folder, and maps import fields to its columns.
    void useSource(ImportKind::Id kind, const QString& file, const Record& columns) {
        desk.sources.update({{"zdr_path", foreign.path()}, {importKind(kind).fileField(), file}});
        desk.crea_curs(kind);
        for (const auto& [field, column] : columns)
            map(field, column.text());
    }

    void map(const QString& field, const QString& column) {
        Cursor& mapping = own.cursor(kMappingAlias);
        ASSERT_TRUE(mapping.find({{"cfield", field.toUpper()}}));
        mapping.set("ccolumn", column);
    }

    /// Has python3-dbf write a table in the oldest format. `rows` is a Python expression.
    void writeSource(const QString& file, const QString& fields, const QString& rows,
                     const QString& afterwards = {}) {
        runPython(QString("import dbf, sys, datetime\n"
                          "t = dbf.Table(sys.argv[1], sys.argv[2], codepage='cp852', dbf_type='db3')\n"
                          "t.open(dbf.READ_WRITE)\n"
                          "for row in %1: t.append(row)\n%2\nt.close()\n")
                      .arg(rows, afterwards),
                  {foreign / file, fields});
    }

    /// The rows of a table under the data root as dbfread sees them: the named fields, joined by "|".
    QStringList readBack(const QString& table, const QString& fields) {
        return runPython(
                   "import dbfread, sys\n"
                   "for row in dbfread.DBF(sys.argv[1], lowernames=True):\n"
                   "    print('|'.join(str(row[name] or '') for name in sys.argv[2].split()))\n",
                   {files().resolve(work.dataPath(table + ".dbf")), fields})
            .split(u'\n', Qt::SkipEmptyParts);
    }

    /// One field of the loaded rows.
    QStringList loaded(const QString& field) {
        QStringList texts;
        desk.rows().forEach([&](const Row& row) { texts << displayText(row.value(field)); });
        return texts;
    }

    TempFolder foreign;
};

/// Empty when `action` throws no Error.
inline std::string errorTextOf(const std::function<void()>& action) {
    try {
        action();
        return {};
    } catch (const Error& error) {
        return error.text().toStdString();
    }
}

}  // namespace dms
