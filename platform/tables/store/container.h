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
    QStringList tables();
    /// Throws kFileNotFound.
    QString pathOf(const QString& table);
    /// Empty when the table is not entered here.
    QString nameOf(const QString& tablePath);
    /// Names, captions, comments and defaults; none when the table is not entered here.
    std::vector<Field> fieldsOf(const QString& tablePath);

    /// The rows that enter a table in place of any of that name. Others cannot change the container
    /// from here on, until this object goes.
    TableWrite enter(const QString& table, const QString& tablePath, const Structure& structure,
                     std::chrono::milliseconds lockWait);

private:
    /// What is kept of each row. The rest is read for the few that an errand needs.
    struct Object {
        RecordNumber row;
        qint32 id;
        qint32 parent;
        bool isField;
        QString tableName;  ///< empty unless it is a table
    };

    const std::vector<Object>& objects();
    void noteObject(RecordNumber number, const char* bytes);
    StoredRow rowOf(const Object& object) const;
    QString pathOf(const Object& table) const;
    const Object* tableAt(const QString& tablePath);
    RowWrite newObject(qint64 id, qint64 parent, const char* type, const QString& name,
                       const QMap<int, QString>& properties) const;
    QMap<int, QString> propertiesOf(const StoredRow& object) const;

    FileSystem& files_;
    TableStore store_;
    std::vector<Object> objects_;
    qint32 highestId_ = 0;
};

}  // namespace dms::tables
