#pragma once

#include "Didir214/contents/actions.h"
#include "Didir214/module/didir214.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {

// Variants and parts of the sample data.
inline constexpr int kTarnis30 = 3030;  ///< all of its material is in stock
inline constexpr int kTarnis60 = 3060;  ///< needs the short and the wrongly reserved part
inline constexpr int kDiesel30 = 5030;
inline constexpr char kOil[] = "KV9000530";
inline constexpr char kOilFilter[] = "KV1012001";
inline constexpr char kAirFilter[] = "KV1022001";
inline constexpr char kSparkPlug[] = "KV1102001";

/// A user of the sample workshop who works on an inspection without any window.
class Advisor : public TestWorkshop {
public:
    Advisor() { Didir214(context()).aktualizuj_naplne(); }
    /// A colleague in the same workshop.
    explicit Advisor(const QString& folder) : TestWorkshop(folder, sample::kStorekeeper) {}

    /// Null when it is refused. Without a number it takes `call` as it is.
    Inspection* tryOpen(int p_id, const QString& czak = {});
    Inspection& open(int p_id, const QString& czak = sample::kOrdinaryOrder);
    void close();
    InspectionActions actions() { return InspectionActions(*inspection); }

    /// Changes the tick of the row with that position code or part number.
    void tick(const QString& code, bool ticked);
    /// Gives all tables that the inspections write this buffering.
    void buffer(Buffering mode);

    Cursor& item(const QString& sjkpov) {
        return row("sklad", {{"sklad_id", sample::kMainWarehouse}, {"sjkpov", sjkpov}});
    }
    /// The rows of a host table that belong to the job order in work.
    std::vector<Record> own(const QString& alias) { return rows(alias, {{"czak", *call.jobOrder.czak}}); }
    /// What all tables that the inspections write hold, as this user sees it.
    QStringList snapshot();
    HostApplication::InspectionResult::Action result() { return context().goApp->oProhlidka->iAkce; }

    InspectionCall call;
    OpenOrder order{context(), &call.jobOrder};
    std::optional<InspectionCatalogue> catalogue;
    std::unique_ptr<Inspection> inspection;
};

/// One field of every row.
QStringList texts(const std::vector<Record>& rows, const char* field);
QStringList texts(const Cursor& rows, const char* field);
inline QStringList states(const OrderList& list) {
    return texts(list.rows(), "akce");
}

void expectFields(const Record& row, const Record& expected,
                  std::source_location where = std::source_location::current());

/// The rules must hold whichever buffering the host has chosen.
class AnyBuffering : public testing::TestWithParam<Buffering>, public Advisor {
protected:
    AnyBuffering() { buffer(GetParam()); }

    /// Sees only what has really been written.
    Advisor colleague{folder()};
};

inline auto everyBuffering() {
    return testing::Values(Buffering::None, Buffering::OptimisticRow, Buffering::OptimisticTable,
                           Buffering::PessimisticTable);
}

}  // namespace dms
