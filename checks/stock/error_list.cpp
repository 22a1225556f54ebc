/*
 * Reads the host's error list once, in the constructor, into a table of verdicts by movement and
 * the place of one item's row. Questions are answered from that copy, so later changes to the list
 * go unnoticed; only noteOutcome returns to the cursor.
 */
#include "checks/stock/error_list.h"

#include "platform/os/paths.h"

namespace dms {
namespace {

QString pathOfList(const Context& context) {
    return joinPath(context.application().cfl_temp, "LChyby.dbf");
}

}  // namespace

Cursor& StockErrorList::open(const Context& context) {
    const QString path = pathOfList(context);
    return context.files().isFile(path) ? context.session.open(path) : create(context);
}

Cursor& StockErrorList::create(const Context& context) {
    return context.session.createTable(
        pathOfList(context),
        {Structure::parse("txtchyby C(20), zaz_id I, polozid I, snazev C(50), sjkpov C(20), revize D, "
                          "txthlaseni C(15), txthlasena C(15), opravit L")});
}

StockErrorList::StockErrorList(Cursor* list, qint64 poloz_id) : list_(list) {
    if (!list_)
        return;
    list_->forEach([&](const Row& row) {
        const qint64 movementId = row.integer("zaz_id");
        if (movementId == 0) {
            // Where the list repeats an item or a movement, the first row counts.
            if (!listsItem() && row.integer("polozid") == poloz_id)
                itemRow_ = row.recordNumber();
        } else if (!verdicts_.contains(movementId)) {
            verdicts_[movementId] = row.logical("opravit") ? MovementVerdict::Delete : MovementVerdict::Keep;
        }
    });
}

void StockErrorList::noteOutcome(const QString& outcome) {
    // Call this only when listsItem() is true; otherwise there is no row to go to, and perhaps no
    // list either.
    list_->goTo(itemRow_);
    list_->update({{"txthlaseni", outcome}, {"txthlasena", ""}});
}

}  // namespace dms
