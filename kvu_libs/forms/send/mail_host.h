#pragma once

#include "platform/suite/context.h"

// The mail component expects a host of the product family. A payroll program that runs on its own lacks much
// of that, and gets it here.
namespace dms {

/// The host has the payroll settings, and they say that it runs outside the product family.
bool isStandalonePayroll(const Context& context);
/// The same, and `goQV` names the payroll application.
bool sendsAsPayrollProgram(const Context& context);

/// Gives `goQV` the members that the mail component reads, then runs `send` and gives its answer. Those
/// members stay; the data root, which lies two levels higher meanwhile for a standalone payroll program, is
/// put back, and `lDevMode` ends as the host's `glVyvoj`.
bool whileHostServesMail(Context& context, const std::function<bool()>& send);

/// Makes a new system folder: the request folder, and `system.dbc` with the firm of the payroll settings. It
/// appears complete or not at all. Throws for a host without those settings.
void createsystemdbc(Context& context, const QString& systemRoot);

/// Where the message service keeps its requests.
QString messageRequestFolder(const QString& systemRoot);

}  // namespace dms
