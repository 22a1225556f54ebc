#pragma once

#include <functional>
#include <optional>

#include "platform/os/named_mutex.h"
#include "platform/suite/messages.h"
#include "platform/suite/signature.h"
#include "platform/suite/support_program.h"
#include "platform/tables/data_session.h"
#include "platform/values/error.h"

// What a host gives to the add-on and to the shared layer. A member that some hosts lack is optional, or an
// empty function. Folders are in the suite's spelling and end with a separator.
namespace dms {

class cfrmcalc;
class Form;
struct PdfCollection;

enum class Right { None = 0, ReadOnly = 1, Edit = 2 };

/// How VAT is worked out where a caller does not say. The modes are those of dph().
struct VatDefaults {
    int idph_tcal = 1;  ///< calculation mode
    int idph_zaok = 4;  ///< rounding mode
    int idph_desm = 2;  ///< decimals
};

/// What HostConfiguration::zakaznik_evidence gives back.
struct PickedCustomer {
    static constexpr int kPickMode = 2;
    static constexpr int kSuppliers = 2048;  ///< a bit of `kinds`

    int z_id = 0;
    QString z_kod;  ///< code
};

/// `goQV`: configuration, user and services of the host.
class HostConfiguration {
public:
    static constexpr int kPayrollApplication = 103;

    virtual ~HostConfiguration() = default;

    QString cfn_dataroot;                ///< the company's data
    QString cfn_dataroot_1;              ///< the customer database
    QString cfn_datafree;                ///< shared free tables
    QString cfn_systemroot;              ///< shared system files
    QString cfn_qvdisk;                  ///< the suite's shared disk
    QString cfn_qvdata;                  ///< the data folders that are backed up
    QString cfl_temproot;                ///< this workstation's temporary files
    std::optional<QString> cfl_apptemp;  ///< this application's temporary files
    QString cfl_appdata;                 ///< this user's layouts and settings
    QString uzi_sloncc;                  ///< this user's own documents

    int uzi_id = 0;     ///< user id; -1 is the system user
    QString uzi_uzjm;   ///< login name
    QString uzi_jmeno;  ///< full name

    int apl_id = 0;  ///< which application of the suite the host is
    bool lDevMode = false;
    bool lProvozovny = false;  ///< branch mode
    struct {
        int f_id = 0;  ///< branch id
    } oFirma;
    QString cKodFirmy;      ///< firm code
    int iNarodSpec = 0;     ///< national edition
    QString cQuor_ini_sit;  ///< option words
    QString cCurrency_Symbol;
    VatDefaults vat;

    /// Outcome of the last print dialog: 0 nothing, 1 printed, 2 previewed.
    int iPrn_set_Provedeno = 0;
    /// What a user's print dialog starts with until it has saved a choice: 0 the printer, 1 PDF.
    int n_rezimTisku = 0;
    std::optional<SignatureOutcome> oSignature;
    /// Of the PDF files that are exported automatically after printing. Never show or log them.
    struct {
        QString owner;  ///< empty: a random one
        QString user;   ///< empty: the file opens without a password
    } exportPasswords;

    // What the mail component reads. The message form adds those that a host lacks.
    struct Proxy {
        int n_Rezim = 0;  ///< mode
    };
    std::optional<Proxy> o_Proxy;
    std::optional<QString> c_pm_url_1;  ///< address of the maker's message service
    std::optional<QString> cworksid;    ///< workstation id
    std::optional<QString> sta_jmeno;   ///< workstation name
    std::optional<int> i_sqlversions;   ///< 0: the host has no SQL edition

    /// Send SMS: the host sends the message and files it in `smsarch`.
    std::function<void(SmsRequest& request)> Poslisms;

    /// The VAT rate, in per cent, of a VAT type.
    virtual Decimal ats_dph(int vatType) const = 0;
    /// The user's right to `item` in the rights record that the three ids pick.
    virtual Right upp_pos(int id1, int id2, int id3, int item) const = 0;
    /// The user's right to the warehouse itself.
    Right warehouseRight(int sklad_id) const {
        constexpr int kWarehouseRights = 2;
        constexpr int kAccessItem = 1;
        return upp_pos(kWarehouseRights, sklad_id, 0, kAccessItem);
    }
    /// Whether the user may enter the warehouse at all.
    bool mayEnterWarehouse(int sklad_id) const { return warehouseRight(sklad_id) != Right::None; }
    /// Whether the user may change the warehouse's data.
    bool mayChangeWarehouse(int sklad_id) const { return warehouseRight(sklad_id) == Right::Edit; }
    /// Whether the user has an export right: 220 the export itself, 221 to 228 the file kinds.
    std::function<bool(int item)> upp_posQV;
    /// 1 while the user has the system user's rights for a time.
    std::function<int()> tempsysuser;
    /// Lets the user pick from the customer register, starting on `z_id`. Nothing when the user cancels.
    std::function<std::optional<PickedCustomer>(int mode, int z_id, int kinds)> zakaznik_evidence;

    /// Opens one of the host's built-in tables, such as "znacky". The caller closes it.
    virtual Cursor& UseIncTbl(const QString& table, const QString& alias, DataSession& session) = 0;
    /// Adds a line to the host's audit log.
    virtual void WriteSSR(const QString& line) = 0;
};

/// `goApp`: the application object of the service and warehouse host.
class HostApplication {
public:
    virtual ~HostApplication() = default;

    struct GeneralSettings {
        quint32 z_flags = 0;
        quint32 z_flags1 = 0;
    } oObecneNastaveni;

    /// How the inspection add-on reports back.
    struct InspectionResult {
        enum Action { kNothing = 0, kFiled = 1, kRemoved = 2 };
        Action iAkce = kNothing;
    };
    std::optional<InspectionResult> oProhlidka;

    /// The host's list of jobs; `lstSeznam` is the id of the chosen one.
    struct JobList {
        int lstSeznam = 0;
    };
    std::optional<JobList> cntJoby;

    struct JobOrderSettings {
        /// Which other open job orders are pointed out: 1 the vehicle's, 2 the customer's, 0 or 3 both.
        std::optional<int> o_otevzakk;
    } oZakOsna;

    /// Logs an event of the support program under its kind code and make.
    std::function<void(const QString& kind, const QString& subject, int make, int number,
                       const QString& text)>
        podpory_zapis_log;

    int iTimepro_pozice = 0;  ///< 1: actual times come from the time clock
    int ierror = 0;           ///< number of the last error that the host handled
    Decimal ZmenaVel = 1;     ///< scale factor of forms

    QString cfn_data;      ///< the company's data
    QString cfn_dataroot;  ///< the same, as some procedures ask for it
    QString cfn_system;    ///< holds the customer's own reports, in reportc
    QString cfn_reports;   ///< the standard reports
    QString cfl_home;      ///< this workstation's program folder
    QString cfl_temp;      ///< this workstation's temporary files
};

/// `goLn`: the texts of the shared layer, by key ("KVU38", "106451").
class LanguageService {
public:
    virtual ~LanguageService() = default;

    /// A caption.
    virtual QString PP(const QString& key) const = 0;
    /// A sentence.
    virtual QString PS(const QString& key) const = 0;
};

/// `goEr`: the host's error manager.
class ErrorManager {
public:
    virtual ~ErrorManager() = default;

    /// Logs the error and, unless `lPreskocDialog` is set, shows it. `source` names the object in which it
    /// happened, and may be empty. Never throws.
    virtual void Handle(const Error& error, const QString& source, int dataSession) = 0;

    bool lPreskocDialog = false;
};

/// How a warehouse turns what its scanner types into a part number; see PrevedCarKod().
struct BarCodeSettings {
    QString jwsklzz;       ///< the scanner's prefix character, in capitals; empty: none
    bool jwsklsp = false;  ///< blanks are removed
    int jwsklzp = 0;       ///< length to fill or cut to; 0: none
    int jwsklzd = 0;       ///< a shorter code is not filled
    int jwsklzo = 0;       ///< 1: filled on the left
    QChar jwsklzn = u' ';  ///< what it is filled with
    QString jwsklzi;       ///< separator; empty: none
    int jwsklzi1 = 0;      ///< characters before the separator
    int jwsklzi2 = 0;      ///< characters before a second one; 0: none
    int jwsklzi3 = 0;      ///< length to cut to once separators are removed; 0: none
    int jwsklzy = 0;       ///< 1: Y and Z change places
};

/// `goSklad`: the warehouse that the user works in.
class CurrentWarehouse {
public:
    virtual ~CurrentWarehouse() = default;

    int sklad_id = 0;
    QString nazev;      ///< name
    int znacka_id = 0;  ///< make
    QString prefix;     ///< how its part numbers begin
    QString def_cen;    ///< file name of its price list
    int imp_id = 0;     ///< default supplier
    int skl_typ = 0;    ///< warehouse type; 0: none
    int zp_kon = 1;     ///< balances run from 1 the first movement, 2 the opening state
    int jwsklt = 0;     ///< 1: it keeps stock batches
    int ext_ck = 0;     ///< not 0: scanned codes are looked up in BARCODE
    BarCodeSettings barCodes;

    /// Stores the warehouse's state before the host ends.
    virtual void save_inf() = 0;
};

/// A window that tells how long work is going.
class WorkMessage {
public:
    virtual ~WorkMessage() = default;

    /// Shows the three members as they are now.
    virtual void display() = 0;

    QString cmessage1;
    QString cmessage2;
    Decimal npercent;
};

/// `loIni`: the settings of the payroll host.
struct PayrollSettings {
    bool ini_omrix = false;  ///< it runs inside the product family
    QString ini_mzd_em;      ///< the sender of its e-mail
    QString ini_firma1;      ///< the firm's name
    Decimal ini_ico;         ///< its company identification number
    QString ini_dic;         ///< its tax identification number
};

/// Loose values that a host may set, and the objects that procedures make on first use and share.
struct HostVariables {
    QString gcUserPath;    ///< the user's folder, for a host without goQV
    bool glVyvoj = false;  ///< developer mode
    /// Whether the print dialog sends without showing the message form; each send makes it true. Absent: only
    /// its automatic mode does.
    std::optional<bool> glSend;
    QString messageServiceHost = "localhost";  ///< for a `goQV` that lacks `c_pm_url_1`
    std::optional<PayrollSettings> loIni;
    QString ini_datasp;   ///< the payroll host's data folder
    int gn_id = 0;        ///< its user id
    QString lcSta_jmeno;  ///< its workstation name
    /// Gives a calculator starter to a form that has none; empty in a host without the calculator.
    std::function<void(Form&)> addCalculator;
    std::shared_ptr<cfrmcalc> goCalc;  ///< the one calculator, from its first use
    QString gcSjkpov;                  ///< the find boxes' clipboard for a part number

    std::optional<VatDefaults> goAp;  ///< of the host's main application object
    struct Module007 {
        QString _cestafree;  ///< its folder under the data root
    };
    std::optional<Module007> goset007;  ///< an optional module's settings

    Decimal ini_rozl = 1;                      ///< display factor of the print dialog
    QString gcPrnField;                        ///< the fields of an XLSX export, between commas; empty: all
    const Form* prn_set = nullptr;             ///< the print dialog that is at work
    std::shared_ptr<PdfCollection> loSession;  ///< the PDF that several calls of that dialog are filling

    struct TimingEntry {
        Decimal seconds;  ///< since midnight
        QString text;
    };
    bool glzapiscasy = false;        ///< the timing log is kept
    std::vector<TimingEntry> gacas;  ///< the timing log

    std::shared_ptr<opodpory> goPodpory;
    std::shared_ptr<sql_connection> goConnectSQL;
    std::function<Decimal(const Decimal& base, int vatType)> gocdph;  ///< the VAT calculator of fdph()
    std::shared_ptr<WorkMessage> gowkmess;                            ///< the archiver's progress window
    std::vector<std::shared_ptr<NamedMutex>> instanceMutexes;         ///< held for FirstInstance()
};

}  // namespace dms
