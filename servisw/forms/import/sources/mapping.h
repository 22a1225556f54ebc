#pragma once

#include "platform/tables/data_session.h"
#include "servisw/forms/import/kinds.h"

// A mapping table tells, for each import field of one kind, which column of the source fills it.
namespace dms {

inline constexpr char kMappingAlias[] = "POPIS";

/// Opens the kind's mapping table in a source's folder as POPIS, on its first row. Makes the table and
/// appends the import fields that it lacks. When it throws, no POPIS is open.
void openMapping(DataSession& session, const ImportKind& kind, const QString& folder);

/// Makes POPIS an empty mapping in memory, for a source whose folder cannot hold one.
void openUnsavedMapping(DataSession& session, const ImportKind& kind);

}  // namespace dms
