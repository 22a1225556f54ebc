/*
 * Writes the standard formats straight into the settings of the context's session, and ends the
 * application after a last save.
 */
#include "programs/session/session_setup.h"

#include <QCoreApplication>

namespace dms {

void private_setcollection(Context& context, CurrencySetup currency) {
    SessionSettings& settings = context.session.settings();
    settings.hideDeleted = true;

    Formats& formats = settings.formats;
    formats.decimals = 2;
    formats.century = true;
    formats.dates = Formats::Dates::German;
    formats.hours24 = true;
    formats.decimalPoint = u',';
    // With `Unchanged` both the symbol and its place stay as the session has them.
    if (currency == CurrencySetup::FromHost) {
        formats.currencySymbol = context.configuration().cCurrency_Symbol;
        formats.currencyAfterAmount = true;
    }
}

void UKONCI_PROGRAM(Context& context) {
    try {
        if (context.goSklad)
            context.goSklad->save_inf();
    } catch (const Error& error) {
        context.report(error, "UKONCI_PROGRAM");  // a full disk must not keep the user from leaving
    }
    // This only tells the event loop to end; control still returns to the caller.
    QCoreApplication::exit();
}

}  // namespace dms
