#pragma once

#include <QHash>

#include "platform/os/file_system.h"
#include "platform/values/error.h"

namespace dms {

/// The host's settings file, `host.ini` in the data folder. A key that the file lacks has the value of the
/// shipped file, `host/workshop/host.ini`, which is where new keys are added and explained.
///
/// Everybody who uses the data folder can read that file, so a password (a key whose name holds "password")
/// is never taken from it: its places are the user's private file, whose keys hold over the shared one, and,
/// for the mail server's, the environment variable DIDIR214_MAIL_PASSWORD, which holds over both. No error
/// quotes a value.
class HostSettings {
public:
    /// Throws kSyntaxError for a line that is no section, key or comment, and kAccessDenied for a private
    /// file that others may open.
    HostSettings(FileSystem& files, const QString& path, const QString& privatePath = privateFile());

    /// In the configuration folder of the user who is logged in to the machine. It need not exist.
    static QString privateFile();
    static QByteArray shippedFile();

    /// Keys are written "section/key". One that neither file has throws kNameNotFound.
    QString text(const QString& key) const;
    /// Throws kTypeMismatch when the value is no whole number.
    qint64 number(const QString& key) const;
    bool isOn(const QString& key) const { return number(key) != 0; }

    /// For this run only; the file stays as it is.
    void set(const QString& key, const QString& value) { values_[key.toLower()] = value; }

    /// The passwords that the shared file holds and that were left unread, for the log; nothing when none.
    std::optional<Error> ignoredSecretsNote() const;

private:
    void read(const QByteArray& content, const QString& origin, bool shared = false);
    void take(const QString& key, const QString& value, bool shared);

    QHash<QString, QString> values_;
    QString sharedFile_;
    QStringList ignoredSecrets_;
};

}  // namespace dms
