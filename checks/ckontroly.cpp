/*
 * Runs the checks and turns their text into an answer and, if wanted, a report; the stock check
 * can lead on to a repair form instead. The text checks hand their findings to report(), which
 * passes a non-empty text to show(), and that writes a file for the viewer to read back. The stock
 * check works on its own cursors from stockTable(), which stay open between items until the
 * destructor closes them.
 */
#include "checks/ckontroly.h"

#include "checks/findings/findings.h"
#include "checks/findings/frmkontroly.h"
#include "checks/repair/frmstav.h"
#include "checks/stock/error_list.h"
#include "platform/os/paths.h"
#include "platform/values/text.h"
#include "platform/widgets/busy_cursor.h"

namespace dms {

// The names have to match those that stockTable() builds, a table name plus _k. SKZASOB_K is open
// only if an item with batches came up.
ckontroly::~ckontroly() {
    for (const char* alias : {"sklad_k", "skarty_k", "skzasob_k", StockErrorList::kAlias})
        context_.session.close(alias);
}

namespace {

/// A check reads whole tables.
QString checked(const std::function<QString()>& check) {
    // Ends with this function, so the busy cursor is gone before report() opens the viewer.
    const BusyCursor busy;
    return check();
}

}  // namespace

bool ckontroly::kon_vzk(QWidget* loForm, Variants lcAll, Reporting lnFlag) {
    return report(checked([&] { return variantFindings(context_, lcAll == Variants::All); }), "err_vzk.txt",
                  context_.text("KVU73"), loForm, lnFlag);
}

bool ckontroly::kon_nahr(QWidget* loForm, const QString& lcSjkpov) {
    return report(checked([&] { return substituteFindings(context_, lcSjkpov); }), "err_nahr.txt",
                  context_.text("KVU402"), loForm);
}

bool ckontroly::kon_sucty(QWidget* loForm, Reporting lnFlag) {
    return report(checked([&] { return accountFindings(context_); }), "err_sucty.txt", context_.text("KVU73"),
                  loForm, lnFlag);
}

// Does not go through report(), so even an empty text is written and shown.
void ckontroly::kon_file(const QString& lcError, const QString& lcCaption) {
    show(lcError, "err_file.txt", lcCaption, nullptr);
}

bool ckontroly::report(const QString& findings, const QString& fileName, const QString& caption,
                       QWidget* loForm, Reporting reporting) {
    if (!findings.isEmpty() && reporting == Reporting::Show)
        show(findings, fileName, caption, loForm);
    return findings.isEmpty();
}

void ckontroly::show(const QString& text, const QString& fileName, const QString& caption, QWidget* loForm) {
    const QString& folder = context_.configuration().uzi_sloncc;
    const QString path = joinPath(folder, fileName);
    context_.files().makeFolder(folder);
    // Must come before the form is run, because frmkontroly::Init() reads the text from this path.
    context_.files().writeAll(path, encode(text));
    runForm<frmkontroly>(context_, frmkontroly::Parameters{caption, path, loForm});
}

Cursor& ckontroly::stockTable(const QString& table) {
    const QString alias = table + "_k";
    // A cursor left open for an earlier item is used again: sklad is looked up as sklad_k.
    Cursor* cursor = context_.session.find(alias);
    if (!cursor)
        cursor = &context_.session.open(context_.dataPath("sklady\\" + table), {.alias = alias});
    cursor->setOrder({"poloz_id"});
    return *cursor;
}

StockFault ckontroly::kon_stav(qint64 lnPoloz_id, Silently) {
    const BusyCursor busy;
    Cursor& item = stockTable("sklad");
    // Leaves the cursor on the item, from which the rules are read here and the wording of the
    // repair question later.
    item.find({{"poloz_id", lnPoloz_id}});
    const StockRules rules = stockRulesOf(context_, item);
    const Cursor& movements = stockTable("skarty");
    const Cursor* batches = rules.keepsBatches ? &stockTable("skzasob") : nullptr;
    return stockBalanceOf(lnPoloz_id, item, movements, batches, rules).fault();
}

bool ckontroly::wantsRepair(const Row& item) const {
    const QString question = context_.text("KVU403") + trim(item.text("sjkpov")) + "    '" +
                             trim(item.text("snazev")) + context_.text("KVU404") + '\n' +
                             context_.text("KVU405");
    context_.desktop.bell();
    return context_.desktop.show({question, context_.text("KVU54"), Icon::Question, Buttons::YesNo}) ==
           Answer::Yes;
}

ckontroly::StockResult ckontroly::kon_stav(qint64 lnPoloz_id) {
    if (kon_stav(lnPoloz_id, Silently{}) == StockFault::None)
        return {.llRetval = true};
    // Answering No gives the defaults, lnReturn 1 and llRetval false: the fault stays, but the
    // caller may go on.
    if (!wantsRepair(stockTable("sklad")))
        return {};
    const auto form = createForm<frmstav>(context_, lnPoloz_id, true);
    if (!form)
        return {};
    form->showModal();
    return {form->lnReturn, form->llRetval};
}

}  // namespace dms
