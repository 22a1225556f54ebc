/*
 * Joins the operations of an inspection with the assemblies they apply to, and turns the list into
 * text for the job order and for the sheet. The constructor looks up the catalogue's texts and
 * sorts by operation, so that only the first row of an operation carries its text. Both text
 * methods rely on this to print an operation once, above its assemblies, and they share the
 * wrapping and the bullets.
 */
#include "Didir214/lists/operation_list.h"

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kOrderTextWidth = 93;
constexpr int kSheetTextWidth = 80;

Structure listStructure(const Cursor& napln) {
    const Structure& fields = napln.structure();
    return Structure({fields["p_id"], fields["us_id"], fields["uk_kod"]}) +
           Structure::parse("us_popis M NULL, uk_popis M NULL, provest L, bod C(3)");
}

/// The text under a key of `ukony` or `ustroji`. A missing one is null: the grid shows it as the session
/// shows a null, and the job order and the sheet get no line for it.
Value catalogueText(Cursor& table, const Row& row, const char* key, const char* text) {
    return table.find({{key, row.value(key)}}) ? table.value(text) : Value();
}

/// The catalogue's texts carry the control character 22 as filling.
bool isBlank(QString text) {
    // The text is taken by value, since remove() changes it.
    return text.remove(QChar(22)).trimmed().isEmpty();
}

// Blank lines are dropped after the wrapping, so lines that hold nothing but filling disappear as
// well.
QStringList filledLines(const QString& text, int width) {
    QStringList lines = wrapLines(text, width);
    lines.removeIf(isBlank);
    return lines;
}

QStringList unindented(QStringList lines) {
    std::ranges::transform(lines, lines.begin(), trimLeft);
    return lines;
}

void addAssembly(QStringList& text, const QStringList& lines, bool wanted) {
    // The bullet and the indent of the following lines are both four characters wide, which keeps
    // the text aligned. They are added after the wrapping, so a line wrapped at 93 can reach 97.
    for (qsizetype line = 0; line < lines.size(); ++line)
        text << (line == 0 ? "  • " : "    ") + lines[line];
    if (!wanted)
        text << "         (zákazník nepožaduje)";
}

}  // namespace

OperationList::OperationList(const InspectionCatalogue& catalogue, int p_id)
    : WorkList(catalogue.table("napln").session(), kAlias, listStructure(catalogue.table("napln")),
               {{.name = "uk_kod", .key = "uk_kod"}}) {
    catalogue.table("napln").forEach({{"p_id", p_id}}, [&](const Row& row) {
        rows().insert({{"p_id", p_id},
                       {"us_id", row.value("us_id")},
                       {"uk_kod", row.value("uk_kod")},
                       {"us_popis", catalogueText(catalogue.table("ustroji"), row, "us_id", "us_popis")},
                       {"provest", true},
                       {"bod", "•"}});
    });
    // The order must be set before the pass below, which compares each row with the one before it.
    rows().setOrder({"uk_kod"});

    std::optional<Value> operation;
    visitRows([&](Cursor& row) {
        // exchange() stores this row's code and returns the previous one. Codes A, A, B give a
        // text to the first and third rows; the first row always differs, because the optional
        // starts empty. The other rows keep a null `uk_popis`.
        if (std::exchange(operation, row.value("uk_kod")) != row.value("uk_kod"))
            row.set("uk_popis", catalogueText(catalogue.table("ukony"), row, "uk_kod", "uk_popis"));
    });
    rows().first();
}

QStringList OperationList::orderText() const {
    QStringList text;
    rows().forEach([&](const Row& row) {
        // Without this test, every further assembly of an operation would be preceded by an empty
        // line.
        if (!isBlank(row.text("uk_popis")))
            text << QString() << unindented(filledLines(row.text("uk_popis"), kOrderTextWidth));
        addAssembly(text, unindented(filledLines(row.text("us_popis"), kOrderTextWidth)), isTicked(row));
    });
    return text;
}

// Unlike orderText(), this keeps the indentation that the catalogue's texts bring along, and wraps
// them at the narrower width of the sheet.
QStringList OperationList::sheetText() const {
    QStringList text;
    rows().forEach([&](const Row& row) {
        for (const QString& line : filledLines(row.text("uk_popis"), kSheetTextWidth))
            text << QString() << line;
        addAssembly(text, filledLines(row.text("us_popis"), kSheetTextWidth), isTicked(row));
    });
    return text;
}

}  // namespace dms
