// The classes that WorkshopSiblings takes from the support program.
#include "host/workshop/siblings/support/qt_sql_connection.h"
#include "host/workshop/siblings/workshop_siblings.h"

namespace dms {

// Null when "support/installed" is off; createSqlConnection() depends on the same switch.
std::unique_ptr<opodpory> WorkshopSiblings::createSupport(Context&) {
    return settings_.isOn("support/installed") ? std::make_unique<LoggingSupport>() : nullptr;
}

std::unique_ptr<sql_connection> WorkshopSiblings::createSqlConnection(Context& context) {
    if (!settings_.isOn("support/installed"))
        return nullptr;
    const QString driver = settings_.text("support/sql_driver");
    QString database = settings_.text("support/sql_database");
    // An SQLite database is a file: a name that begins with "/" is kept, any other is taken within
    // the data folder, and the file system then resolves either. Other drivers get the setting
    // unchanged.
    if (driver == "QSQLITE")
        database = context.files().resolve(database.startsWith(u'/') ? database : context.dataPath(database));
    return std::make_unique<QtSqlConnection>(driver, database, SupportLog(context));
}

}  // namespace dms
