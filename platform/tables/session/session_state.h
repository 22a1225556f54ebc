#pragma once

#include "platform/tables/cursor/cursor_state.h"
#include "platform/tables/session/open_transaction.h"

namespace dms {

struct DataSession::State {
    struct Area {
        std::unique_ptr<Cursor> cursor;
        Cursor::State* state;
    };

    State(DataSession& session, TableEngine& engine);

    /// The host's functions, bound to this session.
    QMap<QString, ExpressionFunction> storedFunctions() const;
    std::vector<Cursor::State*> cursorStates() const;
    std::vector<Cursor::State*> cursorsOn(const tables::TableStore& store) const;
    int lowestFreeArea() const;

    /// The table as this session already has it open, or else newly opened.
    std::shared_ptr<tables::TableStore> storeOf(const QString& path, const OpenOptions& options);
    /// Makes room for a new cursor: closes what is open in the work area that it asks for, and checks its
    /// alias.
    void vacate(const QString& alias, const OpenOptions& options);
    Cursor& addCursor(std::shared_ptr<tables::TableStore> store, const QString& alias,
                      const OpenOptions& options);

    DataSession& session;
    TableEngine& engine;
    const int id;
    SessionSettings settings;
    std::map<int, Area> areas;
    int selectedArea = 1;
    QMap<QString, QString> databases;  ///< native paths, by their stems in capitals
    QString currentDatabase;
    QHash<QString, std::weak_ptr<tables::TableStore>> stores;
    std::optional<tables::OpenTransaction> transaction;
    quint64 lastSerial = 0;  ///< of the numbers that tell cursors, filters and revisions apart
};

}  // namespace dms
