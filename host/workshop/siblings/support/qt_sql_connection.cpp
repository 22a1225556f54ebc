/*
 * Runs SQL commands through Qt's drivers and writes the changes of bound cursors back to the
 * database. The public methods work through the nested Database, which owns the connection, and
 * turn its Errors into a log entry and a return value. The function that dej_SQL_WriterCursor
 * gives to a cursor runs later, when the cursor commits, and there Errors reach the committing
 * code. dej_sql_connection has to succeed before commands can run.
 */
#include "host/workshop/siblings/support/qt_sql_connection.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include "host/workshop/siblings/support/sql_values.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr char kLogCategory[] = "SQL";

using DeclaredColumns = std::map<QString, DeclaredColumn>;

/// The changed columns of a row, ready for a command. A value that its column cannot hold throws.
struct Assignments {
    QStringList columns;
    QVariantList values;

    Assignments(const Record& record, const QString& table, const DeclaredColumns& declared) {
        for (const auto& [name, value] : record) {
            // A column without a known declaration is passed on unchecked.
            if (const auto column = declared.find(lower(name)); column != declared.end())
                column->second.requireFits(table + u'.' + name, value);
            // Both lists grow together, so the nth placeholder of a command gets the nth value.
            columns << sqlIdentifier(name);
            values << valueForSql(value);
        }
    }
};

bool isIntegerType(QMetaType type) {
    switch (type.id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Owns one connection, registered with Qt under a name of its own. Handles are fetched for each
// use and not kept, because Qt wants none in use when the destructor removes the connection.
class QtSqlConnection::Database {
public:
    // Only registers the connection; dej_sql_connection opens it.
    Database(const QString& driver, const QString& name) {
        QSqlDatabase::addDatabase(driver, id_).setDatabaseName(name);
    }
    ~Database() { QSqlDatabase::removeDatabase(id_); }

    // With `false` Qt does not open a closed connection by itself, so isOpen() tells whether
    // dej_sql_connection succeeded.
    QSqlDatabase handle() const { return QSqlDatabase::database(id_, false); }

    // Runs one command with its values bound in the order of its question marks. Throws when the
    // connection is closed or the database refuses the command.
    QSqlQuery run(const QString& command, const QVariantList& values = {}) const {
        if (!handle().isOpen())
            throw Error(kOperationFailed, "Spojení s SQL databází není navázáno.");
        QSqlQuery query(handle());
        // Spares the driver from keeping rows already read; the result can then only be read from
        // front to back.
        query.setForwardOnly(true);
        const bool prepared = query.prepare(command);
        for (const QVariant& value : values)
            query.addBindValue(value);
        // After a failed prepare, exec is skipped and lastError() still tells why the preparation
        // failed.
        if (!prepared || !query.exec())
            throw refusal(query.lastError());
        return query;
    }

    /// What the table declares of its columns, by their names in small letters. SQLite's driver tells no
    /// digits, so its own list of the columns is read for the declarations as they were written.
    DeclaredColumns declaredColumns(const QString& table) const {
        DeclaredColumns columns;
        if (handle().driverName() == "QSQLITE") {
            // In the rows of table_info, value 1 is the column's name and value 2 its declared
            // type. If the query fails, the map stays empty and no number is checked against it.
            QSqlQuery info(handle());
            if (info.exec("PRAGMA table_info(" + sqlIdentifier(table) + ")"))
                while (info.next())
                    columns[lower(info.value(1).toString())] =
                        DeclaredColumn::parse(info.value(2).toString());
            return columns;
        }
        // Other drivers describe the fields themselves. A double of length 10 and precision 2
        // becomes DECIMAL(10,2); an integer becomes INTEGER, which rules out decimals. Columns of
        // other types get no entry.
        const QSqlRecord fields = handle().record(table);
        for (int position = 0; position < fields.count(); ++position) {
            const QSqlField field = fields.field(position);
            if (isIntegerType(field.metaType()))
                columns[lower(field.name())] = DeclaredColumn::parse("INTEGER");
            else if (field.metaType().id() == QMetaType::Double && field.length() > 0 &&
                     field.precision() >= 0)
                columns[lower(field.name())] = DeclaredColumn::parse(
                    QString("DECIMAL(%1,%2)").arg(field.length()).arg(field.precision()));
        }
        return columns;
    }

    /// For each column of a query: what its table declares of it, as far as the driver names the table.
    std::vector<DeclaredColumn> declaredColumns(const QSqlRecord& result) const {
        // Keeps what was read of each table, so a result with ten columns of one table asks for
        // its declarations once.
        std::map<QString, DeclaredColumns> tables;
        std::vector<DeclaredColumn> columns;
        for (int position = 0; position < result.count(); ++position) {
            const QSqlField field = result.field(position);
            if (field.tableName().isEmpty()) {
                // A computed column belongs to no table. It still gets an entry, because
                // structureFor matches declarations to columns by position.
                columns.emplace_back();
                continue;
            }
            auto table = tables.find(field.tableName());
            if (table == tables.end())
                table = tables.emplace(field.tableName(), declaredColumns(field.tableName())).first;
            const auto column = table->second.find(lower(field.name()));
            columns.push_back(column == table->second.end() ? DeclaredColumn() : column->second);
        }
        return columns;
    }

    // Writes all the rows or none. The guard rolls back when a row throws or the commit fails, and
    // is dismissed only after the commit has succeeded.
    void writeBack(const QString& table, const QString& key, const std::vector<CommittedRow>& rows) const {
        const DeclaredColumns declared = declaredColumns(table);
        if (!handle().transaction())
            throw refusal(handle().lastError());
        auto undo = qScopeGuard([this] { handle().rollback(); });
        for (const CommittedRow& row : rows)
            writeRow(table, key, declared, row);
        if (!handle().commit())
            throw refusal(handle().lastError());
        undo.dismiss();
    }

private:
    static Error refusal(const QSqlError& error) {
        return Error(kWriteFailed, "SQL databáze příkaz odmítla: " + error.text());
    }

    // A row with a `before` is updated or deleted, one without is inserted. A row that was both
    // added and removed since the last commit needs no command. For a deletion the assignments are
    // empty, so changes made before it are not checked either.
    void writeRow(const QString& table, const QString& key, const DeclaredColumns& declared,
                  const CommittedRow& row) const {
        if (row.before)
            changeRow(table, key, Assignments(row.removed ? Record() : row.changes, table, declared), row);
        else if (!row.removed)
            insertRow(table, Assignments(row.changes, table, declared));
    }

    void insertRow(const QString& table, const Assignments& set) const {
        // Columns a and b give "(a, b) VALUES (?, ?)", apart from the quoting. A row without
        // changed fields has no list to write and takes the defaults.
        const QString places = QStringList(set.columns.size(), "?").join(", ");
        const QString content = set.columns.isEmpty()
                                    ? " DEFAULT VALUES"
                                    : " (" + set.columns.join(", ") + ") VALUES (" + places + ")";
        run("INSERT INTO " + sqlIdentifier(table) + content, set.values);
    }

    void changeRow(const QString& table, const QString& key, Assignments set, const CommittedRow& row) const {
        // Without columns the command would read "SET  = ?", which is no valid SQL.
        if (!row.removed && set.columns.isEmpty())
            return;
        // Columns a and b are joined into "a = ?, b = ?".
        const QString action =
            !row.removed ? "UPDATE " + sqlIdentifier(table) + " SET " + set.columns.join(" = ?, ") + " = ?"
                         : "DELETE FROM " + sqlIdentifier(table);
        // Bound last, because the WHERE mark comes last. It is the key from before the change, so
        // a row whose key was edited is still found under the old one.
        set.values << valueForSql(row.before->value(key));
        // No row affected means that the key is gone, several that it is not unique. The Error
        // makes writeBack undo the whole batch, including the extra rows touched here.
        if (run(action + " WHERE " + sqlIdentifier(key) + " = ?", set.values).numRowsAffected() != 1)
            throw Error(kUpdateConflict,
                        QString("Klíč %1 už v tabulce %2 neurčuje právě jeden záznam.")
                            .arg(displayText(row.before->value(key)), table),
                        table);
    }

    QString id_ = QUuid::createUuid().toString();
};

QtSqlConnection::QtSqlConnection(const QString& driver, const QString& database, SupportLog log)
    : database_(std::make_shared<Database>(driver, database)), log_(std::move(log)) {}

// An open connection is kept as it is, so repeated calls do no harm.
bool QtSqlConnection::dej_sql_connection() {
    QSqlDatabase database = database_->handle();
    const bool connected = database.isOpen() || database.open();
    if (!connected)
        dej_SQL_ZapisLog(database.lastError().text(), kLogCategory);
    sql_handel = connected ? 1 : 0;
    return connected;
}

void QtSqlConnection::dej_SQL_ZapisLog(const QString& text, const QString& category) {
    log_.write(category, {text});
}

// Returns 1 for a command that yields a result set, 0 for one that does not, and kFailed after
// logging an Error. With a resultName, the first column of the first row goes into `results`, or
// an empty Value when there is no row. Otherwise the rows become a cursor, which is then selected
// in the session.
int QtSqlConnection::dej_SQL_Exec(const QString& command, const QString& cursor, const QString& resultName,
                                  DataSession& session) {
    try {
        QSqlQuery query = database_->run(command);
        if (!query.isSelect())
            return 0;
        if (!resultName.isEmpty())
            results.set(resultName, query.next() ? valueFromSql(query.value(0)) : Value());
        else
            session.select(
                cursorFromSql(query, session, cursor, database_->declaredColumns(query.record())).alias());
        return 1;
    } catch (const Error& error) {
        dej_SQL_ZapisLog(error.text(), kLogCategory);
        return kFailed;
    }
}

bool QtSqlConnection::dej_SQL_WriterCursor(Cursor& cursor, const QString& table, const QString& keyField) {
    try {
        // Fetches nothing, but makes the database check now that the table and the key column
        // exist, not at the first commit.
        const QString key = cursor.structure()[keyField].name;
        // Qualified, because SQLite reads a bare quoted name that is no column as a text.
        database_->run("SELECT t." + sqlIdentifier(key) + " FROM " + sqlIdentifier(table) + " t WHERE 1 = 0");
        cursor.setBuffering(Buffering::OptimisticTable);
        // Copies the shared pointer, the table and the key and does not capture `this`, so the
        // cursor can still commit after this object is gone.
        cursor.setWriteThrough(
            [database = database_, table, key](const auto& rows) { database->writeBack(table, key, rows); });
        return true;
    } catch (const Error& error) {
        dej_SQL_ZapisLog(error.text(), kLogCategory);
        return false;
    }
}

}  // namespace dms
