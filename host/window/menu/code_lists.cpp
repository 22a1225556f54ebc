/*
 * Provides two groups of menu entries for the code lists: one opens a list for maintenance, the
 * other opens a picker and shows what was picked. Both carry the same title, so the main window
 * joins them into one menu. maintain() serves the first group for any form type, and the functions
 * of the second pass their result on to showPicked().
 */
#include "host/window/menu/menu.h"
#include "servisw/forms/code_lists/catalogue/frmsklkat.h"
#include "servisw/forms/code_lists/frmmj.h"
#include "servisw/forms/code_lists/frmsklad_rs.h"
#include "servisw/forms/code_lists/frmucty.h"

namespace dms {
namespace {

template <class List>
void maintain(Workshop& host, QWidget*) {
    runForm<List>(host.context());
}

/// Tells what a calling form would take over.
void showPicked(Context& context, const PickResult& picked, const QStringList& fields) {
    // A picker that was left without confirming shows no message.
    if (!picked || picked->lnReturn != PickedRow::kConfirmed)
        return;
    QStringList values;
    for (const QString& field : fields)
        values << picked->fields.text(field);
    // Only the ends are trimmed, so "221", "" and "Díly" give "221  Díly" with two spaces. A
    // confirmed row whose fields are all blank becomes empty and is reported as no choice.
    const QString row = values.join(u' ').trimmed();
    context.desktop.show({row.isEmpty() ? "Nebyl vybrán žádný záznam." : "Vybráno: " + row,
                          "Výběr z číselníku", Icon::Information});
}

void chooseAccount(Workshop& host, QWidget*) {
    Context& context = host.context();
    showPicked(context, pickAccount(context, {context.warehouse().sklad_id}), {"sucet", "sanal", "stext"});
}

void chooseUnit(Workshop& host, QWidget*) {
    showPicked(host.context(), pickUnit(host.context(), {"KS"}), {"sjedno", "nazev"});
}

void chooseDiscountGroup(Workshop& host, QWidget*) {
    Context& context = host.context();
    showPicked(context, pickDiscountGroup(context, {context.warehouse().sklad_id}), {"rs", "stext"});
}

void chooseMarketingCode(Workshop& host, QWidget*) {
    showPicked(host.context(), pickMarketingCode(host.context(), {}), {"smarkkod", "kat_nazev"});
}

const MenuSubject kCodeLists{
    30,
    "&Číselníky",
    {
        {"frmucty", "Skladové účty", maintain<frmucty>, false, mayChangeWarehouse},
        {"frmmj", "Měrné jednotky", maintain<frmmj>, false, mayChangeWarehouse},
        {"frmsklad_rs", "Rabatové skupiny", maintain<frmsklad_rs>, false, mayChangeWarehouse},
        {"frmsklkat", "Marketingové kódy", maintain<frmsklkat>, false, mayChangeWarehouse},
    }};

// The names differ from those in the first group, because an entry is looked up by its name.
const MenuSubject kPicks{
    31,
    "&Číselníky",
    {
        {"frmucty_vyber", "Výběr účtu", chooseAccount, false, mayChangeWarehouse},
        {"frmmj_vyber", "Výběr měrné jednotky", chooseUnit, false, mayChangeWarehouse},
        {"frmsklad_rs_vyber", "Výběr rabatové skupiny", chooseDiscountGroup, false, mayChangeWarehouse},
        {"frmsklkat_vyber", "Výběr marketingového kódu", chooseMarketingCode, false, mayChangeWarehouse},
    }};

}  // namespace
}  // namespace dms
