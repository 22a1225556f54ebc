#pragma once

#include "Didir214/catalogue/catalogue.h"
#include "Didir214/order/open_order.h"

namespace dms {

/// Which inspections are on offer for a vehicle, and which of them its job order already holds.
class InspectionChoice {
public:
    /// The list: distinct pairs of `p_prohlid` and `p_popis`, by description.
    static constexpr auto kAlias = "c_prohlid";
    /// What select_prohlidky_uplatnene() answers when several variants match.
    static constexpr int kSeveralVariants = -1;

    /// The km steps of one row of the list.
    struct Steps {
        std::vector<int> km;          ///< in the catalogue's order
        std::optional<int> selected;  ///< nothing when there are none
        bool fixed = true;            ///< the user has no choice
    };

    /// The list starts empty.
    InspectionChoice(const InspectionCatalogue& catalogue, OpenOrder& order, QString tcVIN,
                     std::optional<int>& tiKm);

    /// Fetches the time unit of the vehicle's make into the job-order object. A missing table is no error.
    void najdi_prevod_mj_pozic();
    /// The variant that the job order holds, when it names exactly one. A job order that holds an inspection
    /// hands its km to the run, and gets that variant's description if it has none.
    std::optional<int> filedVariant();
    /// Select the applied inspections: the variants of that code, km and description or, failing that, of
    /// that code and km. Gives the `p_id` of a single one, or 0 for none. The list then offers only these.
    int select_prohlidky_uplatnene(const QString& tcKod, int tiKm, const QString& tcP_popis);

    /// Fills the list with the variants that fit the VIN, or with all when none does or `all` is set. It
    /// stays on the code of its current row.
    void select_prohlidek(bool all);
    /// Shows the rows whose description contains the text, and goes to the first.
    void search(const QString& text);

    /// Of the current row.
    Steps steps() const;
    void chooseStep(int km) { tiKm_ = km; }
    /// The variant of the current row and that step. A job order that holds an inspection notes its
    /// description.
    std::optional<int> confirm(int km);

private:
    std::vector<InspectionVariant> offered(bool all) const;
    Record currentRow() const;
    bool holdsInspection() const { return order_.isFiled() && order_.filedKm() != 0; }

    const InspectionCatalogue& catalogue_;
    OpenOrder& order_;
    QString tcVIN_;
    std::optional<int>& tiKm_;
    OpenTables tables_;
    Cursor& list_;
    std::vector<InspectionVariant> applied_;
};

}  // namespace dms
