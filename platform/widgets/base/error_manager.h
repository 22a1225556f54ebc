#pragma once

#include "platform/suite/context.h"

namespace dms {

/// An error manager that keeps its log in a free table, for a host to use as `goEr`.
class errormanager : public ErrorManager {
public:
    explicit errormanager(const Context& context, QString table = "errors")
        : cerrtable(std::move(table)), context_(context) {}

    /// An error that cannot be logged is shown, with the reason, even while `lPreskocDialog` is set.
    void Handle(const Error& error, const QString& source, int dataSession) override;

    QString cerrtable;  ///< name of the error table, which lies in the user's folder and is made when missing

private:
    void log(const Error& error, const QString& source, int dataSession) const;

    const Context& context_;
};

}  // namespace dms
