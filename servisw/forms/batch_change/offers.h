#pragma once

#include "platform/suite/context.h"

// What the editors of a batch change offer to choose from.
namespace dms {

/// How a new value is arrived at. In the mode list of a code, 2 means the value that is entered.
enum ChangeMode {
    kFromPriceList = 1,
    kEnteredCode = 2,
    kTimesCoefficient = 4,
    kPlusAmount = 5,
    kEnteredPrice = 6,
};

struct ModeOffer {
    int number;
    const char* textKey;
};

enum class ModeSet {
    None,
    Prices,
    PurchasePrice,  ///< as Prices for the makes that keep a purchase price; no modes for the others
    Calculated,
    Code,
    PriceListOnly,
};

std::vector<ModeOffer> modesOf(ModeSet set, int make);

/// A price that another can be worked out from.
struct BasePrice {
    QString text;
    QString field;  ///< of the host's view of the stock cards, as "vsklad.scena"
    int number = 0;
};

std::vector<BasePrice> basePrices(const Context& context);

struct PriceListOffer {
    QString popis;   ///< description
    QString soubor;  ///< file name, in capitals
};

/// The rows of the register `cenik_x`, by its second field. It is read in a session of its own.
std::vector<PriceListOffer> readPriceLists(const Context& context);

/// The file name of the warehouse's own price list, in capitals.
QString defaultPriceList(const CurrentWarehouse& warehouse);

/// For each of the fields of `sklad`: blanks as wide as the field, then its distinct values in all
/// warehouses, ascending. The table is read once, in a session of its own.
QMap<QString, QStringList> valuesInUse(const Context& context, const QStringList& fields);

/// The caption of the flag that keeps a card out of the importer's system; nothing for a make without one.
std::optional<QString> importerFlagCaption(const Context& context);

}  // namespace dms
