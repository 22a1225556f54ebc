/*
 * Builds one table of settings from layers, each overwriting the one before: the shipped file, the
 * shared file, the private file and an environment variable. read() parses a file and hands each
 * key to take(), which holds back the shared file's passwords; text() and number() answer from the
 * result. Keys are put in lower case both when stored and when looked up, so their case does not
 * matter.
 */
#include "host/workshop/host_settings.h"

#include <QStandardPaths>

#include "host/workshop/built_in_files.h"
#include "platform/os/private_file.h"
#include "platform/values/error.h"

namespace dms {

namespace {

// Looks only behind the last slash: "printing/pdf_owner_password" is a secret, "passwords/count"
// is not.
bool isSecret(const QString& key) {
    return key.section(u'/', -1).contains("password", Qt::CaseInsensitive);
}

}  // namespace

HostSettings::HostSettings(FileSystem& files, const QString& path, const QString& privatePath) {
    // The order of these reads is the order of precedence, because set() overwrites.
    read(shippedFile(), "host.ini");
    if (files.isFile(path)) {
        sharedFile_ = files.resolve(path);
        read(files.readAll(path), path, true);
    }
    if (files.isFile(privatePath))
        read(readPrivateFile(files, privatePath), privatePath);
    if (const QString password = qEnvironmentVariable("DIDIR214_MAIL_PASSWORD"); !password.isEmpty())
        set("mail/password", password);
}

QString HostSettings::privateFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Didir214/private.ini";
}

QByteArray HostSettings::shippedFile() {
    return builtInFile("host/workshop/host.ini");
}

void HostSettings::read(const QByteArray& content, const QString& origin, bool shared) {
    QString section;
    int lineNumber = 0;
    for (const QString& rawLine : QString::fromUtf8(content).remove(QChar::ByteOrderMark).split(u'\n')) {
        ++lineNumber;
        // Also removes the "\r" that a Windows line end leaves after the split.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        // The first "=" divides the line, so a value may hold more of them: "a = b=c" under "[x]"
        // gives the key "x/a" and the value "b=c". A line that starts with "=" has no key and is
        // refused.
        const qsizetype equals = line.indexOf(u'=');
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.sliced(1).chopped(1).trimmed();
        else if (equals > 0)
            take(section + u'/' + line.first(equals).trimmed(), line.sliced(equals + 1).trimmed(), shared);
        else
            throw Error(kSyntaxError,
                        QString("Řádek %1 souboru '%2' nemá tvar klíč=hodnota.").arg(lineNumber).arg(origin),
                        origin);
    }
}

void HostSettings::take(const QString& key, const QString& value, bool shared) {
    // An empty password in the shared file is stored like other values. A filled one is skipped,
    // which leaves the shipped value standing, and its key is noted once even if the file repeats
    // it.
    if (!shared || !isSecret(key) || value.isEmpty())
        return set(key, value);
    if (!ignoredSecrets_.contains(key.toLower()))
        ignoredSecrets_ << key.toLower();
}

std::optional<Error> HostSettings::ignoredSecretsNote() const {
    if (ignoredSecrets_.isEmpty())
        return std::nullopt;
    return Error(
        kAccessDenied,
        QString("Soubor %1 mohou číst všichni uživatelé složky dat, proto se z něj nečte %2. Heslo patří "
                "do vlastního souboru uživatele %3 nebo do proměnné prostředí.")
            .arg(sharedFile_, ignoredSecrets_.join(", "), privateFile()),
        sharedFile_);
}

QString HostSettings::text(const QString& key) const {
    const auto found = values_.constFind(key.toLower());
    if (found == values_.cend())
        throw Error(kNameNotFound, QString("V souboru host.ini chybí nastavení %1.").arg(key), key);
    return *found;
}

qint64 HostSettings::number(const QString& key) const {
    bool isNumber = false;
    // A failed conversion gives 0, which is also a valid setting, so the flag has to decide.
    const qint64 value = text(key).toLongLong(&isNumber);
    if (!isNumber)
        throw Error(kTypeMismatch, QString("Nastavení %1 v souboru host.ini musí být celé číslo.").arg(key),
                    key);
    return value;
}

}  // namespace dms
