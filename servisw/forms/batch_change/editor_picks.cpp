/*
 * Opens the list behind an editor's pick button and writes the confirmed choice into the boxes.
 * Code lists hand back a row of named fields, which takeOver() spreads over the boxes and compares
 * with what they held. Suppliers, manufacturers and customs codes fill their one box directly, and
 * pickInto() then returns false. A cancelled pick leaves the boxes as they were.
 */
#include "servisw/forms/batch_change/editor_picks.h"

#include "platform/tables/guards.h"
#include "platform/values/text.h"
#include "servisw/forms/code_lists/pick.h"

namespace dms {
namespace {

/// The box's text or, when that is empty, the field of the code list's main row.
QString typedOrMain(const TextBox& box, const QString& alias, Record mainRow, const QString& field) {
    QString text = trim(box.value().text());
    if (text.isEmpty()) {
        const Cursor& list = box.context().session.cursor(alias);
        // Several main rows may match, and the first one counts. Without any, the text stays empty
        // and the list opens without a starting value.
        if (const auto found = list.findAll(mainRow.set("shlavni", true)); !found.empty())
            text = list.rowAt(found.front())->value(field).text();
    }
    return text;
}

/// `fields` has one name for each box.
bool takeOver(const BatchEditor& editor, const PickResult& picked, const QStringList& fields) {
    if (!picked || picked->lnReturn != PickedRow::kConfirmed)
        return false;
    bool differs = false;
    // Goes by position: with {"sucet", "sanal"} the first box gets `sucet` and the second `sanal`.
    // The comparison has to come before setValue(), which would make both sides equal.
    for (int each = 0; each < fields.size(); ++each) {
        const Value& value = picked->fields.value(fields[each]);
        differs |= value != editor.boxes[each]->value();
        editor.boxes[each]->setValue(value);
    }
    // Picking the same row again still counts when the list itself was changed meanwhile.
    return differs || picked->changerec;
}

Error notAvailable(const QString& list) {
    return Error(kOperationFailed, list + " není k dispozici.");
}

void pickSupplier(PickedValueBox& box) {
    const auto& customers = box.context().configuration().zakaznik_evidence;
    if (!customers)
        throw notAvailable("Seznam dodavatelů");
    // The user's rights may have blanked the box, which leaves a text in it.
    const int start = box.value().is(Value::Type::Number) ? box.value().number().toInt() : 0;
    // Number and code are set together, so `lcKod` belongs to the supplier in the box after each
    // pick.
    if (const auto picked = customers(PickedCustomer::kPickMode, start, PickedCustomer::kSuppliers)) {
        box.setValue(picked->z_id);
        box.lcKod = picked->z_kod;
    }
}

void pickManufacturer(PickedValueBox& box) {
    const auto list = box.context().siblings.createManufacturerList(box.context());
    if (!list)
        throw notAvailable("Seznam výrobců");
    if (const auto result = list->showModal(0, true); result && result->lnReturn == 1)
        box.setValue(result->Vyr_id);
}

void pickCustomsCode(PickedValueBox& box) {
    const auto list = box.context().siblings.createCustomsCodeList(box.context());
    if (!list)
        throw notAvailable("Celní sazebník");
    if (const auto code = list->showModal(trim(box.value().text())))
        box.setValue(*code);
}

}  // namespace

bool pickInto(BatchEditor& editor) {
    Context& context = editor.context();
    // Lives to the end of the function, so it also covers the exits by return and by an exception
    // from notAvailable().
    const KeepSelection selection(context.session);
    const int warehouse = context.warehouse().sklad_id;
    // Taken before the switch, so the editor must have at least one box.
    PickedValueBox& box = *editor.boxes.front();

    switch (editor.design.pick.list) {
        case PickedFrom::Accounts: {
            const Record ofWarehouse{{"sklad_id", warehouse}};
            // front() is the account's box and back() the one for `sanal`. Each falls back to the
            // warehouse's main row by itself: with an account typed and the other box empty, only
            // `sanal` comes from that row.
            const AccountPick start{warehouse, typedOrMain(box, "sucty", ofWarehouse, "sucet"),
                                    typedOrMain(*editor.boxes.back(), "sucty", ofWarehouse, "sanal")};
            return takeOver(editor, pickAccount(context, start), {"sucet", "sanal"});
        }
        case PickedFrom::Units:
            return takeOver(editor, pickUnit(context, {typedOrMain(box, "mjed", {}, "sjedno")}), {"sjedno"});
        case PickedFrom::MarketingCodes:
            return takeOver(editor, pickMarketingCode(context, {trim(box.value().text())}), {"smarkkod"});
        case PickedFrom::DiscountGroups:
            return takeOver(editor, pickDiscountGroup(context, {warehouse, box.value().text()}), {"rs"});
        case PickedFrom::Suppliers:
            pickSupplier(box);
            break;
        case PickedFrom::Manufacturers:
            pickManufacturer(box);
            break;
        case PickedFrom::CustomsCodes:
            pickCustomsCode(box);
            break;
        case PickedFrom::Nothing:
            break;
    }
    return false;
}

}  // namespace dms
