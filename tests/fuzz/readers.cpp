/*
 * Feeds arbitrary bytes to one of several file readers, each described by an entry in a table of
 * kinds. The constructor runs the entry's sample makers in an emptied folder, keeps the files that
 * stay sound, and turns the ones to be replaced into seeds. For each input, feed rebuilds the
 * folder from the sound files and the input, then runs the entry's use function in a new session.
 * An Error thrown there is the normal way to refuse an input and comes back as text.
 */
#include "tests/fuzz/readers.h"

#include "platform/reports/definition/report_table.h"
#include "platform/reports/layout.h"
#include "platform/values/error.h"
#include "tests/fuzz/layouts.h"
#include "tests/fuzz/samples.h"

namespace dms::fuzz {

// The names in replaced are one file, or two in the order in which an input holds them. Each
// function in samples yields one seed, and use is what an input has to go through.
struct Reader::Kind {
    QStringList replaced;
    std::vector<void (*)(DataSession&)> samples;
    void (*use)(DataSession&);
};

namespace {

/// Stands between the two files of one input.
constexpr QByteArrayView kNextFile = "\n==next file==\n";
// No sample makes this file; its seeds come from sampleExpressions.
constexpr auto kExpressionFile = "expression.txt";

// Turning each value into text forces it to be read and decoded; the texts themselves are not
// needed.
void readRows(const Cursor& table) {
    table.forEach([](const Row& row) {
        for (const auto& [name, value] : row.record())
            displayText(value);
    });
}

// Copies the first row before removing it, then writes its values over the last row. An empty
// table gets only the insert. The new values go through matching because some tables, such as the
// indexed one, have no note field.
void changeRows(Cursor& table) {
    if (table.first()) {
        const Record first = table.record();
        table.remove();
        table.last();
        table.update(first);
    }
    table.insert(table.matching({{"code", "new"}, {"note", "new"}}));
}

void useTable(DataSession& session) {
    Cursor& table = session.open("parts");
    readRows(table);
    changeRows(table);
    readRows(table);
}

// Unlike useTable, this leaves the rows as they are.
void readTable(DataSession& session) {
    readRows(session.open("parts"));
}

// Walks every tag in both directions before changing anything, so a damaged index is first met by
// reading and then by updates.
void useIndex(DataSession& session) {
    Cursor& table = session.open("parts");
    for (const Tag& tag : table.definition().tags) {
        for (const bool descending : {false, true}) {
            table.setOrder({tag.name, descending});
            table.recordNumbers();
            table.first();
            table.skip(20);
        }
    }
    // In the sample, stock 7 occurs twice, in rows made from 14 and 15, and no code is just Ž5, so
    // the nearest seek meets no equal key.
    table.find({{"stock", 7}});
    table.seek("Ž5", Seek::Nearest, "code");
    changeRows(table);
    // Enough for a page to split, and for one to become empty.
    for (RecordNumber row = 2; row < 10 && table.goTo(row); ++row)
        table.set("stock", 20);
}

void useContainer(DataSession& session) {
    for (const QString& name : session.tablesOf("shop")) {
        Cursor& table = session.openFrom("shop", name);
        readRows(table);
        table.insert();
    }
    session.createTableIn("shop", "added", {Structure::parse("code C(8)")});
}

// The expression is parsed in a scope that knows the sample rows, so their field names resolve,
// and is evaluated on the cursor's current row.
void useExpression(DataSession& session) {
    const Cursor& rows = sampleRows(session);
    const Expression expression(decode(session.files().readAll(kExpressionFile)), session.scope(&rows));
    expression.fieldsRead();
    expression.terms();
    displayText(expression.evaluate(rows));
}

void useReport(DataSession& session) {
    Cursor& rows = sampleRows(session);
    layOutReport(readReport(session, "list"), rows, session.scope(&rows));
}

// Readers keep a reference to their entry, so the map is static and constant. Entries may share a
// sample: table and memo both use makeTable but replace different files.
const std::map<QString, Reader::Kind>& kinds() {
    static const std::map<QString, Reader::Kind> kKinds{
        {"table", {{"parts.dbf"}, {makeTable}, useTable}},
        {"memo", {{"parts.fpt"}, {makeTable}, useTable}},
        {"old_table", {{"parts.dbf", "parts.dbt"}, {makeOldTable}, readTable}},
        {"index", {{"parts.cdx"}, {makeIndexedTable}, useIndex}},
        {"container", {{"shop.dbc", "shop.dct"}, {makeContainer}, useContainer}},
        {"expression", {{kExpressionFile}, {}, useExpression}},
        {"layout", {{kLayoutTable, kLayoutMemo}, {makeLayouts, makeListLayout}, useLayouts}},
        {"report", {{"list.frx", "list.frt"}, {makeReport, makeLabels}, useReport}}};
    return kKinds;
}

}  // namespace

QStringList Reader::names() {
    QStringList names;
    for (const auto& [name, kind] : kinds())
        names << name;
    return names;
}

Reader::Reader(const QString& name) : kind_(kinds().at(name)) {
    for (const auto make : kind_.samples) {
        emptyFolder();
        TableEngine engine(files_);
        DataSession session(engine);
        make(session);
        for (const QString& file : files_.files("."))
            soundFiles_[file] = files_.readAll(file);
        // take moves the replaced files out of the sound ones, so feed never falls back on a sound
        // copy of them.
        QByteArrayList parts;
        for (const QString& file : kind_.replaced)
            parts << soundFiles_.take(file);
        seeds_ << parts.join(kNextFile);
    }
    if (kind_.replaced.contains(kExpressionFile))
        for (const QString& expression : sampleExpressions())
            seeds_ << encode(expression);
}

// Cuts a two-file input at the first border. "AB", the border and "CD" give border 2, so AB goes
// to the first file and, from byte 2 + 15, CD to the last. Without a border the whole input is the
// first file and the second does not exist. A reader of one file never looks for a border.
QString Reader::feed(const QByteArray& input) {
    QMap<QString, QByteArray> content = soundFiles_;
    const qsizetype border = kind_.replaced.size() > 1 ? input.indexOf(kNextFile) : -1;
    content[kind_.replaced.first()] = border < 0 ? input : input.first(border);
    if (border >= 0)
        content[kind_.replaced.last()] = input.sliced(border + kNextFile.size());

    emptyFolder();
    for (const auto& [file, bytes] : content.asKeyValueRange())
        files_.open(file, {.write = true, .creation = FileMode::Creation::Always})->write(0, bytes);
    try {
        TableEngine engine(files_);
        DataSession session(engine);
        kind_.use(session);
        return {};
    } catch (const Error& error) {
        return error.text();
    }
}

// Also clears what a use created, such as the added table of useContainer, which would otherwise
// be there for the next input.
void Reader::emptyFolder() {
    for (const QString& file : files_.files("."))
        files_.remove(file);
}

}  // namespace dms::fuzz
