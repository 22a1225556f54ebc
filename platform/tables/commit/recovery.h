#pragma once

#include "platform/tables/commit/table_files.h"

namespace dms::tables {

/// Finishes or undoes the commit that has left its mark on the table, whatever became of the commit's other
/// tables. The caller holds the table's commit lock. It may itself be interrupted at any write.
void recover(TableFiles& files);

}  // namespace dms::tables
