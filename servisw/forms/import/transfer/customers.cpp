/*
 * Replaces the customer register, turning an import row into a customer with its addresses,
 * contact, bank account and connections. The customer goes in first, because its new key must be
 * in the values from which the dependent rows are filled by field name. The keys of the addresses
 * and the contact exist only after their own inserts, so they are written back to the customer at
 * the end.
 */
#include "servisw/forms/import/host_tables.h"
#include "servisw/forms/import/transfer/legal_form.h"
#include "servisw/forms/import/transfer/transfer_run.h"

namespace dms {
namespace {

constexpr int kDaysToPay = 14;

// An import field that becomes a connection row, with the name and type the row receives.
struct Connection {
    const char* importField;
    const char* name;
    int type;
};

constexpr Connection kConnectionKinds[] = {{"zs_spoj1", "Telefon", 10},
                                           {"zs_spoj2", "Telefon", 10},
                                           {"zs_spoj3", "Telefon", 10},
                                           {"zs_spoj4", "Fax", 20},
                                           {"zs_spoj5", "E-mail", 40}};

/// The tables of the customer register, open to be replaced.
class CustomerRegister {
public:
    CustomerRegister(TransferRun& run, const Clock& clock)
        : clock_(clock),
          customers_(run.openTarget(import_tables::kCustomers, TargetRows::Discard)),
          addresses_(run.openTarget(import_tables::kAddresses, TargetRows::Discard)),
          contacts_(run.openTarget("zakaznik\\zakaz_ko", TargetRows::Discard)),
          connections_(run.openTarget(import_tables::kConnections, TargetRows::Discard)),
          accounts_(run.openTarget(import_tables::kBankAccounts, TargetRows::Discard)) {
        // These tables receive no rows here, but are emptied along with the register they belong
        // to.
        for (const char* table : {"zakaz_id", "zakaz_rr", "zakaz_rs"})
            run.openTarget(QString("zakaznik\\") + table, TargetRows::Discard);
    }

    void add(const Row& imported) {
        Record values = appendCustomer(imported);
        // The address with ending "h" is added for every customer; the other two need a town, and
        // without one their link is 0.
        Record links{{"z_aproid", appendAddress(values, u'h')}};
        links.set("z_aposid", values.value("za_mistop").isEmpty() ? Value(0) : appendAddress(values, u'p'));
        links.set("z_aregid", values.value("za_mistor").isEmpty() ? Value(0) : appendAddress(values, u'r'));

        appendByName(contacts_, values);
        // Set before the account and the connections are added, so that they can take over the
        // contact's key.
        values.set("zk_id", contacts_.value("zk_id"));
        if (!values.value("zu_cislo").isEmpty())
            appendByName(accounts_, values);
        appendConnections(values);
        // The cursor still stands on the customer added above, as nothing in between moves it.
        customers_.update(links.set("z_hkoid", values.value("zk_id")));
    }

private:
    /// Gives the import row together with the customer's values and key.
    Record appendCustomer(const Row& imported) {
        const LegalForm form = legalFormOf(imported.text("z_ico"), imported.text("z_dic"));
        // Blanks come first, import values replace them, and the fixed values below replace both.
        Record values = emptyRowOf(customers_, "z_id").merge(imported.record());
        values.merge({{"z_pf", static_cast<int>(form)},
                      {"z_odberat", 1},
                      {"z_zz", clock_.now()},
                      {"z_dnuspl", kDaysToPay}});
        appendByName(customers_, values);
        return values.set("z_id", customers_.value("z_id"));
    }

    /// From the import fields with that ending. Gives the address's key.
    Value appendAddress(Record values, QChar ending) {
        // With ending "p", za_misto is filled from za_mistop. The record is a copy, so the
        // caller's values stay as they were.
        for (const QString part : {"za_ulice1", "za_ulice2", "za_misto", "za_psc"})
            values.set(part, values.value(QString(part + ending)));
        appendByName(addresses_, values);
        return addresses_.value("za_id");
    }

    void appendConnections(Record values) {
        for (const Connection& connection : kConnectionKinds) {
            const Value number = values.value(connection.importField);
            if (number.isEmpty())
                continue;
            values.merge({{"zs_spoj", number}, {"zs_nazev", connection.name}, {"zs_typ", connection.type}});
            appendByName(connections_, values);
        }
    }

    const Clock& clock_;
    Cursor& customers_;
    Cursor& addresses_;
    Cursor& contacts_;
    Cursor& connections_;
    Cursor& accounts_;
};

}  // namespace

void transferCustomers(const TransferRequest& request) {
    TransferRun run(request, import_operation::kCustomers);
    CustomerRegister customers(run, request.context.clock);
    run.execute({}, [&](const Row& row) { customers.add(row); });
}

}  // namespace dms
