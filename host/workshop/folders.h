#pragma once

#include <QDir>

namespace dms {

/// Where things lie in a workshop's data folder. All are native paths; folders end with a separator.
class WorkshopFolders {
public:
    /// A relative `folder` starts from the working folder of the process.
    explicit WorkshopFolders(const QString& folder)
        : root_(QDir::cleanPath(QDir(folder).absolutePath()) + '/') {}

    const QString& root() const { return root_; }
    /// The data root: the company's tables.
    QString data() const { return root_ + "data/"; }
    /// The system root: what all companies of an installation share.
    QString system() const { return root_ + "system/"; }
    /// The program's working folder, with `form_def` and `reports` in it and the catalogue in `..\data`.
    QString program() const { return root_ + "program/Didir214/"; }
    QString user(const QString& login) const { return root_ + "uzivatele/" + login + '/'; }
    QString workstation(int number) const { return root_ + "stanice/" + QString::number(number) + '/'; }
    /// Where the printer of a machine without printers leaves its jobs.
    QString printJobs() const { return root_ + "tisk/"; }

    QString settingsFile() const { return root_ + "host.ini"; }
    QString errorLog() const { return root_ + "chyby.log"; }
    QString auditLog() const { return root_ + "audit.log"; }

private:
    QString root_;
};

}  // namespace dms
