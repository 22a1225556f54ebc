/*
 * Turns the dialog's choices into remembered properties and into the text lines of printer
 * settings. Both settings functions start from the caller's lcExpr and add what it leaves open, so
 * the caller's own orientation, paper and copies win over the dialog's. Paper is added last, by
 * the same helper for previews and jobs.
 */
#include "kvu_libs/forms/print/rules/print_choices.h"

#include "platform/reports/definition/printer_settings.h"

namespace dms {
namespace {

[[noreturn]] void refuse(const QString& path) {
    throw Error(kTypeMismatch, QString("Nastavení %1 má nepřípustnou hodnotu.").arg(path), path);
}

void addTick(LayoutProperties& properties, const QString& path, int& tick, bool saved = true) {
    // The handlers run after this call has returned, so path is copied, while tick is held by
    // reference: the PrintChoices must outlive the properties.
    const auto write = [path, &tick](const Value& value) {
        if (value != Value(0) && value != Value(1))
            refuse(path);
        tick = value.number().toInt();
    };
    properties.add(
        path, [&tick] { return Value(tick); }, write, saved);
}

void addDuplex(LayoutProperties& properties, const QString& path, int& duplex) {
    const auto write = [path, &duplex](const Value& value) {
        // Compared as text, so only these four spellings pass. "0" is accepted but stored as 1,
        // "2" stays 2, and "4" throws before the field changes.
        if (!QStringList{"0", "1", "2", "3"}.contains(value.text()))
            refuse(path);
        duplex = std::max(1, value.text().toInt());
    };
    properties.add(
        path, [&duplex] { return Value(QString::number(duplex)); }, write);
}

bool callerSetsOrientation(const PrintParameters& call) {
    return call.lcExpr.contains("ORIENTATION", Qt::CaseInsensitive);
}

QString withPaper(const QString& lines, const PrintParameters& call, const PrintChoices& choices) {
    // The order sets the priority: the call's lnFormat, then a paper named in the caller's lines,
    // then the page set-up. The search for PAPER also finds PAPERSIZE, PAPERWIDTH and PAPERLENGTH.
    if (call.lnFormat != 0)
        return withSettingAdded(lines, "PAPERSIZE", call.lnFormat);
    if (!choices.paper || call.lcExpr.contains("PAPER", Qt::CaseInsensitive))
        return lines;
    if (QPageSize::id(choices.paper->windowsId()) != QPageSize::Custom)
        return withSettingAdded(lines, "PAPERSIZE", choices.paper->windowsId());
    // A size without a Windows number is given by its measures in tenths of a millimetre: 100 x
    // 150 mm becomes 1000 and 1500.
    const QSize tenths = (choices.paper->size(QPageSize::Millimeter) * 10).toSize();
    return withSettingAdded(withSettingAdded(lines, "PAPERWIDTH", tenths.width()), "PAPERLENGTH",
                            tenths.height());
}

}  // namespace

LayoutProperties rememberedChoices(PrintChoices& choices, bool savesKeepOpen) {
    LayoutProperties properties;
    addTick(properties, "chkClose.Value", choices.keepOpen, savesKeepOpen);
    addTick(properties, "chkPDF.Value", choices.pdf);
    addDuplex(properties, "cboDuplex.Value", choices.duplex);
    addTick(properties, "lnViewExp", choices.lnViewExp);
    return properties;
}

bool hostHasOption(const Context& context, const QString& word) {
    // A case-sensitive search for a part of the text, so the word also counts inside a longer one.
    // Without a host the answer is false.
    return context.goQV && context.goQV->cQuor_ini_sit.contains(word);
}

QString previewSettings(const PrintParameters& call, const PrintChoices& choices) {
    QString lines = call.lcExpr;
    if (!callerSetsOrientation(call))
        lines = withSettingAdded(lines, "ORIENTATION", choices.isLandscape());
    return withPaper(lines, call, choices);
}

QString jobSettings(const PrintParameters& call, const PrintChoices& choices, bool oneJob) {
    QString lines = call.lcExpr;
    // A caller who sets the orientation also keeps the dialog's DUPLEX out of the job.
    if (!callerSetsOrientation(call)) {
        lines = withSettingAdded(lines, "ORIENTATION", choices.isLandscape());
        lines = withSettingAdded(lines, "DUPLEX", choices.duplex);
    }
    // Without oneJob, COPIES is left alone, because PrintOutput::toPrinter then sends a job for
    // each copy.
    if (oneJob && !lines.contains("COPIES", Qt::CaseInsensitive))
        lines = withSettingAdded(lines, "COPIES", choices.copies);
    return withPaper(lines, call, choices);
}

}  // namespace dms
