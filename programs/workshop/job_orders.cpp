/*
 * Finds the hourly rates of a labour position and lists other open job orders of a customer and a
 * vehicle. HOD_SAZBA() reads the current row of `aopozice` and may move `typsazby`.
 * KONTROLA_ZAKAZEK() splits its key into two ids and lets openOrders() write a list for each.
 */
#include "programs/workshop/job_orders.h"

#include <QtEndian>

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kOwnRatesProfession = 99;
constexpr int kIdBytes = 4;

enum OpenOrderScope { kUnset = 0, kVehicleOnly = 1, kCustomerOnly = 2, kBoth = 3 };

/// A row lists its variants in cells of two characters.
bool hasVariant(const QString& variants, const QString& variant) {
    // Steps of two keep a match on the cell borders: in "A1B2" the variant "B2" is found, but "1B"
    // is not.
    for (qsizetype at = 0; at < variants.size(); at += 2) {
        if (QStringView(variants).mid(at).startsWith(variant))
            return true;
    }
    return false;
}

qint32 idIn(const QByteArray& key, int offset) {
    // The key holds ids with the sign bit flipped, so that negative ones sort first. Flipping it
    // back turns the bytes 80 00 00 05 into 5.
    return static_cast<qint32>(qFromBigEndian<quint32>(key.constData() + offset) ^ 0x8000'0000u);
}

QString openOrders(const Cursor& orders, const Record& owner, const QString& current,
                   const QString& heading) {
    QStringList numbers;
    orders.forEach(owner, [&](const Row& order) {
        if (order.value("adatfa").isEmpty() && order.text("czak") != trimRight(current))
            numbers << order.text("czak");
    });
    if (numbers.isEmpty())
        return {};
    std::ranges::sort(numbers, [](const QString& a, const QString& b) { return compareEncoded(a, b) < 0; });
    // The blank line at the end keeps the customer's list apart from the vehicle's.
    return heading + "\n • " + numbers.join("\n • ") + "\n\n";
}

}  // namespace

HourlyRates HOD_SAZBA(DataSession& session, const QString& variant) {
    // Without this an empty variant would match the first cell of any row that lists variants.
    if (Value(variant).isEmpty())
        return {};
    const Cursor& position = session.cursor("aopozice");
    if (position.integer("bkods") == kOwnRatesProfession)
        return {position.number("bhodc"), position.number("bhodm")};

    Cursor& rates = session.cursor("typsazby");
    rates.setOrder({"profese"});
    for (const RecordNumber number : rates.findAll({{"profese", position.value("bkods")}}, "profese")) {
        // `typsazby` stays on the row that matched, or on the last one tried.
        rates.goTo(number);
        if (hasVariant(rates.value("yy_rcc").text(), variant))
            return {rates.number("yy_psc"), rates.number("yy_pmc")};
    }
    return {};
}

QString KONTROLA_ZAKAZEK(const Context& context, const QByteArray& key, const QString& currentOrder) {
    // idIn() reads four bytes without a check of its own, so the length must be right here.
    if (key.size() != 2 * kIdBytes)
        throw Error(kInvalidArgument, "Klíč zákazníka a vozidla musí mít osm znaků.");
    const qint32 customer = idIn(key, 0);
    const qint32 vehicle = idIn(key, kIdBytes);
    // A missing setting works like kBoth; a number outside the enumeration asks for neither list.
    const int scope = context.application().oZakOsna.o_otevzakk.value_or(kUnset);
    const bool both = scope == kUnset || scope == kBoth;
    const Cursor& orders = context.session.cursor("aozak");

    QString text;
    if (both || scope == kCustomerOnly)
        text += openOrders(orders, {{"z_id", customer}}, currentOrder, context.goLn.PP("1061515"));
    // Id 0 means no vehicle, and must not gather the orders that have none.
    if ((both || scope == kVehicleOnly) && vehicle != 0)
        text += openOrders(orders, {{"v_id", vehicle}}, currentOrder, context.goLn.PP("1061516"));
    return text;
}

}  // namespace dms
