/*
 * Hands the folder to a Python script and returns what it prints.
 */
#include "tests/support/table_check.h"

#include "tests/support/support.h"

namespace dms {

QString faultsOfTablesIn(const QString& folder) {
    return runProgram("/usr/bin/python3", {sourcePath("tests/support/check_tables.py"), folder});
}

}  // namespace dms
