/*
 * Drives one inspection in a sample workshop on behalf of the tests. tryOpen() builds a catalogue
 * and then the inspection on top of it, and close() releases the two in reverse order. buffer()
 * and snapshot() go through the same list of tables, so a comparison covers the tables whose
 * buffering was set.
 */
#include "tests/Didir214/advisor.h"

namespace dms {
namespace {

constexpr const char* kWrittenTables[] = {"aozak",   "aopozice", "aotext",  "zak_values",
                                          "skrezer", "sklad",    "skkobjed"};

}  // namespace

Inspection* Advisor::tryOpen(int p_id, const QString& czak) {
    // The former inspection must go before emplace() replaces the catalogue it was opened on.
    close();
    if (!czak.isEmpty())
        call = selectOrder(czak);
    catalogue.emplace(session());
    inspection = Inspection::open(*catalogue, order, p_id);
    return inspection.get();
}

Inspection& Advisor::open(int p_id, const QString& czak) {
    if (!tryOpen(p_id, czak))
        throw Error(kOperationFailed, desktop.takeTexts().join('\n'));
    return *inspection;
}

void Advisor::close() {
    inspection.reset();
    catalogue.reset();
}

void Advisor::tick(const QString& code, bool ticked) {
    // find() leaves the list on the row that mark() then changes. Labour comes first; a code in
    // neither list fails the test but lets it run on.
    if (inspection->labour.rows().find({{"bpol", code}}))
        inspection->labour.mark({{"provest", ticked}});
    else if (inspection->material.rows().find({{"sjkpov", code}}))
        inspection->material.mark({{"provest", ticked}});
    else
        ADD_FAILURE() << "no row " << code.toStdString();
}

void Advisor::buffer(Buffering mode) {
    for (const char* alias : kWrittenTables)
        table(alias).setBuffering(mode);
}

QStringList Advisor::snapshot() {
    QStringList lines;
    for (const char* alias : kWrittenTables) {
        for (const Record& record : rows(alias)) {
            // The alias in front keeps equal rows of two tables apart.
            lines << alias;
            for (const auto& [name, value] : record)
                lines.last() += ' ' + value.debugText();
        }
    }
    lines.sort();  // whatever order a table is in
    return lines;
}

QStringList texts(const std::vector<Record>& rows, const char* field) {
    QStringList found;
    for (const Record& row : rows)
        found << displayText(row.value(field));
    return found;
}

QStringList texts(const Cursor& rows, const char* field) {
    QStringList found;
    rows.forEach([&](const Row& row) { found << displayText(row.value(field)); });
    return found;
}

void expectFields(const Record& row, const Record& expected, std::source_location where) {
    // Adds the caller's line to a failure, which would otherwise name only the loop below.
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
    // Fields that `expected` does not name may hold anything.
    for (const auto& [name, value] : expected)
        EXPECT_EQ(row.value(name), value) << name.toStdString();
}

}  // namespace dms
