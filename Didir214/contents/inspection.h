#pragma once

#include "Didir214/contents/rates.h"
#include "Didir214/lists/material_list.h"
#include "Didir214/lists/operation_list.h"
#include "Didir214/module/settings.h"

namespace dms {

struct InspectionTotals {
    Decimal nPrace;     ///< labour, without VAT
    Decimal nMaterial;  ///< material, without VAT
    Decimal withVat;    ///< both, in whole currency units

    Decimal withoutVat() const { return nPrace + nMaterial; }
};

/// One inspection in work on a job order: its three lists, priced and marked with what the job order holds,
/// and the runs that change the job order. It is all of the contents form but the window:
///
///     OpenOrder order(context, &jobOrder);
///     const InspectionCatalogue catalogue(context.session);
///     if (const auto inspection = Inspection::open(catalogue, order, p_id)) {
///         inspection->labour.tickAll();
///         if (inspection->vykazat())
///             inspection->zaradit_prohlidku();
///     }
///
/// Whatever the user must be told goes to the context's desktop.
class Inspection {
public:
    /// Null when the module's tables, the make's warehouse or its price list cannot be had; the user has been
    /// told, and what was opened is closed again. The catalogue and the order must outlive the result.
    static std::unique_ptr<Inspection> open(const InspectionCatalogue& catalogue, OpenOrder& order, int p_id);

    Context& context() const { return order.context(); }

    /// Takes another model's rates, or another rate, and prices the labour by it.
    void chooseModel(int position);
    void chooseRate(int position);
    /// Prices the material again from that InspectionSettings::PriceSource.
    void preferPrices(int source);
    int preferredPrices() const { return cenymat_; }
    /// Writes the two price options into the settings.
    void storeOptions();
    /// Builds the material list again, for the fluids' order numbers have changed.
    void reloadMaterial();
    /// The inspection's price, from the lists as they are now.
    InspectionTotals cena_prohlidky() const;

    // The runs; see Booking, Reservations, Claims and Filing. They need a job order that exists(), and each
    // answers whether all of its changes went through.

    bool vykazat();
    /// Claims on a calculation job order.
    bool rezervovat();
    bool zaradit_prohlidku();
    bool zrusit_prohlidku();

private:
    Inspection(const InspectionCatalogue& catalogue, OpenOrder& order, int p_id, int sklad_id,
               std::unique_ptr<OpenTables> tables);

    std::unique_ptr<OpenTables> tables_;
    InspectionStock stock_;
    int cenymat_ = 0;

public:
    OpenOrder& order;
    const InspectionVariant variant;
    InspectionSettings settings;
    OperationList operations;
    LabourList labour;
    MaterialList material;
    LabourRates rates;

    int mechanic = 0;     ///< personal number of who does the booked labour; 0 for nobody
    int countedRows = 0;  ///< an InspectionSettings::CountedRows
};

}  // namespace dms
