/*
 * Tells companies from sole traders by comparing the company number with the start of the number
 * inside the tax number.
 */
#include "servisw/forms/import/transfer/legal_form.h"

#include <algorithm>

namespace dms {
namespace {

/// Tax numbers are written "123-12345678", "12345678/123" or "CZ12345678".
QString numberInside(const QString& dic) {
    if (dic.contains(u'-'))
        return dic.section(u'-', 1);
    if (dic.contains(u'/'))
        return dic.section(u'/', 0, 0);
    const auto firstDigit = std::ranges::find_if(dic, [](QChar c) { return c.isDigit(); });
    return dic.mid(firstDigit - dic.begin());
}

}  // namespace

LegalForm legalFormOf(const QString& ico, const QString& dic) {
    if (ico.trimmed().isEmpty() || dic.trimmed().isEmpty())
        return LegalForm::PrivatePerson;
    // Company number 12345678 with "CZ12345678" or "123-12345678" gives Company, with
    // "CZ8001011234" SoleTrader.
    return numberInside(dic).trimmed().startsWith(ico.trimmed()) ? LegalForm::Company : LegalForm::SoleTrader;
}

}  // namespace dms
