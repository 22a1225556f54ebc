#pragma once

#include <QHash>

#include "platform/expr/expression.h"
#include "platform/os/file_system.h"
#include "platform/reports/definition/report_definition.h"
#include "platform/reports/strip.h"
#include "platform/reports/typeface.h"

namespace dms {

/// Holds a report's compiled expressions and running totals, and turns a band and a row into a Strip.
/// Bands are named by their position in the definition, which outlives the composer.
class BandComposer {
public:
    struct Total {
        int count = 0;
        Value value;
    };
    using Totals = std::vector<Total>;

    BandComposer(const ReportDefinition& report, const Scope& scope, FileSystem& files);

    Strip compose(int band, const Row& row);

    /// Adds the row to every total.
    void count(const Row& row);
    /// Starts again the totals whose ReportObject::totalPer is this.
    void resetTotals(int per);
    const Totals& totals() const { return totals_; }
    void restoreTotals(Totals totals) { totals_ = std::move(totals); }

private:
    struct Compiled {
        const ReportObject& object;
        std::optional<Expression> content;
        std::optional<Expression> printWhen;
        int total = -1;  ///< its place in totals_
    };
    /// An object as this row shows it.
    struct Shown {
        const ReportObject& object;
        QStringList lines;
        Value value;
        double growth = 0;
        double shift = 0;
    };

    Compiled compile(const ReportObject& object, const Scope& scope);
    Value valueOf(const Compiled& compiled, const Row& row) const;
    Shown show(const Compiled& compiled, const Row& row);
    static double pushDown(std::vector<Shown>& shown);
    void addTo(PrintedPage& content, const Shown& shown, double bandGrowth);
    QImage picture(const Value& source);

    Formats formats_;
    FileSystem& files_;
    const ReportDefinition& report_;
    std::vector<std::vector<Compiled>> bands_;
    Totals totals_;
    Typefaces typefaces_;
    QHash<QString, QImage> pictures_;
};

}  // namespace dms
