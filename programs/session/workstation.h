#pragma once

#include "platform/suite/context.h"

// What a program asks of the workstation that it runs on.
namespace dms {

/// Whether nobody on this machine holds the name yet. The first to ask holds it until its host ends or dies.
bool FirstInstance(Context& context, const QString& name);

/// Rings once: with the sound zvuky\NAME.waw of the working folder when there is one, else with the bell.
void fbeep(Context& context, const QString& sound = {});
/// Rings the bell that many times.
void Chime(Context& context, int count = 1);

/// The free bytes of a drive. While it is not ready the user is asked to retry; -1 when they give up.
///
/// Drive X is what any path that begins with X:\ leads to: the folder or link `X:` in the working folder. The
/// default drive, C, is the working folder's own disk unless there is such a link.
qint64 DiskDrive_Ready(Context& context, const QString& drive = {}, const QString& prompt = {},
                       const QString& caption = {});

/// Opens the mail program on a new mail to the address, which can add no subject, copy or other field. The
/// result is above kLastShellError when a program took it.
int StartEmail(Context& context, const QString& address);
constexpr int kLastShellError = 32;

}  // namespace dms
