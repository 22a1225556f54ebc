/*
 * Answers questions about the open job order from the host's object and tables, and prepares
 * changes to its rows. Reads of the header go through exists() where a missing job order must read
 * as empty. Changes to the description stay uncommitted, so that the caller can make them part of
 * its own transaction.
 */
#include "Didir214/order/open_order.h"

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kCalculationOrder = 6;        // aozak.tzk_tzk
constexpr int kInspectionDescription = 11;  // zak_values.zv_typ
constexpr quint32 kKeepsJobs = 1u << 8;     // z_flags1

}  // namespace

bool OpenOrder::exists() const {
    // find() may give null, unlike table(), whose result is used unchecked; so this test comes
    // before any use of the header.
    const Cursor* aozak = context_.session.find("aozak");
    return lZeZakazky() && aozak && !aozak->atEnd();
}

QString OpenOrder::czak() const {
    return trimRight(object().czak.value_or(QString()));
}

bool OpenOrder::isCalculation() const {
    return exists() && table("aozak").integer("tzk_tzk") == kCalculationOrder;
}

QString OpenOrder::filedCode() const {
    return exists() ? table("aozak").text("aprohkod") : QString();
}

int OpenOrder::filedKm() const {
    return exists() ? table("aozak").number("aprohkm").toInt() : 0;
}

void OpenOrder::reloadHeader() const {
    table("aozak").reload();
}

// Reads the header without asking exists(), so description() and setDescription() need a job order
// whose header is at hand.
Record OpenOrder::descriptionKey() const {
    return {{"rec_id", table("aozak").value("aozak_id")}, {"zv_typ", kInspectionDescription}};
}

QString OpenOrder::description() const {
    Cursor& values = table("zak_values");
    return values.find(descriptionKey(), "RECTYPVAL") ? trimRight(values.text("zv_valuem")) : QString();
}

void OpenOrder::setDescription(const QString& p_popis) const {
    Cursor& values = table("zak_values");
    // Reusing a row that is already there keeps one description for each header when inspections
    // are filed in turn.
    if (values.find(descriptionKey(), "RECTYPVAL"))
        values.set("zv_valuem", p_popis);
    else
        values.insert(descriptionKey().set("zv_valuem", p_popis));
}

void OpenOrder::addJob(Record& row) const {
    const HostApplication& goApp = context_.application();
    // The mask is 256, so flags of 256 or 257 pass and 255 does not. Otherwise the row keeps the
    // ajobs_id it came with, if any.
    if ((goApp.oObecneNastaveni.z_flags1 & kKeepsJobs) && goApp.cntJoby && goApp.cntJoby->lstSeznam > 0)
        row.set("ajobs_id", goApp.cntJoby->lstSeznam);
}

void OpenOrder::setResult(HostApplication::InspectionResult::Action iAkce) const {
    if (context_.goApp && context_.goApp->oProhlidka)
        context_.goApp->oProhlidka->iAkce = iAkce;
}

// Trimmed after the cut, because the cut can leave a space at the end: at width 5, "abcd ef"
// becomes "abcd " and then "abcd".
QString asStored(const Cursor& table, FieldRef field, const QString& text) {
    return trimRight(text.left(table.structure()[field].width));
}

}  // namespace dms
