#include "kvu_libs/classlbs/cforms/cbaseform.h"
#include "platform/widgets/busy_cursor.h"

namespace dms {
namespace {

/// When the table refuses, the row is left as it was, not marked and waiting for a later commit.
void deleteAtOnce(Cursor& table) {
    const BusyCursor busy;  // the commit waits for the locks of its rows
    const bool hadChanges = table.rowState().changed();
    table.remove();
    try {
        table.commit();
    } catch (const Error&) {
        if (hadChanges)
            table.recall();
        else
            table.revert();
        throw;
    }
}

}  // namespace

bool cbaseform::commitRows(bool llAll) {
    const BusyCursor busy;  // the commit waits for the locks of its rows
    if (guarded([&] { currentTable().commit(llAll ? Rows::All : Rows::Current); }))
        return true;
    enableSaveAndRevert(true);
    return false;
}

bool cbaseform::recsave(bool llAll, QWidget* loObj) {
    if (const auto missing = loObj ? kontr_obj(*loObj) : std::nullopt) {
        context().desktop.bell();
        context().desktop.show(
            {text("KVU52") + missing->Comment + text("KVU53"), text("KVU54"), Icon::Information});
        missing->focus();
        return false;
    }
    if (!commitRows(llAll))
        return false;
    showViewing();
    refresh();
    return true;
}

void cbaseform::recrevert(bool llAll) {
    currentTable().revert(llAll ? Rows::All : Rows::Current);
    showViewing();
    refresh();
}

bool cbaseform::recordsave() {
    if (!changerecord())
        return true;
    if (confirms(text("KVU55") + '\n' + text("KVU56"), text("KVU57")))
        return recsave();
    recrevert();
    return true;
}

bool cbaseform::recdelete() {
    Cursor& table = currentTable();
    if (table.atEnd() || !confirms(text("KVU58"), text("KVU57")) || !guarded([&] { deleteAtOnce(table); }))
        return false;
    if (table.atEnd())
        table.last();
    else
        table.next();
    followCurrentRow();
    return true;
}

bool cbaseform::changerecord(const QString& lcAlias) {
    const Cursor* table = lcAlias.isEmpty() ? session().selected() : &session().cursor(lcAlias);
    return table && table->rowState().changed();
}

}  // namespace dms
