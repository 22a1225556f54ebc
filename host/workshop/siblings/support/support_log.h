#pragma once

#include "platform/suite/context.h"

namespace dms {

/// The log of the support program, podpory.log in the system root: one line of tab-separated cells an event.
class SupportLog {
public:
    /// Keeps the context's file system and clock, but not its data session.
    explicit SupportLog(const Context& context);

    /// A log that cannot be written stops nobody's work; the line then goes to the standard error.
    void write(const QString& category, const QStringList& cells) const;
    /// What `goApp.podpory_zapis_log` does.
    void hostEvent(const QString& kind, const QString& subject, int make, int number,
                   const QString& text) const;

private:
    FileSystem& files_;
    const Clock& clock_;
    QString path_;
    QString user_;
};

/// Stands in for the support program, which would talk to the makes' servers. It carries out no request: it
/// logs each, tells the user so, and answers false.
class LoggingSupport : public opodpory {
public:
    void oPodpory(Context& context, const SupportRequest& request, const SupportSwitches& switches) override;
};

}  // namespace dms
