#pragma once

#include <QStringList>
#include <optional>

namespace dms {

/// The command line; hostUsage() explains it.
struct HostOptions {
    std::optional<QString> data;
    std::optional<QString> order;
    std::optional<int> user;
    std::optional<QString> open;    ///< always the name of a menu entry
    std::optional<QString> modely;  ///< the workbook to import
    bool list = false;              ///< --open list
    bool init = false;
    bool help = false;
};

/// `arguments` come without the program's name. Throws kInvalidArgument.
HostOptions parseHostOptions(const QStringList& arguments);

QString hostUsage();

}  // namespace dms
