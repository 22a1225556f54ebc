#pragma once

#include <chrono>

#include "platform/expr/expression.h"
#include "platform/os/file_system.h"
#include "platform/tables/commit/recovery.h"
#include "platform/tables/cursor.h"

namespace dms {

/// A function that a container's default expressions may call, such as the host's giver of keys. It gets the
/// session of the cursor that is appending.
using StoredFunction = std::function<Value(DataSession& session, std::span<const Value> arguments)>;

using tables::FolderRecovery;
using tables::RecoveredCommit;

/// What all data sessions of one user share. It outlives them.
class TableEngine {
public:
    explicit TableEngine(FileSystem& files) : files_(files) {}

    FileSystem& files() const { return files_; }
    void registerFunction(const QString& name, StoredFunction function);

    /// Kept with every commit, so that whoever finishes or undoes it after a kill can say where it ran.
    void setWorkstation(const QString& name) { workstation_ = name; }
    const QString& workstation() const { return workstation_; }
    /// Told of each commit that a dead writer left unfinished and that a table opened from now on recovers
    /// when a session meets it. A bulk transaction's work is found only by recoverFolder().
    void onRecovered(std::function<void(const RecoveredCommit&)> tell) { onRecovered_ = std::move(tell); }

    /// Finishes or undoes every commit that a killed writer left in the folder or below it, in all its
    /// tables. Whatever a living process still holds is left; call it again to recover that once it is free.
    /// Call it when a program first opens a data folder, before anything reads the tables.
    FolderRecovery recoverFolder(const QString& folder) const {
        return tables::recoverFolder(files_, folder);
    }
    /// Tries again what the last recovery found busy.
    FolderRecovery recoverAgain(const QStringList& busy) const { return tables::recoverAgain(files_, busy); }

private:
    friend class DataSession;
    FileSystem& files_;
    QMap<QString, StoredFunction> functions_;
    int sessionsMade_ = 0;
    QString workstation_;
    std::function<void(const RecoveredCommit&)> onRecovered_;
};

struct SessionSettings {
    bool hideDeleted = true;
    /// How long a write or Cursor::lock() waits for a row that another user holds.
    std::chrono::milliseconds lockWait{2000};
    Formats formats;
};

struct OpenOptions {
    QString alias;  ///< the table's name when empty
    QString order;  ///< a tag
    /// Refused with kAccessDenied while anybody else has the table open, and refuses them in turn.
    bool exclusive = false;
    bool readOnly = false;
    /// Its changes are written at once, and no rollback undoes them.
    bool outsideTransactions = false;
    int workArea = 0;  ///< 0: the lowest free one; otherwise what is open there is closed
    /// How to read a table that carries no code-page mark.
    CodePage unmarkedCodePage = CodePage::Windows1250;
};

/// A set of open cursors under their aliases, with one selected work area, its settings and at most one
/// transaction. Two sessions behave towards each other like two users. Aliases are compared without regard
/// to case. Opening or creating a cursor puts it on its first row and does not select it.
class DataSession {
public:
    struct State;
    explicit DataSession(TableEngine& engine);
    /// Rolls back an open transaction, drops buffered changes and closes everything.
    ~DataSession();

    /// 1 for the engine's first session, which is the host's own.
    int id() const;
    TableEngine& engine() const;
    FileSystem& files() const { return engine().files(); }
    SessionSettings& settings();
    const SessionSettings& settings() const;

    /// Opens a table file (".dbf" when the path has no extension), with the long names, captions and defaults
    /// of its container. Throws kFileNotFound, kAccessDenied, kAliasInUse, kNotATable, kTableDamaged,
    /// kMemoDamaged or kIndexDamaged.
    Cursor& open(const QString& path, const OpenOptions& options = {});
    /// Opens a table by its name in a container, and opens the container as openDatabase() does. A container
    /// that is open already may be given by its bare name.
    Cursor& openFrom(const QString& containerPath, const QString& table, const OpenOptions& options = {});
    /// Makes an empty free table in place of any that is there, and opens it.
    Cursor& createTable(const QString& path, const TableDefinition& definition,
                        const OpenOptions& options = {});
    /// Makes an empty table beside a container, enters it there, and opens it.
    Cursor& createTableIn(const QString& containerPath, const QString& table,
                          const TableDefinition& definition, const OpenOptions& options = {});
    /// Makes an empty in-memory cursor in place of any cursor of that alias. It takes no part in
    /// transactions.
    Cursor& createCursor(const QString& alias, const Structure& structure, const std::vector<Tag>& tags = {});
    /// An in-memory cursor that starts empty and that `fill` fills at each Cursor::requery().
    Cursor& createView(const QString& alias, const Structure& structure, std::function<void(Cursor&)> fill,
                       const std::vector<Tag>& tags = {});

    bool isOpen(const QString& alias) const { return find(alias) != nullptr; }
    Cursor* find(const QString& alias) const;
    /// Throws kAliasNotFound. The reference is good until the cursor is closed.
    Cursor& cursor(const QString& alias) const;
    /// In the order of their work areas.
    std::vector<Cursor*> cursors() const;
    /// Drops buffered changes and frees the locks; what the open transaction holds of the table is still
    /// committed or rolled back with it. Does nothing when the alias is not open.
    void close(const QString& alias);

    /// Work areas are numbered from 1; the selected one may be empty.
    int selectedArea() const;
    /// 0 selects the lowest free one.
    void selectArea(int workArea);
    Cursor& select(const QString& alias);
    /// Null when the selected work area is empty.
    Cursor* selected() const;

    // Containers, known by their file's stem. Opening or creating one makes it the current one.
    void createDatabase(const QString& path);
    void openDatabase(const QString& path);
    bool isDatabaseOpen(const QString& name) const;
    /// Closes its tables too.
    void closeDatabase(const QString& name);
    /// Empty when there is none.
    QString currentDatabase() const;
    void setCurrentDatabase(const QString& name);
    QStringList tablesOf(const QString& containerPath);

    bool inTransaction() const;

    /// For expressions over this session: the fields of `row`, when given, and `alias.field` for the current
    /// row of any cursor that is open when the expression is compiled.
    Scope scope(const Cursor* row = nullptr) const;

private:
    friend class Cursor;
    friend class Transaction;
    std::unique_ptr<State> state_;
};

/// The files of a table that exist: itself, its memo file and its index.
QStringList tableFiles(FileSystem& files, const QString& path);
/// Removes exactly those. Throws kAccessDenied while the table is open.
void removeTable(FileSystem& files, const QString& path);
/// Copies exactly those, in place of the target's.
void copyTable(FileSystem& files, const QString& from, const QString& to);

}  // namespace dms
