/*
 * Prepares the data for the printed inspection sheet. SheetText composes plain text lines from the
 * operations, labour and material, and createSheetLines stores them in a cursor. Separately,
 * doplnvlastnosti completes the print properties of the job-order object, and reportMembers copies
 * them into one record, so it has to be called after the properties are complete.
 */
#include "Didir214/contents/sheet.h"

#include "platform/values/text.h"
#include "programs/texts/letters.h"

namespace dms {
namespace {

// Width of the field `radek`, to which the column widths in SheetText add up. A labour line takes
// 82 characters besides the unit and the currency symbol.
constexpr int kLineWidth = 90;

class SheetText {
public:
    explicit SheetText(const Inspection& inspection)
        : inspection_(inspection), prices_(inspection.settings.tiskceny()) {}

    QStringList lines() const {
        QStringList lines = inspection_.operations.sheetText();
        lines << QString() << "Související práce:";
        inspection_.labour.rows().forEach([&](const Row& row) { lines << labourLine(row); });
        lines << QString() << "Související materiál:";
        inspection_.material.rows().forEach([&](const Row& row) { lines << materialLine(row); });
        // The totals are left out altogether without prices, while the lines above only lose their
        // last column.
        return prices_ ? lines + totalLines() : lines;
    }

private:
    QString labourLine(const Row& row) const {
        return "    " + padRight(row.text("bpol"), 20) + " " + padRight(row.text("btext1"), 39) + " " +
               number(row.number("bnh"), 6, 2) + " " + row.value("bmj").text() + " " +
               price(row.number("cena"));
    }

    QString materialLine(const Row& row) const {
        // Units that start with KS, in either case, are printed as whole numbers: 3 in "ks" gives
        // "3", but 3 in "l" gives "3.00" with a decimal point set.
        const int decimals = upper(row.text("sjedno")).startsWith("KS") ? 0 : 2;
        // The material price is per unit and is multiplied here, so 3 pieces at 120.50 print
        // 361.50. The labour price is printed as stored.
        return "    " + row.value("sjkpov").text() + " " + row.value("snazev").text() + QString(10, u' ') +
               number(row.number("skusy"), 6, decimals) + " " + row.value("sjedno").text() + "  " +
               price(row.number("cena") * row.number("skusy"));
    }

    QStringList totalLines() const {
        const InspectionTotals totals = inspection_.cena_prohlidky();
        const auto line = [&](const QString& label, const Decimal& amount) {
            // The label takes 76 characters and the amount 9, which leaves 5 of the 90 for the
            // currency symbol.
            return padRight(label, 76) + price(amount);
        };
        // The first line is blank except for the mark in its last column, and sets the totals
        // apart from the material.
        return {padLeft("˙", kLineWidth), line("Cena práce:", totals.nPrace),
                line("Cena materiálu:", totals.nMaterial), line("Prohlídka celkem:", totals.withoutVat()),
                line("Prohlídka celkem vč. DPH:", totals.withVat)};
    }

    QString number(const Decimal& value, int width, int decimals) const {
        return numberText(value, width, decimals, inspection_.context().formats().decimalPoint);
    }

    QString price(const Decimal& amount) const {
        return prices_ ? number(amount, 9, 2) + inspection_.context().configuration().cCurrency_Symbol
                       : QString();
    }

    const Inspection& inspection_;
    bool prices_;
};

/// The job order's number between the start and stop characters, in the characters that the code has.
QString barCodeText(const QString& czak) {
    // For example, "Č12_5" becomes "*ZKC12-5*".
    return "*ZK" + replaceLetters(czak, u"ÁČĎÉĚÍŇŘŠŤÚÝŽ_", u"ACDEEINRSTUYZ-") + "*";
}

}  // namespace

Cursor& createSheetLines(const Inspection& inspection) {
    const QStringList lines = SheetText(inspection).lines();
    Cursor& curtisk = inspection.context().session.createCursor(
        "curtisk", Structure({{.name = "radek", .type = FieldType::Character, .width = kLineWidth}}));
    for (const QString& line : lines)
        curtisk.insert({{"radek", line}});
    curtisk.first();
    return curtisk;
}

void doplnvlastnosti(JobOrder& ofrmzak, const InspectionVariant& variant, bool hasBarCodeFont) {
    Record& properties = ofrmzak.printProperties;
    // The type counts as well as the name: a value of another type is treated as missing and gives
    // way to the default.
    const auto has = [&](const QString& name, Value::Type type) {
        return properties.has(name) && properties.value(name).is(type);
    };

    Record defaults{{"f_pf", ofrmzak.z_pf},         {"f_firma1", ofrmzak.z_firma1},
                    {"f_firma2", ofrmzak.z_firma2}, {"f_ulice1", ofrmzak.z_ulice1},
                    {"f_ulice2", ofrmzak.z_ulice2}, {"f_psc", ofrmzak.z_psc},
                    {"f_misto", ofrmzak.z_misto}};
    for (const auto* name : {"zak_BARCODE", "zak_text1zakazky", "zak_text2zakazky", "zak_text3zakazky",
                             "zak_obr_zakazky", "zak_obr_paticka", "zak_doklad"})
        defaults.set(name, "");
    for (const auto& [name, value] : defaults) {
        if (!has(name, value.type()))
            properties.set(name, value);
    }
    // A real date from the host stays. Anything else becomes an empty string, which is not a date
    // either, so a second call simply sets it again.
    for (const auto* name : {"zak_datuzp", "zak_datspl"}) {
        if (!has(name, Value::Type::Date))
            properties.set(name, "");
    }

    // Unlike the defaults, this replaces a bar code that is already there. Without the font, the
    // property keeps the host's text or the empty default. A job order without a number gives
    // "*ZK*".
    if (hasBarCodeFont)
        properties.set("zak_BARCODE", barCodeText(trim(ofrmzak.czak.value_or(QString()))));
    properties.merge(
        {{"proh_nazev", variant.p_prohlid}, {"proh_model", variant.p_popis}, {"proh_km", variant.p_km}});
}

Record reportMembers(const JobOrder& ofrmzak) {
    // Works on a copy, so the members added for the report do not end up in the job order's own
    // print properties.
    return Record(ofrmzak.printProperties)
        .merge({{"czak", ofrmzak.czak.value_or(QString())},
                {"v_kodmod", ofrmzak.v_kodmod},
                {"oVozidla.v_dat_prod", ofrmzak.oVozidla.v_dat_prod}});
}

}  // namespace dms
