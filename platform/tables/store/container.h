#pragma once

#include "platform/tables/store/commit_rows.h"

namespace dms::tables {

/// A database container, open for one errand. Tables are known by their names or their native paths.
class Container {
public:
    /// With ".dbc" when it has no extension.
    static QString fullPath(const QString& path);
    static void create(FileSystem& files, const QString& path);
    Container(FileSystem& files, const QString& path);

    const QString& path() const { return store_.path(); }
    QStringList tables() const;
    /// Throws kFileNotFound.
    QString pathOf(const QString& table) const;
    /// Names, captions, comments and defaults; none when the table is not entered here.
    std::vector<Field> fieldsOf(const QString& tablePath) const;

    /// The rows that enter a table in place of any of that name or path. Others cannot change the container
    /// from here on, until this object goes.
    TableWrite enter(const QString& table, const QString& tablePath, const Structure& structure,
                     std::chrono::milliseconds lockWait);
    /// Empty when the table is not entered here.
    QString nameOf(const QString& tablePath) const;

private:
    void readObjects();
    StoredRow row(RecordNumber number) const;
    std::vector<RecordNumber> objects(const char* type, std::optional<qint64> parent = {}) const;
    QString pathOf(const StoredRow& table) const;
    std::optional<StoredRow> tableAt(const QString& tablePath) const;
    RowWrite newObject(qint64 id, qint64 parent, const char* type, const QString& name,
                       const QMap<int, QString>& properties) const;
    QMap<int, QString> propertiesOf(const StoredRow& object) const;

    FileSystem& files_;
    TableStore store_;
    QByteArray rows_;
};

}  // namespace dms::tables
