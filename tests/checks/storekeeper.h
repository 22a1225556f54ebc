#pragma once

#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {

/// The id of sample::kUnbalancedPart.
inline constexpr int kUnbalancedItem = 75;

class Storekeeper : public testing::Test, public TestWorkshop {
protected:
    /// A table of the warehouse database in the host's session, opened on first use.
    Cursor& stockTable(const QString& name) {
        return session().isOpen(name) ? table(name) : session().open(context().dataPath("sklady\\" + name));
    }

    /// One field of the rows with these values, as texts.
    QStringList valuesOf(const QString& name, const QString& field, const Record& wanted = {}) {
        QStringList texts;
        stockTable(name).forEach(wanted, [&](const Row& row) { texts << displayText(row.value(field)); });
        return texts;
    }

    QString userFile(const QString& name) { return joinPath(context().goQV->uzi_sloncc, name); }
    QString userText(const QString& name) { return decode(files().readAll(userFile(name))); }
    QStringList temporaryFiles(const QString& mask) {
        return files().files(context().goQV->cfl_temproot, mask);
    }
};

}  // namespace dms
