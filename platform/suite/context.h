#pragma once

#include "platform/suite/clock.h"
#include "platform/suite/desktop.h"
#include "platform/suite/host_objects.h"
#include "platform/suite/siblings.h"

namespace dms {

class Printers;

/// All that a form or a procedure can reach: there are no globals. It owns nothing, and the host keeps what
/// it refers to alive. A host object that the host lacks is null.
struct Context {
    DataSession& session;
    Clock& clock;
    Desktop& desktop;
    Siblings& siblings;
    HostVariables& variables;
    LanguageService& goLn;
    HostConfiguration* goQV = nullptr;
    HostApplication* goApp = nullptr;
    ErrorManager* goEr = nullptr;
    CurrentWarehouse* goSklad = nullptr;
    Printers* printers = nullptr;  ///< see platform/reports/printers.h

    /// The same user in another data session.
    Context in(DataSession& other) const;

    FileSystem& files() const { return session.files(); }
    const Formats& formats() const { return session.settings().formats; }

    // For code that cannot work without the object: these throw kNameNotFound when the host lacks it.
    HostConfiguration& configuration() const;
    HostApplication& application() const;
    CurrentWarehouse& warehouse() const;

    /// The text of a language key. Write keys as whole string literals: a test looks each one up.
    QString text(const QString& key) const { return goLn.PS(key); }
    /// A path under the data root.
    QString dataPath(const QString& relative) const;
    /// The folder of the user's layouts and settings, made when it is missing.
    QString userFolder() const;

    /// The error's text as a user reads it: a file under the data root is named from there.
    QString shownText(const Error& error) const;
    /// Where an error arose, as a user reads it: `source`, the form or program that reports it, and the
    /// procedure when that is one of the form's own ("frmformatin.lr_sk0"). A function of the inner code is
    /// never named; the error log keeps it.
    static QString shownPlace(const Error& error, const QString& source);
    /// Hands an error to `goEr`; a host without one gets a message box.
    void report(const Error& error, const QString& source = {}) const;
    /// The same without any dialog.
    void log(const Error& error, const QString& source = {}) const;

    /// The session's scope on this clock, with `goLn.PP()` and `goLn.PS()`.
    Scope scope(const Cursor* row = nullptr) const;
};

}  // namespace dms
