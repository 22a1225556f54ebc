/*
 * Adds the tools to the host's menu: open orders, list updates, backup and table maintenance. The
 * first two work with the host's tables open, the last two while the host has closed them. Results
 * come back to the user in message boxes.
 */
#include "host/window/menu/menu.h"
#include "programs/backup/backups.h"
#include "programs/forms/cdotaz1.h"
#include "programs/forms/cfiledbf.h"
#include "programs/forms/message_boxes.h"
#include "programs/workshop/job_orders.h"
#include "programs/workshop/support_requests.h"

namespace dms {
namespace {

constexpr int kQuestionIcon = 32;
constexpr int kInformationIcon = 64;

void maintainTables(Workshop& host, QWidget*) {
    // A system user gets filedbf; anyone else gets the form restricted by kListOnly.
    if (isSystemUser(host.context().configuration()))
        filedbf(host.context());
    else
        runForm<cfiledbf>(host.context(), cfiledbf::kListOnly);
}

void showOpenOrders(Workshop& host, QWidget*) {
    // Reads the row on which the host's own cursor stands, so the answer concerns the order
    // selected there.
    const Cursor& order = host.session().cursor("aozak");
    // The two numbers are joined as bytes, `z_id` first; swapping them would give a different key.
    const QByteArray key =
        sortableBytes(order.number("z_id").toInt()) + sortableBytes(order.number("v_id").toInt());
    // Trimmed, so that a result of mere blanks counts as no other order.
    const QString list = KONTROLA_ZAKAZEK(host.context(), key, order.text("czak")).trimmed();
    cmbx(host.context(), {list.isEmpty() ? "Zákazník ani vozidlo nemají jinou otevřenou zakázku." : list},
         kInformationIcon, "Zakázka " + order.text("czak"));
}

void updateLists(Workshop& host, QWidget*) {
    // Each caption in the button string is followed by the number returned for it: 1, 2, or 0 for
    // "Storno".
    const int choice =
        cmessagebox(host.context(), "Aktualizace seznamů", "Který seznam má program podpory aktualizovat?",
                    kQuestionIcon, "\\<Bonusované díly;1;\\<Marketingové kódy;2;\\<Storno;0");
    if (choice == 0)
        return;
    // Any choice other than 0 or 1 lands in the second update, so a further button needs its own
    // case here.
    const bool done = choice == 1 ? AKTUALIZACE_BD(host.context()) : AKTUALIZACE_MK(host.context());
    cmbx(host.context(),
         {done ? "Seznam byl aktualizován." : "Seznam nebyl aktualizován; důvod je v protokolu podpory."},
         kInformationIcon);
}

const MenuSubject kTools{
    80,
    "&Nástroje",
    {
        {"kontrola_zakazek", "Další otevřené zakázky", showOpenOrders},
        {"cdotaz1", "Aktualizace seznamů…", updateLists},
        {"ozaloha", "Záloha dat…", [](Workshop& host, QWidget*) { filezal(host.context()); }, true},
        {"cfiledbf", "Údržba tabulek…", maintainTables, true},
    }};

}  // namespace
}  // namespace dms
