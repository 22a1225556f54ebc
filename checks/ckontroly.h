#pragma once

#include "checks/stock/consistency.h"
#include "platform/suite/context.h"

class QWidget;

namespace dms {

/// Whether a check shows what it found.
enum class Reporting { Show, Silent };

/// The consistency checks, as a member of a form. They run in that form's data session, on the tables as it
/// holds them, and leave the selected work area, rows and filters as they were. A check that finds faults
/// writes them to a text file in the user's own folder, shows the file over `loForm` and answers false.
class ckontroly {
public:
    enum class Variants { Current, All };
    struct Silently {};

    /// How a stock check ended.
    struct StockResult {
        int lnReturn = 1;       ///< 1: the caller may go on to its next item
        bool llRetval = false;  ///< the item is consistent, or the user closed the repair form
    };

    /// The context must outlive this object.
    explicit ckontroly(Context& context) : context_(context) {}
    /// Closes the tables that the stock check left open.
    ~ckontroly();
    ckontroly(const ckontroly&) = delete;
    ckontroly& operator=(const ckontroly&) = delete;

    /// Job-order variants: each is complete enough to be invoiced.
    bool kon_vzk(QWidget* loForm, Variants lcAll = Variants::Current, Reporting lnFlag = Reporting::Show);
    /// Substitutes: neither the part nor one that it replaces or is replaced by is in stock.
    bool kon_nahr(QWidget* loForm, const QString& lcSjkpov);
    /// Shows any text as the report of a check.
    void kon_file(const QString& lcError, const QString& lcCaption);
    /// Stock: the item's quantity agrees with its card and its batches. When it does not, offers the repair
    /// form. Leaves SKLAD_K, SKARTY_K and SKZASOB_K open for the next item.
    StockResult kon_stav(qint64 lnPoloz_id);
    /// The same without asking or showing anything: what is wrong with the item.
    StockFault kon_stav(qint64 lnPoloz_id, Silently lnZpus);
    /// Accounts: every warehouse has a main one, counting changes that are not saved yet.
    bool kon_sucty(QWidget* loForm, Reporting lnFlag = Reporting::Show);

private:
    /// True when there is nothing to report.
    bool report(const QString& findings, const QString& fileName, const QString& caption, QWidget* loForm,
                Reporting reporting = Reporting::Show);
    void show(const QString& text, const QString& fileName, const QString& caption, QWidget* loForm);
    Cursor& stockTable(const QString& table);
    bool wantsRepair(const Row& item) const;

    Context& context_;
};

}  // namespace dms
