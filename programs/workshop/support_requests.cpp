/*
 * Hands requests to the support object and reports whether they were done. The public functions
 * differ in the Errand they fill in, and ask() does the rest: it gets the object, builds the
 * request, runs it and reads the outcome. If there is no object, the failure is logged and the
 * answer is false.
 */
#include "programs/workshop/support_requests.h"

namespace dms {
namespace {

/// The only make whose lists the support program updates.
constexpr int kListsMake = 5;

struct Errand {
    QString kind;
    int warehouse = 0;
    int make = 0;
    QString caption;
    SupportSwitches switches;
    // Logged after the general message when there is no support object.
    QString failure;
};

void logEvent(Context& context, const Errand& errand, const QString& text) {
    // The host's own log function is optional; without it the text goes to the context's log as an
    // error.
    if (const auto& write = context.application().podpory_zapis_log)
        write(errand.kind, {}, errand.make, 0, text);
    else
        context.log(Error(kOperationFailed, text), errand.kind);
}

bool ask(Context& context, const Errand& errand) {
    opodpory* support = supportObject(context);
    if (!support) {
        logEvent(context, errand, context.text("10631850"));
        logEvent(context, errand, errand.failure);
        return false;
    }
    SupportRequest request = crea_podp();
    // Kind and make together form the name: "BD" for make 5 gives "BD5".
    request.name = errand.kind + QString::number(errand.make);
    request._skladid = errand.warehouse;
    request._znacka = errand.make;
    request.caption = errand.caption;

    support->evysledek.reset();  // an earlier request's outcome is not this one's
    support->oPodpory(context, request, errand.switches);
    // A request that left no outcome counts as not done.
    return support->evysledek.value_or(false);
}

bool updateList(Context& context, const QString& kind, const QString& caption, const QString& failure) {
    // The lists are asked for with warehouse 0 and the third switch set.
    return ask(context, {kind, 0, kListsMake, caption, {.third = true}, failure});
}

}  // namespace

opodpory* supportObject(Context& context) {
    // A reference, so a new object is kept in goPodpory for later calls and stays owned there;
    // callers must not delete the pointer they get. If none could be made, the next call tries
    // again.
    auto& support = context.variables.goPodpory;
    if (!support)
        support = context.siblings.createSupport(context);
    return support.get();
}

bool VYTVOR_KX(Context& context, int warehouse, int make) {
    return ask(context, {"KX", warehouse, make, context.text("10631849"), {}, context.text("10631851")});
}

bool AKTUALIZACE_BD(Context& context) {
    return updateList(context, "BD", "Seznam bonusovaných dílů",
                      "Nepodařilo se vytvořit objekt pro aktualizaci seznamu bonusovaných dílů.");
}

bool AKTUALIZACE_MK(Context& context) {
    return updateList(context, "MK", "Seznam marketingových kódů",
                      "Nepodařilo se vytvořit objekt pro aktualizaci seznamu marketingových kódů.");
}

}  // namespace dms
