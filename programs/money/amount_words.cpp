/*
 * Spells an amount in Czech words, written together as one string. The crowns are split into
 * millions, thousands and the rest, each group is spelled by threeDigits(), and a noun in the
 * matching form follows. So 2345.07 with hellers gives "dvatisícetřistačtyřicetpětkorun/07
 * haleřů".
 */
#include "programs/money/amount_words.h"

#include <array>

#include "platform/values/error.h"

namespace dms {
namespace {

using Words = std::array<const char*, 10>;

constexpr Words kUnits{"", "jedna", "dvě", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět"};
constexpr Words kTeens{"deset",   "jedenáct", "dvanáct",  "třináct", "čtrnáct",
                       "patnáct", "šestnáct", "sedmnáct", "osmnáct", "devatenáct"};
// The first two are empty: 0 has no word, and threeDigits() takes 10 to 19 from kTeens.
constexpr Words kTens{"",        "",        "dvacet",    "třicet",   "čtyřicet",
                      "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát"};
constexpr Words kHundreds{"",       "jednosto", "dvěstě",  "třista", "čtyřista",
                          "pětset", "šestset",  "sedmset", "osmset", "devětset"};

/// A counted noun: behind one, behind two to four, and behind any other number.
struct Noun {
    const char* one;
    const char* few;
    const char* many;

    QString behind(int count) const {
        const int units = count % 10;
        // The teens go by the whole number and not by their last digit: 12 takes "korun", but 22
        // takes "koruny".
        if (count % 100 / 10 == 1 || units == 0 || units > 4)
            return many;
        return units == 1 ? one : few;
    }
};

constexpr Noun kCrowns{"koruna", "koruny", "korun"};
constexpr Noun kHellers{"haleř", "haleře", "haleřů"};
constexpr Noun kThousands{"tisíc", "tisíce", "tisíc"};
constexpr Noun kMillions{"milion", "miliony", "milionů"};

/// Crowns are counted in the feminine; thousands and millions in the masculine.
enum class Counting { Crowns, Groups };

QString threeDigits(int number, Counting counting) {
    const int hundreds = number / 100;
    const int tens = number / 10 % 10;
    const int units = number % 10;
    const bool groups = counting == Counting::Groups;

    // Thousands and millions take another form of two hundred than crowns do: 200000 begins with
    // "dvěsta", 200 with "dvěstě".
    const QString head = groups && hundreds == 2 ? "dvěsta" : kHundreds[hundreds];
    if (tens == 1)
        return head + kTeens[units];
    return head + kTens[tens] +
           (groups && units == 1   ? "jeden"
            : groups && units == 2 ? "dva"
                                   : kUnits[units]);
}

QString group(int count, const Noun& noun) {
    // An empty group drops its noun too, so 1000005 has no word for thousands.
    return count == 0 ? QString() : threeDigits(count, Counting::Groups) + noun.behind(count);
}

}  // namespace

QString amountInWords(const Decimal& amount, bool withHellers) {
    // The sign is dropped. Rounding comes before the limit, so 999999999.995 is refused as well.
    const Decimal exact = amount.abs().rounded(2);
    if (exact >= 1'000'000'000)
        throw Error(kNumericOverflow, QString("Částku %1 nelze vypsat slovy.").arg(amount.toString(2, u',')));
    // Below the limit the crowns fit an int, and the millions have at most three digits, as
    // threeDigits() needs.
    const int crowns = exact.toInt();
    const QString words = group(crowns / 1'000'000, kMillions) + group(crowns / 1000 % 1000, kThousands) +
                          threeDigits(crowns % 1000, Counting::Crowns) + kCrowns.behind(crowns);
    if (!withHellers)
        return words;

    const int hellers = ((exact - crowns) * 100).toInt();
    // Eleven has a spelling of its own on the documents already issued.
    const QString noun = hellers == 11 ? "haleřu" : kHellers.behind(hellers);
    return QString("%1/%2 %3").arg(words).arg(hellers, 2, 10, QChar(u'0')).arg(noun);
}

}  // namespace dms
