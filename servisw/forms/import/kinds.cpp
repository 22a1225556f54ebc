/*
 * This is the catalogue of what can be imported: for each kind, its codes, its key field and the
 * fields of its import cursor. The field lists are plain data, built once when importKinds() is
 * first called. structure() turns a list into the table definition with which ImportDesk creates
 * the cursor, so a change to a name or type here changes that table.
 */
#include "servisw/forms/import/kinds.h"

#include "servisw/forms/import/host_tables.h"

namespace dms {
namespace {

using namespace import_tables;

std::vector<ImportField> stockCardFields() {
    // Each entry gives the field's name in the import cursor, its type, its label and the host
    // table it belongs to. One kind may draw on several tables: the two account fields come from
    // the stock items, the rest from the pre-receipt lines. A numeric width includes the decimal
    // point, so N(8,2) holds quantities up to 99999.99 and N(12,4) leaves seven digits before the
    // point.
    return {
        {"SJKPOV", "C(20)", "SJKPOV", kPreReceiptLines},
        {"SNAZEV", "C(30)", "Název 1", kPreReceiptLines},
        {"SNAZED", "C(30)", "Název 2", kPreReceiptLines},
        {"SCENA", "N(12,4)", "Cena skladová", kPreReceiptLines},
        {"SOCENA", "N(10,2)", "Cena prodejní", kPreReceiptLines},
        {"SPROCENA", "N(10,2)", "Cena servisní", kPreReceiptLines},
        {"SGCENA", "N(10,2)", "Cena garanční", kPreReceiptLines},
        {"SJEDNO", "C(3)", "Měrná jednotka", kPreReceiptLines},
        {"SPOCET", "N(8,2)", "Počet", kPreReceiptLines},
        {"TYPDPH", "I", "Typ DPH", kPreReceiptLines},
        {"SUCET", "C(3)", "SY účet", kStockItems},
        {"SANAL", "C(3)", "AN účet", kStockItems},
    };
}

/// The endings H, P and R stand for the main, the postal and the third address.
std::vector<ImportField> customerFields() {
    // A fifth value names the host column where it differs from the import field. ZA_PSCH, ZA_PSCP
    // and ZA_PSCR all name ZA_PSC, and the five ZS_SPOJ fields share one column in the same way.
    // The import names must still differ, because all of them stand side by side in one row. They
    // also have to keep to ten characters, the limit for fields of a free table; ZA_ULICE1H uses
    // all ten.
    return {
        {"Z_HLEDAT", "C(75)", "Název firmy ", kCustomers},
        {"Z_ICO", "C(10)", "IČO", kCustomers},
        {"Z_DIC", "C(14)", "DIČ", kCustomers},
        {"ZA_FIRMA1", "C(75)", "Firma 1", kAddresses},
        {"ZA_FIRMA2", "C(75)", "Firma 2", kAddresses},
        {"ZA_ULICE1H", "C(30)", "HL - Ulice 1", kAddresses, "ZA_ULICE1"},
        {"ZA_ULICE2H", "C(30)", "HL - Ulice 2", kAddresses, "ZA_ULICE2"},
        {"ZA_MISTOH", "C(30)", "HL - Místo", kAddresses, "ZA_MISTO"},
        {"ZA_PSCH", "C(10)", "HL - PSČ", kAddresses, "ZA_PSC"},
        {"ZA_ULICE1P", "C(30)", "PA - Ulice 1", kAddresses, "ZA_ULICE1"},
        {"ZA_ULICE2P", "C(30)", "PA - Ulice 2", kAddresses, "ZA_ULICE2"},
        {"ZA_MISTOP", "C(30)", "PA - Místo", kAddresses, "ZA_MISTO"},
        {"ZA_PSCP", "C(10)", "PA - PSČ", kAddresses, "ZA_PSC"},
        {"ZA_ULICE1R", "C(30)", "RA - Ulice 1", kAddresses, "ZA_ULICE1"},
        {"ZA_ULICE2R", "C(30)", "RA - Ulice 2", kAddresses, "ZA_ULICE2"},
        {"ZA_MISTOR", "C(30)", "RA - Místo", kAddresses, "ZA_MISTO"},
        {"ZA_PSCR", "C(10)", "RA - PSČ", kAddresses, "ZA_PSC"},
        {"ZA_STAT", "C(3)", "Stát", kAddresses},
        {"ZS_SPOJ1", "C(75)", "Telefon 1", kConnections, "ZS_SPOJ"},
        {"ZS_SPOJ2", "C(75)", "Telefon 2", kConnections, "ZS_SPOJ"},
        {"ZS_SPOJ3", "C(75)", "Telefon 3", kConnections, "ZS_SPOJ"},
        {"ZS_SPOJ4", "C(75)", "Fax", kConnections, "ZS_SPOJ"},
        {"ZS_SPOJ5", "C(75)", "E-mail", kConnections, "ZS_SPOJ"},
        {"ZU_PREDC", "C(75)", "ČÚ-předč.", kBankAccounts},
        {"ZU_CISLO", "C(10)", "ČÚ-zákl.", kBankAccounts},
        {"ZU_NAZEV", "C(50)", "ČÚ-název.", kBankAccounts},
        {"ZU_MENA", "C(3)", "ČÚ-měna", kBankAccounts},
        {"ZU_BKOD", "C(4)", "ČÚ-kód banky.", kBankAccounts},
        {"ZU_BNAZEV", "C(50)", "ČÚ-název banky.", kBankAccounts},
        {"Z_ODBERAT", "I", "Odběratel", kCustomers},
        {"Z_DODAVAT", "I", "Dodavatel", kCustomers},
    };
}

std::vector<ImportField> vehicleFields() {
    // Z_ICO belongs to the customers' table and has the same name and type as in customerFields(),
    // so the two should change together.
    return {
        {"V_VIN", "C(21)", "VIN kód", kVehicles},  {"V_MOT", "C(21)", "Č.motoru", kVehicles},
        {"V_SPZ", "C(10)", "SPZ", kVehicles},      {"V_MODEL", "C(30)", "Model", kVehicles},
        {"V_ROK_V", "I", "Rok výroby", kVehicles}, {"V_DAT_PROD", "D", "Dat.prodeje", kVehicles},
        {"V_POS_KM", "I", "Stav KM", kVehicles},   {"Z_ICO", "C(10)", "IČO", kCustomers},
    };
}

std::vector<ImportField> priceListFields() {
    // The key SJKPOV stands third here, as the key is found by name and not by position. SJEDNO is
    // one character shorter than in stockCardFields(), so a three-character unit fits there but
    // not here. SDAN as N(5,2) reaches 99.99.
    return {
        {"SNAZEV", "C(30)", "Název 1", kFirstPriceList},
        {"SNAZED", "C(30)", "Název 2", kFirstPriceList},
        {"SJKPOV", "C(20)", "Výr.číslo", kFirstPriceList},
        {"SCENA", "N(12,4)", "Nákup.cena běžná", kFirstPriceList},
        {"SSENA", "N(10,2)", "Nákup.cena expres", kFirstPriceList},
        {"SPROCENA", "N(10,2)", "Servisní cena", kFirstPriceList},
        {"SOCENA", "N(10,2)", "Prodejní cena", kFirstPriceList},
        {"SGCENA", "N(10,2)", "Garanční cena", kFirstPriceList},
        {"SJEDNO", "C(2)", "Měrná jednotka", kFirstPriceList},
        {"SDAN", "N(5,2)", "Daň v %", kFirstPriceList},
        {"TYPDPH", "I", "Typ DPH", kFirstPriceList},
        {"SMINI", "I", "Minimum", kFirstPriceList},
        {"SMAXI", "I", "Maximum", kFirstPriceList},
        {"SRABSK", "C(2)", "Rab.skup.", kFirstPriceList},
        {"SMARKKOD", "C(10)", "Mark.kód", kFirstPriceList},
        {"DCENA_1", "N(10,2)", "Deal.cena 1", kFirstPriceList},
        {"DCENA_2", "N(10,2)", "Deal.cena 2", kFirstPriceList},
        {"DCENA_3", "N(10,2)", "Deal.cena 3", kFirstPriceList},
        {"DCENA_4", "N(10,2)", "Deal.cena 4", kFirstPriceList},
        {"DCENA_5", "N(10,2)", "Deal.cena 5", kFirstPriceList},
    };
}

}  // namespace

Structure ImportKind::structure() const {
    QStringList list;
    for (const ImportField& field : fields)
        list << field.name + ' ' + field.type;
    // The text reads like "SJKPOV C(20), SNAZEV C(30)". Types such as N(12,4) bring commas of
    // their own, so a comma alone does not separate two fields.
    return Structure::parse(list.join(", "));
}

const std::vector<ImportKind>& importKinds() {
    // Built on the first call and constant from then on, so pointers to its elements, such as the
    // one ImportDesk keeps, stay valid. Each keyField must name one of the fields of its own kind.
    // Positions have only an id and a code; their empty field list is what makes crea_curs()
    // create a bare cursor without a file.
    static const std::vector<ImportKind> kKinds{
        {.id = ImportKind::kStockCards,
         .code = "sk",
         .sourceAlias = "SKLAD",
         .keyField = "SJKPOV",
         .fields = stockCardFields(),
         .allowsExpressions = true},
        {.id = ImportKind::kCustomers,
         .code = "zk",
         .sourceAlias = "ZAKAZNIK",
         .keyField = "Z_HLEDAT",
         .fields = customerFields()},
        {.id = ImportKind::kVehicles,
         .code = "vz",
         .sourceAlias = "VOZIDLA",
         .keyField = "V_VIN",
         .fields = vehicleFields(),
         .loadsExclusively = true},
        {.id = ImportKind::kPositions, .code = "po"},
        {.id = ImportKind::kPriceList,
         .code = "ce",
         .sourceAlias = "ZDROJ",
         .keyField = "SJKPOV",
         .fields = priceListFields()},
    };
    return kKinds;
}

}  // namespace dms
