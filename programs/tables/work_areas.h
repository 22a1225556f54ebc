#pragma once

#include "platform/tables/data_session.h"

// What is open in a data session.
namespace dms {

/// Closes those of the aliases that are open, and selects the work area of the last one.
void ZAVRI_DBF(DataSession& session, const QStringList& aliases);

/// Closes those of the containers that are open, with their tables. The current one stays current unless it
/// is among them.
void ZAVRI_DBC(DataSession& session, const QStringList& databases);

/// Whether one of the work areas 1 to 225 has the alias, in any letter case. Trailing blanks count.
bool JE_OTEVREN(const DataSession& session, const QString& alias);

struct ExpectedField {
    QString name;
    char type;  ///< the letter of its FieldType; 'U' for a field that must not exist
};

/// Whether each field of the cursor has the expected type. A cursor that is not open has no fields.
bool OK_STRUKTUR(const DataSession& session, const QString& alias, const std::vector<ExpectedField>& fields);

/// Does nothing; older modules still call it.
inline bool POCET_POLOZEK() {
    return true;
}

}  // namespace dms
