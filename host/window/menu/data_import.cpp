/*
 * Adds a menu entry that opens the import form, marked as needing the tables closed and tied to
 * the user's right to change the warehouse.
 */
#include "host/window/menu/menu.h"
#include "servisw/forms/import/window/frmformatin.h"

namespace dms {
namespace {

void importData(Workshop& host, QWidget*) {
    runForm<frmformatin>(host.context());
}

const MenuSubject kDataImport{80,
                              "&Nástroje",
                              {{.name = "frmformatin",
                                .caption = "Import dat z jiného systému…",
                                .open = importData,
                                .needsTablesClosed = true,
                                .mayOpen = mayChangeWarehouse}}};

}  // namespace
}  // namespace dms
