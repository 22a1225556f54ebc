#pragma once

#include "platform/tables/data_session.h"

// Each guard puts back at the end of its scope what it found at the start. None minds that a cursor was
// closed meanwhile.
namespace dms {

class Guard {
public:
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

protected:
    Guard() = default;
    ~Guard() = default;
};

/// The selected work area.
class KeepSelection : Guard {
public:
    explicit KeepSelection(DataSession& session) : session_(session), area_(session.selectedArea()) {}
    ~KeepSelection() { session_.selectArea(area_); }

private:
    DataSession& session_;
    int area_;
};

class KeepSettings : Guard {
public:
    explicit KeepSettings(DataSession& session) : session_(session), settings_(session.settings()) {}
    ~KeepSettings() { session_.settings() = settings_; }

private:
    DataSession& session_;
    SessionSettings settings_;
};

/// A cursor's current row, order and filter.
class KeepPosition : Guard {
public:
    explicit KeepPosition(Cursor& cursor);
    ~KeepPosition();

private:
    DataSession& session_;
    QString alias_;
    RecordNumber row_;
    Order order_;
    RowPredicate filter_;
    quint64 filterSerial_;
};

/// Releases all locks of a cursor.
class ReleaseLocks : Guard {
public:
    explicit ReleaseLocks(Cursor& cursor) : session_(cursor.session()), alias_(cursor.alias()) {}
    ~ReleaseLocks();

private:
    DataSession& session_;
    QString alias_;
};

/// The cursors of one routine or form: closes those that it opened, and leaves those that it found open.
class OpenTables : Guard {
public:
    explicit OpenTables(DataSession& session) : session_(session) {}
    ~OpenTables() { closeAll(); }

    /// The cursor that is open under the table's alias, or else the table, newly opened.
    Cursor& use(const QString& path, const OpenOptions& options = {});
    /// Takes over the closing of a cursor.
    Cursor& own(Cursor& cursor);
    void closeAll();

private:
    DataSession& session_;
    QStringList aliases_;
};

}  // namespace dms
