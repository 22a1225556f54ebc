#pragma once

#include <QHash>

#include "platform/os/file_system.h"

namespace dms {

/// The host's settings file, `host.ini` in the data folder. A key that the file lacks has the value of the
/// shipped file, `host/workshop/host.ini`, which is where new keys are added and explained.
class HostSettings {
public:
    /// Throws kSyntaxError for a line that is no section, key or comment.
    HostSettings(FileSystem& files, const QString& path);

    static QByteArray shippedFile();

    /// Keys are written "section/key". One that neither file has throws kNameNotFound.
    QString text(const QString& key) const;
    /// Throws kTypeMismatch when the value is no whole number.
    qint64 number(const QString& key) const;
    bool isOn(const QString& key) const { return number(key) != 0; }

    /// For this run only; the file stays as it is.
    void set(const QString& key, const QString& value) { values_[key.toLower()] = value; }

private:
    void read(const QByteArray& content, const QString& origin);

    QHash<QString, QString> values_;
};

}  // namespace dms
