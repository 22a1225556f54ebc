#pragma once

#include "kvu_libs/forms/print/print_call.h"
#include "platform/reports/page.h"

namespace dms {

/// Whether a report's name marks it as a label definition.
bool namesLabels(const QString& report);

/// The definition that a name stands for: the customer's own before the standard one. Empty when there is
/// none.
QString findReport(const Context& context, const QString& name, bool labels);

/// How a report is laid out for one output.
struct Rendering {
    bool filtered = true;       ///< only the records that pass the call's filter
    bool moved = true;          ///< with the call's offsets
    int _kopie = 1;             ///< the copy being printed, which the report reads as `prn_set._kopie`
    bool openDocument = false;  ///< the report finds the variable `goOOFIC`
};

/// What one call of the print dialog prints: its cursor, and working copies of its report definitions in the
/// temporary folder. The definitions themselves are never changed; the copies stay behind.
class PrintedReport {
public:
    /// `definitions` are the paths of one report or of a whole set. Throws, naming the report, when the first
    /// of them is damaged or one cannot be copied.
    PrintedReport(const Context& context, const PrintParameters& call, QString alias,
                  const QStringList& definitions);

    const PrintParameters& call() const { return call_; }
    Cursor& rows() const { return context_.session.cursor(alias_); }

    /// The working copy; of a set, the first one.
    const QString& lcReport() const { return copies_.front(); }
    const QStringList& workingCopies() const { return copies_; }
    /// The printer settings that the definition came with.
    const QString& defexpr() const { return defexpr_; }
    bool isLabels() const { return namesLabels(lcReport()); }
    /// Whether the definition has a place for an electronic signature.
    bool isReadyForSigning() const;

    /// Replaces the printer settings of the working copy.
    void setPrinterSettings(const QString& lines) const;
    /// Gives every working copy the settings for a file: `defexpr`, with this orientation.
    void prepareForFile(bool landscape) const;

    Document layOut(const Rendering& how = {}) const { return layOut(lcReport(), how); }
    /// The offsets move only the first report of a set.
    Document layOut(const QString& workingCopy, const Rendering& how = {}) const;

private:
    Scope scopeFor(const Rendering& how) const;
    /// Runs `work`; an Error leaves it naming the definitions where it named their working copies, since
    /// those are what the user can mend.
    template <typename Work>
    auto namingDefinitions(Work&& work) const;

    const Context& context_;
    const PrintParameters& call_;
    QString alias_;
    QStringList copies_;
    QStringList definitions_;
    QString defexpr_;
};

}  // namespace dms
