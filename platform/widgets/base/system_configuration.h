#pragma once

#include "platform/suite/context.h"

namespace dms {

/// The frame of an application: a host makes one, starts it before its first form and shuts it down to end.
class systemconfiguration {
public:
    struct Procedure {
        QString name;
        std::function<void(Context&)> run;
    };

    explicit systemconfiguration(Context& context) : context_(context) {}
    virtual ~systemconfiguration() = default;

    /// Takes `cappproc` as the procedure file and runs setup_set().
    void start();
    /// Runs `cshutdownproc`, once.
    void shutDown();

    /// Folders in which the application's menus and forms lie, separated by commas.
    const QString& searchPath() const { return searchPath_; }
    /// The procedure libraries in the order of their loading. All of them are linked into the program, so
    /// this list only tells which ones the application counts on.
    const QStringList& procedureLibraries() const { return procedureLibraries_; }

    QString cappproc;         ///< the application's procedure file
    Procedure cshutdownproc;  ///< what runs when the application shuts down

protected:
    /// Makes the settings of the application's data session: deleted rows are hidden.
    virtual void setup_set();

    Context& context() const { return context_; }
    void appendToSearchPath(const QString& folders) { searchPath_ += folders; }
    void loadProcedures(const QString& library);

private:
    Context& context_;
    QString searchPath_;
    QStringList procedureLibraries_;
    bool shutDown_ = false;
};

}  // namespace dms
