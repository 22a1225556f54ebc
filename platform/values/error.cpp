/*
 * Builds the program's exception, turns whatever is being handled into one, and shortens a
 * compiler's signature to a readable function name.
 */
#include "platform/values/error.h"

#include <QStringList>

namespace dms {

// what_ is made from the member text_, as the parameter has been moved from by then; text_ must
// therefore stay declared before it.
Error::Error(int number, QString text, QString subject, std::source_location where)
    : number_(number),
      text_(std::move(text)),
      subject_(std::move(subject)),
      where_(where),
      what_(text_.toUtf8()) {}

Error Error::current(std::source_location where) {
    try {
        // Rethrows so that the clauses below can sort by type. With no exception in hand this
        // would end the program.
        throw;
    } catch (const Error& error) {
        // Keeps its own origin; `where` serves foreign exceptions only.
        return error;
    } catch (const std::bad_alloc&) {
        return Error(kOperationFailed, "Nedostatek paměti.", {}, where);
    } catch (const std::exception& other) {
        return Error(kOperationFailed, "Neočekávaná chyba: " + QString::fromUtf8(other.what()), {}, where);
    } catch (...) {
        return Error(kOperationFailed, "Neočekávaná chyba.", {}, where);
    }
}

QString Error::procedure() const {
    // The compiler gives the whole signature: "void dms::Table::open(int)::<lambda()>".
    QString signature = QString::fromUtf8(where_.function_name());
    signature.remove("{anonymous}::").remove("(anonymous namespace)::");

    QString name;
    int templateDepth = 0;
    for (const QChar c : signature) {
        // Stops before symbols such as those of operator<, which would count as template brackets.
        if (name.endsWith(u"operator"))
            break;
        if (c == u'<' || c == u'>')
            templateDepth += c == u'<' ? 1 : -1;
        else if (templateDepth > 0)
            continue;
        else if (c == u'(')
            break;
        else if (c == u' ' || c == u'*' || c == u'&')
            name.clear();
        else
            name += c;
    }
    QStringList scopes = name.split("::", Qt::SkipEmptyParts);
    scopes.removeOne("dms");
    return scopes.mid(std::max<qsizetype>(0, scopes.size() - 2)).join("::");
}

}  // namespace dms
