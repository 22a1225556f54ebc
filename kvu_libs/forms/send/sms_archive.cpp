/*
 * Tells from the table of sent SMS whether a contact has received messages, and lists them. The
 * table stays open while the object lives. hasMessagesTo searches a set of numbers gathered once,
 * whereas history goes through the rows on each call. Both use the same matcher and so agree on
 * which numbers belong to a contact.
 */
#include "kvu_libs/forms/send/sms_archive.h"

#include "kvu_libs/forms/send/mail_host.h"
#include "platform/os/paths.h"
#include "platform/values/text.h"

namespace dms {
namespace {

QString archivePath(const Context& context) {
    return isStandalonePayroll(context) ? joinPath(trim(context.variables.ini_datasp), "smsarch.dbf")
                                        : context.dataPath("free\\smsarch.dbf");
}

// Only the contact loses its blanks. "600000101" matches a stored "+420600000101", but not the
// other way round. The test for emptiness is needed because every text contains the empty one.
auto numberMatcher(QString contact) {
    return [bare = contact.remove(u' ')](const QString& number) {
        return !bare.isEmpty() && number.contains(bare);
    };
}

}  // namespace

// smsarch_ refers to a cursor obtained from tables_, so tables_ must stay declared before it.
SmsArchive::SmsArchive(Context& context)
    : context_(context),
      tables_(context.session),
      smsarch_(tables_.use(archivePath(context), {.order = "sms_cmob", .readOnly = true})) {}

bool SmsArchive::hasMessagesTo(const QString& contact) {
    // Gathered in a local set first, so a read that throws leaves numbers_ unset and the next call
    // starts afresh.
    if (!numbers_) {
        QSet<QString> numbers;
        smsarch_.forEach([&](const Row& row) { numbers.insert(row.text("sms_cmob")); });
        numbers_ = std::move(numbers);
    }
    // A lookup by hash would not do, since the contact may be just a part of the number.
    return std::any_of(numbers_->cbegin(), numbers_->cend(), numberMatcher(contact));
}

QString SmsArchive::history(const QString& contact) {
    // A standalone payroll program may have no table of users.
    const QString usersPath = context_.dataPath("uzivatel\\uzivev_d.dbf");
    OpenTables tables(context_.session);
    Cursor* users = context_.files().isFile(usersPath) ? &tables.use(usersPath, {.readOnly = true}) : nullptr;

    // Every row counts, not only a run of neighbours in the index: "+420600000101" sorts far from
    // "600000101".
    QString history;
    smsarch_.forEach([&, matches = numberMatcher(contact)](const Row& row) {
        if (!matches(row.text("sms_cmob")))
            return;
        // find places the users cursor on the row whose name is read below, so it has to run
        // first.
        const bool isKnown = users && users->find({{"uzi_id", row.value("uzi_id")}}, "uzi_id");
        // Prepending reverses the order in which the rows are visited.
        history.prepend(QString("%1\nUživatel: %2\n\nText zprávy: \n%3\n\n\n")
                            .arg(displayText(row.value("sms_tode"), {}, context_.formats()),
                                 isKnown ? users->text("uzi_jmeno") : "Neznámý uživatel",
                                 row.text("sms_text")));
    });
    return history;
}

}  // namespace dms
