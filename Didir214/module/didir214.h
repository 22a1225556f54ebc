#pragma once

#include "Didir214/module/version.h"
#include "platform/suite/context.h"

namespace dms {

/// The module object. The module is installed by replacing its executable, so it brings its own tables up to
/// date itself, once for each version.
class Didir214 {
public:
    explicit Didir214(Context& context, QString version = executableVersion())
        : context_(context), version_(std::move(version)) {}

    /// Updates the fluids: unless this version has done so before, checks the tables and merges the shipped
    /// list into the workshop's. False stops the run; the user has been told why.
    bool aktualizuj_naplne();
    /// Brings both tables into this version's structure, and seeds empty settings from the older module's.
    bool check_tables();
    /// Brings one table into the structure of its built-in template.
    bool check_table(comm_datatools& toDT, const QString& tcAlias);
    /// Logs an error of `procedure` without a dialog and gives its text. An abort of our own without a text
    /// is not logged.
    QString zapis_error(const Error& toError, const QString& procedure);

    /// The first error of the run.
    QString cErrorMessage;

private:
    void seedSettings();
    bool refuse() const;

    Context& context_;
    QString version_;
};

}  // namespace dms
