#pragma once

#include <optional>
#include <vector>

#include "platform/values/value.h"

// The text in which the state of a form's controls is stored; see docs/report-settings.md.
namespace dms {

/// One line of it.
struct StateEntry {
    enum class Property { Enabled, Visible, Value, RowSourceType, RowSource, List };

    QStringList path;  ///< object names, from the form down
    Property property = Property::Value;
    Value value;
    int decimals = 0;  ///< a number is written with at least these
    int row = 0;       ///< of a list entry, from 1
    int column = 0;
};

/// The entry's line, ended by CR LF.
QString stateLine(const StateEntry& entry);

/// The collected lines between their two marker lines, as the table holds them.
QString wrapState(const QString& collected);

/// The entries of a stored state. Any line that is not exactly an entry is left out; none is ever evaluated.
std::vector<StateEntry> parseState(const QString& stored);

}  // namespace dms
