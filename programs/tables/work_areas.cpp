/*
 * Closes, looks up and checks what is open in a data session, by alias or database name. The
 * closing functions ask about each name first, so one that is not open is passed over. The two
 * checks take the session as const.
 */
#include "programs/tables/work_areas.h"

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr int kLastSearchedArea = 225;

}  // namespace

void ZAVRI_DBF(DataSession& session, const QStringList& aliases) {
    for (const QString& alias : aliases) {
        if (session.isOpen(alias)) {
            session.select(alias);
            session.close(alias);
        }
    }
}

void ZAVRI_DBC(DataSession& session, const QStringList& databases) {
    const QString current = session.currentDatabase();
    for (const QString& name : databases) {
        if (session.isDatabaseOpen(name))
            session.closeDatabase(name);
    }
    // When the database that was current is among those closed, this test fails and the session's
    // own choice stands.
    if (session.isDatabaseOpen(current))
        session.setCurrentDatabase(current);
}

bool JE_OTEVREN(const DataSession& session, const QString& alias) {
    const Cursor* cursor = session.find(alias);
    return cursor && cursor->alias() == upper(alias) && cursor->workArea() <= kLastSearchedArea;
}

bool OK_STRUKTUR(const DataSession& session, const QString& alias, const std::vector<ExpectedField>& fields) {
    const Cursor* cursor = session.find(alias);
    return std::ranges::all_of(fields, [&](const ExpectedField& field) {
        const bool exists = cursor && cursor->structure().has(field.name);
        // A missing field counts as 'U', so an expected 'U' holds just while the field is absent.
        return field.type == (exists ? static_cast<char>(cursor->structure()[field.name].type) : 'U');
    });
}

}  // namespace dms
