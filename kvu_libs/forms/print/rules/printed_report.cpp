/*
 * Finds report definitions by name, copies them into the temporary folder and lays them out from
 * the copies. The constructor makes the copies and reads the printer settings of the first one;
 * the methods that follow read and write these copies, so one output can change settings without
 * touching the definition. What setPrinterSettings or prepareForFile writes stays in a copy until
 * the next write, while defexpr_ keeps the settings as first read. copies_ and definitions_ grow
 * in step, and namingDefinitions relies on equal indexes.
 */
#include "kvu_libs/forms/print/rules/printed_report.h"

#include "platform/os/paths.h"
#include "platform/reports/definition/report_table.h"
#include "platform/reports/layout.h"
#include "platform/reports/report_error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

/// One unit of a caller's offset, in the units of a report table.
constexpr double kOffsetUnit = 38.54;
constexpr auto kSignatureFunction = "_signature_id";

// A true result also lets placesOf dereference goApp without a check of its own.
bool keepsReportFolders(const Context& context) {
    return context.goApp && !context.goApp->cfn_reports.isEmpty() && context.goQV &&
           !context.goQV->cfn_qvdisk.isEmpty();
}

// The order is the order of preference, because findReport takes the first path that exists.
// Without report folders, "list" with ".frx" gives "list.frx" and then the same file under
// "reports".
QStringList placesOf(const Context& context, const QString& name, const QString& extension) {
    if (!keepsReportFolders(context)) {
        const QString file = name.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension;
        return {file, joinPath("reports", file)};
    }
    // The name is cut at its first dot before the extension is put on, so "list.old.frx" looks for
    // "list.frx".
    const QString file = name.section(u'.', 0, 0) + extension;
    return {joinPath(joinPath(context.goApp->cfn_system, "reportc"), file), joinPath("reportc", file),
            joinPath(context.goApp->cfn_reports, file), joinPath("reports", file)};
}

/// The native path without its extension, which the definition's memo file shares.
QString withoutExtension(const FileSystem& files, const QString& path) {
    const QString native = files.resolve(path);
    const QString extension = extensionOf(native);
    // The extra character is the dot: from "list.frx" the extension "frx" and its dot go, four
    // characters in all.
    return extension.isEmpty() ? native : native.chopped(extension.size() + 1);
}

}  // namespace

template <typename Work>
auto PrintedReport::namingDefinitions(Work&& work) const {
    try {
        return work();
    } catch (const Error& error) {
        // Text and subject are changed on their own copies, and a new Error with the same number
        // is thrown. Exceptions of other types pass through untouched.
        QString text = error.text();
        QString subject = error.subject();
        for (qsizetype i = 0; i < copies_.size(); ++i) {
            const QString copy = withoutExtension(context_.files(), copies_[i]);
            const QString definition = withoutExtension(context_.files(), definitions_[i]);
            // Paths are compared without extension, so a message about the memo file "list.frt" is
            // turned to the definition's path as well and keeps its "frt".
            text.replace(copy, definition);
            if (subject.startsWith(copy))
                subject.replace(0, copy.size(), definition);
            else if (subject == copies_[i])
                subject = definitions_[i];
        }
        throw Error(error.number(), text, subject);
    }
}

// Everything after the first dot of the file name has to match: "tags.lbx" gives "lbx", while
// "tags.2.lbx" gives "2.lbx" and does not count as labels.
bool namesLabels(const QString& report) {
    return sameName(fileNameOf(report).section(u'.', 1), u"LBX");
}

QString findReport(const Context& context, const QString& name, bool labels) {
    for (const QString& path : placesOf(context, trim(name), labels ? ".lbx" : ".frx")) {
        if (context.files().isFile(path))
            return path;
    }
    return {};
}

// The context and the call are kept as references and must outlive this object. `definitions`
// needs at least one entry, since lcReport() takes the front of copies_ without a check.
PrintedReport::PrintedReport(const Context& context, const PrintParameters& call, QString alias,
                             const QStringList& definitions)
    : context_(context), call_(call), alias_(std::move(alias)) {
    const QString folder = context.goQV ? context.goQV->cfl_temproot : joinPath(context.userFolder(), "temp");
    context.files().makeFolder(folder);
    for (const QString& definition : definitions) {
        copies_ << joinPath(folder, fileNameOf(definition));
        definitions_ << definition;
        namingReport(stemOf(definition), [&] { copyTable(context.files(), definition, copies_.back()); });
    }
    // Must follow the loop, because it reads the first copy. The other reports of a set do not
    // have their own settings read.
    defexpr_ = namingDefinitions([&] { return readPrinterSettings(context.session, lcReport()); });
}

// Searches the raw bytes of the memo file for the function's name followed by an opening bracket;
// the definition is not parsed, and the case of the letters matters.
bool PrintedReport::isReadyForSigning() const {
    const QString memos = withExtension(lcReport(), isLabels() ? "lbt" : "frt");
    return context_.files().readAll(memos).contains(QByteArray(kSignatureFunction) + '(');
}

void PrintedReport::setPrinterSettings(const QString& lines) const {
    namingDefinitions([&] { writePrinterSettings(context_.session, lcReport(), lines); });
}

// Starts from defexpr_ and not from what a copy holds now, so repeated calls do not build on each
// other. In a set, each copy gets the settings of the first report.
void PrintedReport::prepareForFile(bool landscape) const {
    namingDefinitions([&] {
        for (const QString& copy : copies_)
            writePrinterSettings(context_.session, copy, withOrientation(defexpr_, landscape));
    });
}

Scope PrintedReport::scopeFor(const Rendering& how) const {
    Scope scope = context_.scope(&rows());
    for (const auto& [object, values] : call_.variables.asKeyValueRange())
        addVariables(scope, object, values);
    addVariables(scope, "prn_set", {{"_kopie", how._kopie}});
    if (how.openDocument)
        addVariables(scope, {}, {{"goOOFIC", true}});
    // Only the signature component fills the place of a signature; in any other output it stays empty.
    scope.functions[kSignatureFunction] = [](auto) { return Value(QString()); };
    return scope;
}

Document PrintedReport::layOut(const QString& workingCopy, const Rendering& how) const {
    ReportDefinition definition =
        namingDefinitions([&] { return readReport(context_.session, workingCopy); });
    // The definition is read afresh for each layout, so offsets never add up. An lnHpos of 2 moves
    // the objects by 2 * 38.54 = 77.08 units.
    if (how.moved && workingCopy == lcReport())
        definition.moveObjects(call_.lnHpos.toDouble() * kOffsetUnit, call_.lnVpos.toDouble() * kOffsetUnit);
    return layOutReport(definition, rows(), scopeFor(how),
                        {.condition = how.filtered ? trim(call_.lcFor) : QString()});
}

}  // namespace dms
