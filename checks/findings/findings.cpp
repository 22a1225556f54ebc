/*
 * Builds the text of three checks: job-order variants, substitutes and main accounts. Each opens
 * its tables through an OpenTables of its own, walks them, collects the lines that report
 * something and joins them with linesOf(). The variant check gets its faults from brokenRules(),
 * and the account check reads past the filters by way of forEachUnfiltered(). An empty result is
 * how the callers learn that nothing was found.
 */
#include "checks/findings/findings.h"

#include <QSet>

#include "platform/tables/guards.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr auto kLineEnd = "\r\n";

// An empty list would still give one line end, so the callers test for that case first.
QString linesOf(const QStringList& lines) {
    return lines.join(kLineEnd) + kLineEnd;
}

/// With the blanks that fill its field.
QString stored(const Row& row, const char* field) {
    const Value value = row.value(field);
    return value.is(Value::Type::Text) ? value.text() : displayText(value);
}

// Keeping the blanks keeps the two parts apart: in text fields three wide, A with BC gives "A  BC
// ", while AB with C gives "AB C  ".
QString variantKey(const Row& row) {
    return stored(row, "dzk_id") + stored(row, "tzk_id");
}

/// The language keys of the rules that the variant breaks.
QStringList brokenRules(const Row& variant, const Cursor& vzkz) {
    const auto filled = [&](const QString& field) { return !variant.value(field).isEmpty(); };
    const Decimal tax = variant.number("vzk_dan");
    // A value of 0 calls for a series in each filled slot, 1 only when vzk_nd_typ is filled, and
    // other values do not. With vzk_dan 1, vzk_nd_typ and vzk_fu2 filled and cd_id2 empty, the
    // result includes KVU67.
    const bool needsSeries = tax == 0 || (tax == 1 && filled("vzk_nd_typ"));
    const auto lacksSeries = [&](int slot) {
        return needsSeries && filled(QString("vzk_fu%1").arg(slot)) && !filled(QString("cd_id%1").arg(slot));
    };
    const bool hasSlot = filled("vzk_fu1") || filled("vzk_fu2") || filled("vzk_fu3") || filled("vzk_fu4");
    const Record own{{"dzk_id", variant.value("dzk_id")}, {"tzk_id", variant.value("tzk_id")}};

    const std::pair<bool, const char*> rules[] = {
        {!filled("dzk_id"), "KVU62"},
        {!filled("tzk_id"), "KVU63"},
        {!filled("czk_id"), "KVU64"},
        {tax == 0 && !hasSlot, "KVU65"},
        {lacksSeries(1), "KVU66"},
        {lacksSeries(2), "KVU67"},
        {lacksSeries(3), "KVU68"},
        {lacksSeries(4), "KVU313"},
        {!filled("vzk_d_ceny"), "KVU69"},
        {variant.logical("vzk_fakt_o") && vzkz.findAll(own).empty(), "KVU70"},
    };
    QStringList keys;
    // The order of the table above is the order of the faults in the report.
    for (const auto& [broken, key] : rules) {
        if (broken)
            keys << key;
    }
    return keys;
}

void forEachUnfiltered(Cursor& table, const std::function<void(const Row&)>& visit) {
    // Set up before the filter is cleared, so that it records the table as the caller left it.
    const KeepPosition position(table);
    table.setFilter({});
    table.forEach([&](const Row& row) {
        if (!row.isDeleted())
            visit(row);
    });
}

}  // namespace

QString variantFindings(const Context& context, bool allVariants) {
    OpenTables tables(context.session);
    const Cursor& vzk = tables.use(context.dataPath("servisw\\ciselnik\\vzk.dbf"));
    const Cursor& vzkz = tables.use(context.dataPath("servisw\\ciselnik\\vzkz.dbf"));
    // Taken before the walk over the same table starts. Rows are compared by this key, so each row
    // that shares it is checked, not just the current record.
    const QString current = variantKey(vzk);

    QString report;
    vzk.forEach([&](const Row& variant) {
        if (!allVariants && variantKey(variant) != current)
            return;
        QStringList faults;
        for (const QString& key : brokenRules(variant, vzkz))
            faults << context.text(key);
        if (!faults.isEmpty())
            report += context.text("KVU71") + variantKey(variant) + context.text("KVU72") +
                      stored(variant, "vzk_nazev") + kLineEnd + linesOf(faults) + kLineEnd;
    });
    return report;
}

QString substituteFindings(const Context& context, const QString& partNumber) {
    OpenTables tables(context.session);
    Cursor& substitutes = tables.use(context.dataPath("sklady\\snahrady.dbf"));
    const Cursor& stock = tables.use(context.dataPath("sklady\\sklad.dbf"));
    const int warehouse = context.warehouse().sklad_id;

    QStringList lines;
    const auto addIfStocked = [&](const QString& mark, const QString& part) {
        const auto rows = stock.findAll({{"sklad_id", warehouse}, {"sjkpov", part}}, "sklsjkpov");
        const auto item = stock.rowAt(rows.empty() ? 0 : rows.front());
        // Zero and negative quantities are passed over. Only the first matching row of the
        // warehouse counts.
        if (item->number("skusy") > 0)
            lines << mark + "  " + stored(*item, "sjkpov") + "     " +
                         item->number("skusy").toString(2, context.formats().decimalPoint) + ' ' +
                         stored(*item, "sjedno");
    };
    addIfStocked({}, partNumber);
    // A row with sjkpov A and n_jkpon B makes B show up as N when A is checked, and A as P when B
    // is checked, provided they are in stock.
    substitutes.forEach(
        {{"sklad_id", warehouse}, {"sjkpov", partNumber}},
        [&](const Row& row) { addIfStocked("N", row.text("n_jkpon")); }, "sklsjkpov");
    substitutes.setOrder({"skln_jkpon"});
    substitutes.forEach(
        {{"sklad_id", warehouse}, {"n_jkpon", partNumber}},
        [&](const Row& row) { addIfStocked("P", row.text("sjkpov")); }, "skln_jkpon");

    if (lines.isEmpty())
        return {};
    // The empty second entry puts a blank line between the heading and the parts.
    return linesOf({context.text("KVU400") + trim(partNumber) + context.text("KVU401"), {}}) + linesOf(lines);
}

QString accountFindings(const Context& context) {
    OpenTables tables(context.session);
    // Gathered first, so that each warehouse needs one lookup instead of a walk through the
    // accounts.
    QSet<qint64> withMainAccount;
    forEachUnfiltered(tables.use(context.dataPath("sklady\\sucty.dbf")), [&](const Row& account) {
        if (account.logical("shlavni"))
            withMainAccount << account.integer("sklad_id");
    });

    QStringList lines;
    forEachUnfiltered(tables.use(context.dataPath("sklady\\sklady.dbf")), [&](const Row& warehouse) {
        if (!withMainAccount.contains(warehouse.integer("sklad_id")))
            lines << context.text("KVU406") + warehouse.number("sklad_id").toString() + "  " +
                         trim(warehouse.text("nazev")) + context.text("KVU407");
    });
    return lines.isEmpty() ? QString() : linesOf(lines) + kLineEnd;
}

}  // namespace dms
