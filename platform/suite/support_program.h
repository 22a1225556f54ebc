#pragma once

#include "platform/tables/data_session.h"

// What the suite's support program offers: requests, and the connection to the SQL database.
namespace dms {

struct Context;

/// One request to the support program.
struct SupportRequest {
    QString name;     ///< what is asked: a kind code and a make, such as "OD4"
    QString caption;  ///< the same for the user
    QString _odkud;   ///< where the data comes from
    QString _soubor;  ///< file
    QString _filter;  ///< condition on the rows concerned
    QString _param1;
    int _skladid = 0;            ///< warehouse
    std::optional<int> _znacka;  ///< make
};

/// What follows a request in the call. Only the support program gives these a meaning.
struct SupportSwitches {
    bool first = true;
    QString second;
    bool third = false;

    bool operator==(const SupportSwitches&) const = default;
};

/// The support object. One serves all callers: see supportObject().
class opodpory {
public:
    virtual ~opodpory() = default;

    /// Carries the request out in the caller's data session and sets `evysledek`.
    virtual void oPodpory(Context& context, const SupportRequest& request,
                          const SupportSwitches& switches = {}) = 0;

    /// Whether the last request was done; nothing when the program gave no such answer.
    std::optional<bool> evysledek;
};

/// The connection to the suite's SQL database.
class sql_connection {
public:
    static constexpr int kFailed = -1;

    virtual ~sql_connection() = default;

    /// Connects, unless the connection stands already.
    virtual bool dej_sql_connection() = 0;
    virtual void dej_SQL_ZapisLog(const QString& text, const QString& category) = 0;
    /// Runs a command. Its rows go into a new cursor `cursor` of the session, which is then selected; or its
    /// first value goes into `results` under `resultName`. Gives 0 or more, or kFailed.
    virtual int dej_SQL_Exec(const QString& command, const QString& cursor, const QString& resultName,
                             DataSession& session) = 0;
    /// Buffers the cursor, so that each Cursor::commit() writes its changes to `table`, where `keyField`
    /// finds the rows.
    virtual bool dej_SQL_WriterCursor(Cursor& cursor, const QString& table, const QString& keyField) = 0;

    int sql_handel = 0;  ///< above 0 while connected
    Record results;
};

/// The name of a table or column as it stands in a command: whatever it holds, it is only a name. A point
/// separates a schema from its table.
inline QString sqlIdentifier(const QString& name) {
    return u'"' + name.trimmed().replace(u'"', "\"\"").replace(u'.', "\".\"") + u'"';
}

}  // namespace dms
