/*
 * Gives forms and procedures their way to the host's objects and folders, and carries errors to
 * the user or the log. configuration(), application() and warehouse() throw when the host lacks
 * the object, and so does dataPath(), which builds on the first. userFolder() and the error
 * functions work without the optional objects.
 */
#include "platform/suite/context.h"

#include <utility>

#include "platform/os/paths.h"

namespace dms {
namespace {

template <class HostObject>
HostObject& required(HostObject* object, const QString& name) {
    if (!object)
        throw Error(kNameNotFound, QString("Hostitelská aplikace neposkytuje objekt %1.").arg(name), name);
    return *object;
}

/// Stored captions write a key either as a text or as a bare number.
QString keyOf(std::span<const Value> arguments) {
    if (arguments.empty())
        throw Error(kInvalidArgument, "Chybí klíč textu.");
    const Value& key = arguments.front();
    return key.is(Value::Type::Number) ? key.number().toString() : key.text();
}

}  // namespace

Context Context::in(DataSession& other) const {
    // The values go by position, so their order must match the fields of Context. A field added at
    // the end and left out here would fall back to its default without notice.
    return {other, clock, desktop, siblings, variables, goLn, goQV, goApp, goEr, goSklad, printers};
}

HostConfiguration& Context::configuration() const {
    return required(goQV, "goQV");
}

HostApplication& Context::application() const {
    return required(goApp, "goApp");
}

CurrentWarehouse& Context::warehouse() const {
    return required(goSklad, "goSklad");
}

QString Context::dataPath(const QString& relative) const {
    return joinPath(configuration().cfn_dataroot, relative);
}

QString Context::userFolder() const {
    const QString folder = withSeparator(goQV ? goQV->cfl_appdata : variables.gcUserPath);
    if (!folder.isEmpty() && !files().isFolder(folder))
        files().makeFolder(folder);
    return folder;
}

QString Context::shownText(const Error& error) const {
    QString text = error.text();
    if (!goQV || goQV->cfn_dataroot.isEmpty())
        return text;
    const QString root = withSeparator(goQV->cfn_dataroot);
    // The root may stand in a message with either kind of slash, so it is removed as given, with
    // backslashes only and with slashes only. With the root "D:/data/", "D:\data\x.dbf" is shown
    // as "x.dbf".
    for (const QString& spelling :
         {root, QString(root).replace(u'/', u'\\'), QString(root).replace(u'\\', u'/')})
        text.replace(spelling, QString(), Qt::CaseInsensitive);
    return text;
}

QString Context::shownPlace(const Error& error, const QString& source) {
    const QString procedure = error.procedure();
    const qsizetype scope = procedure.lastIndexOf("::");
    // All that precedes the last "::" must equal the source: "dms::Context::dataPath" yields
    // "dms::Context", which matches no form's name, so the source alone is returned.
    if (source.isEmpty() || scope < 0 || procedure.left(scope).compare(source, Qt::CaseInsensitive) != 0)
        return source;
    return source + u'.' + procedure.mid(scope + 2);
}

void Context::report(const Error& error, const QString& source) const {
    if (goEr)
        goEr->Handle(error, source, session.id());
    else
        desktop.show({.text = shownText(error), .title = desktop.applicationCaption(), .icon = Icon::Stop});
}

void Context::log(const Error& error, const QString& source) const {
    if (!goEr) {
        qWarning("%s", error.what());
        return;
    }
    // The former value is put back, not false, so a caller that had already set the flag keeps it
    // set.
    const bool before = std::exchange(goEr->lPreskocDialog, true);
    goEr->Handle(error, source, session.id());
    goEr->lPreskocDialog = before;
}

Scope Context::scope(const Cursor* row) const {
    Scope scope = session.scope(row);
    // The lambdas hold pointers to the clock and the language service, not to this Context, so
    // they still work once a temporary Context is gone.
    scope.now = [time = &clock] { return time->now(); };
    scope.functions["goln.pp"] = [texts = &goLn](auto arguments) { return texts->PP(keyOf(arguments)); };
    scope.functions["goln.ps"] = [texts = &goLn](auto arguments) { return texts->PS(keyOf(arguments)); };
    return scope;
}

}  // namespace dms
