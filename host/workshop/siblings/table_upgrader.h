#pragma once

#include "platform/suite/context.h"

namespace dms {

/// `comm_datatools`. It makes a missing table, and gives an old one the fields, widths and tags that it
/// lacks. No value is lost: a field that is wider than the template's stays so, and fields that the template
/// lacks stay behind the others. Only a table that has to change is opened exclusively.
class TableUpgrader : public comm_datatools {
public:
    explicit TableUpgrader(Context& context) : context_(context) {}

    bool _check_free_table_structure(const QString& target, const QString& templatePath) override;

private:
    TableDefinition definitionOf(const QString& path) const;
    void bringUpToDate(const QString& path, const TableDefinition& wanted);

    Context& context_;
};

}  // namespace dms
