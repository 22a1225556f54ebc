/*
 * Reads and writes single numbers of the first settings row. Errors while writing are reverted and
 * logged but not passed on, so a caller of store() is not told of them.
 */
#include "Didir214/module/settings.h"

namespace dms {

InspectionSettings::InspectionSettings(Context& context)
    : context_(context), nastproh_(context.session.cursor(kAlias)) {
    try {
        if (nastproh_.recordCount() == 0) {
            nastproh_.insert({{"cenypol", int{kTickedRows}}, {"cenymat", int{kPriceList}}});
            nastproh_.commit();  // a buffered table would keep it until some other write went out
        }
    } catch (const Error& error) {
        nastproh_.revert();
        context_.log(error, kAlias);
    }
}

int InspectionSettings::value(const char* field) const {
    nastproh_.first();
    return nastproh_.number(field).toInt();
}

void InspectionSettings::store(const char* field, int wanted) {
    try {
        // value() also makes the first row current, which set() then writes to. An equal value
        // causes no write at all.
        if (value(field) != wanted) {
            nastproh_.set(field, wanted);
            nastproh_.commit();
        }
    } catch (const Error& error) {
        nastproh_.revert();
        context_.log(error, kAlias);
    }
}

}  // namespace dms
