#pragma once

#include <memory>
#include <optional>

#include "platform/suite/messages.h"
#include "platform/suite/signature.h"
#include "platform/suite/support_program.h"
#include "platform/tables/data_session.h"

namespace dms {

struct Context;

/// Prices and discounts that a job order grants.
class zak_slevy {
public:
    struct MaterialPrice {
        Decimal selling;
        Decimal ySkladovaCena;  ///< the stock price that goes with it
    };
    struct MaterialDiscount {
        enum Kind { kPercent = 3, kMarkUp = 5, kShareOfMargin = 6, kFixedPrice = 9 };
        int s_mater = 0;  ///< any other kind changes nothing
        Decimal sm_proc;
        Decimal sm_cena;
    };
    struct LabourDiscount {
        enum Kind { kRate = 1, kPercent = 2 };
        int s_prace = 0;  ///< any other kind changes nothing
        Decimal sp_proc;
        Decimal sp_sazba;
    };

    virtual ~zak_slevy() = default;

    virtual std::optional<MaterialPrice> _mat_zjistit_cenu(const QString& czak, int sklad_id,
                                                           const QString& sjkpov) = 0;
    virtual std::optional<MaterialDiscount> _mat_zjistit_slevu(const QString& czak, int sklad_id,
                                                               const QString& sjkpov) = 0;
    virtual std::optional<LabourDiscount> _poz_zjistit_slevu(const QString& czak, int profession) = 0;
};

/// Labour rates of a job order and vehicle model.
class zak_sazby {
public:
    virtual ~zak_sazby() = default;

    /// On success the cursor `cSazby` (bhodc, bhodm, profese, druh) holds the rates on offer.
    virtual bool _napln_sazby(const QString& czak, const QString& modelCode) = 0;
};

/// The list of manufacturers.
class frmvyrobce {
public:
    struct Result {
        int lnReturn = 0;  ///< 1: confirmed
        int Vyr_id = 0;
    };

    virtual ~frmvyrobce() = default;

    /// Nothing when the form released itself.
    virtual std::optional<Result> showModal(int vyr_id, bool forPicking) = 0;
};

/// The list of customs tariff items.
class frmKod {
public:
    virtual ~frmKod() = default;

    /// Starts on `is_kn` and gives the item that the user left it on; nothing when the form released itself.
    virtual std::optional<QString> showModal(const QString& is_kn) = 0;
};

/// Keeps the structure of free tables up to date.
class comm_datatools {
public:
    virtual ~comm_datatools() = default;

    /// Brings `target`, a path under the data root, into the structure of the table `templatePath`.
    virtual bool _check_free_table_structure(const QString& target, const QString& templatePath) = 0;

    QString cErrorMessage;  ///< why the last call answered false
};

/// The support program's exchange with the importer of make 7.
class frmKomunik007 {
public:
    static constexpr char kPartTypes[] = "PnTypeHttp";
    /// The cursor of part types: TypeCode, TypeName and TypeSafety (days of stock).
    static constexpr char kPartTypesAlias[] = "xml_PnType";

    virtual ~frmKomunik007() = default;

    /// Lets the user see that the exchange is going on, for as long as this object lives.
    virtual void show() = 0;
    /// Carries a request out. After kPartTypes their cursor is open, if any were received.
    virtual void Do(const QString& request) = 0;
};

/// Makes the classes that live in the suite's other programs. Each works in the data session of the context
/// that it is given. Null means that the program is not installed; one that fails to start throws.
class Siblings {
public:
    virtual ~Siblings() = default;

    virtual std::unique_ptr<frmvyrobce> createManufacturerList(Context& context) = 0;
    virtual std::unique_ptr<frmKod> createCustomsCodeList(Context& context) = 0;
    virtual std::unique_ptr<zak_slevy> createDiscounts(Context& context) = 0;
    virtual std::unique_ptr<zak_sazby> createRates(Context& context) = 0;
    virtual std::unique_ptr<frmKomunik007> createImporterExchange(Context& context) = 0;
    virtual std::unique_ptr<comm_datatools> createDataTools(Context& context) = 0;
    virtual std::unique_ptr<comm_signature> createSignature(Context&) { return nullptr; }
    virtual std::unique_ptr<send_email> createMail(Context&) { return nullptr; }

    // These two outlive any one data session, and get theirs with each call.
    virtual std::unique_ptr<opodpory> createSupport(Context& context) = 0;
    virtual std::unique_ptr<sql_connection> createSqlConnection(Context& context) = 0;
};

}  // namespace dms
