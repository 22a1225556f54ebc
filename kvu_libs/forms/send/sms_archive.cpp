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

auto numberMatcher(QString contact) {
    return [bare = contact.remove(u' ')](const QString& number) {
        return !bare.isEmpty() && number.contains(bare);
    };
}

}  // namespace

SmsArchive::SmsArchive(Context& context)
    : context_(context),
      tables_(context.session),
      smsarch_(tables_.use(archivePath(context), {.order = "sms_cmob", .readOnly = true})) {}

bool SmsArchive::hasMessagesTo(const QString& contact) {
    if (!numbers_) {
        QSet<QString> numbers;
        smsarch_.forEach([&](const Row& row) { numbers.insert(row.text("sms_cmob")); });
        numbers_ = std::move(numbers);
    }
    return std::any_of(numbers_->cbegin(), numbers_->cend(), numberMatcher(contact));
}

QString SmsArchive::history(const QString& contact) {
    // A standalone payroll program may have no table of users.
    const QString usersPath = context_.dataPath("uzivatel\\uzivev_d.dbf");
    OpenTables tables(context_.session);
    Cursor* users = context_.files().isFile(usersPath) ? &tables.use(usersPath, {.readOnly = true}) : nullptr;

    const auto belongs = [matches = numberMatcher(contact)](const Row& row) {
        return matches(row.text("sms_cmob"));
    };
    QString history;
    for (smsarch_.locate(belongs); !smsarch_.atEnd() && belongs(smsarch_); smsarch_.next()) {
        const bool isKnown = users && users->find({{"uzi_id", smsarch_.value("uzi_id")}}, "uzi_id");
        history.prepend(QString("%1\nUživatel: %2\n\nText zprávy: \n%3\n\n\n")
                            .arg(displayText(smsarch_.value("sms_tode"), {}, context_.formats()),
                                 isKnown ? users->text("uzi_jmeno") : "Neznámý uživatel",
                                 smsarch_.text("sms_text")));
    }
    return history;
}

}  // namespace dms
