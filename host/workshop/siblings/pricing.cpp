/*
 * Answers questions about agreed prices, discounts and labour rates from the code lists under
 * servis\ciselnik. codeListRows copies the matching rows out of a table; AgreedDiscounts returns
 * the first of them as a value, while ModelRates puts them into the cursor cSazby of the caller's
 * session.
 */
#include "host/workshop/siblings/pricing.h"

#include "platform/tables/guards.h"

namespace dms {
namespace {

// The rows are copied as records because the callers use them after the local OpenTables has gone
// out of scope.
std::vector<Record> codeListRows(const Context& context, const QString& table, const Record& wanted) {
    OpenTables tables(context.session);
    std::vector<Record> rows;
    tables.use(context.dataPath("servis\\ciselnik\\" + table), {.readOnly = true})
        .forEach(wanted, [&](const Row& row) { rows.push_back(row.record()); });
    return rows;
}

}  // namespace

// Where several rows match, the first one read decides. No match gives an empty result, which
// differs from a row that is found and holds zeros.
std::optional<Record> AgreedDiscounts::lookUp(const QString& table, const Record& wanted) const {
    const std::vector<Record> rows = codeListRows(context_, table, wanted);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::optional<zak_slevy::MaterialPrice> AgreedDiscounts::_mat_zjistit_cenu(const QString& czak, int sklad_id,
                                                                           const QString& sjkpov) {
    const auto row = lookUp("zak_ceny", {{"czak", czak}, {"sklad_id", sklad_id}, {"sjkpov", sjkpov}});
    if (!row)
        return std::nullopt;
    return MaterialPrice{row->number("socena"), row->number("scena")};
}

std::optional<zak_slevy::MaterialDiscount> AgreedDiscounts::_mat_zjistit_slevu(const QString& czak,
                                                                               int sklad_id,
                                                                               const QString& sjkpov) {
    const auto row = lookUp("zak_slmat", {{"czak", czak}, {"sklad_id", sklad_id}, {"sjkpov", sjkpov}});
    if (!row)
        return std::nullopt;
    return MaterialDiscount{row->number("s_mater").toInt(), row->number("sm_proc"), row->number("sm_cena")};
}

std::optional<zak_slevy::LabourDiscount> AgreedDiscounts::_poz_zjistit_slevu(const QString& czak,
                                                                             int profession) {
    const auto row = lookUp("zak_slprac", {{"czak", czak}, {"profese", profession}});
    if (!row)
        return std::nullopt;
    return LabourDiscount{row->number("s_prace").toInt(), row->number("sp_proc"), row->number("sp_sazba")};
}

// Leaves its answer in the cursor cSazby. The cursor is created even when no rates are found, and
// is then empty; the result is true either way.
bool ModelRates::_napln_sazby(const QString&, const QString& modelCode) {
    std::vector<Record> rates = codeListRows(context_, "tf_sazby", {{"m_kodmod", modelCode}});
    // The two sets are not merged: a single rate of the model's own is enough to keep the general
    // ones out.
    if (rates.empty())
        rates = codeListRows(context_, "tf_sazby", {{"m_kodmod", ""}});

    Cursor& offer = context_.session.createCursor(
        "cSazby", Structure::parse("bhodc N(9,2), bhodm N(9,2), profese N(2), druh C(25)"));
    // The records carry at least m_kodmod, which cSazby lacks, so each goes through matching()
    // before it is inserted.
    for (const Record& rate : rates)
        offer.insert(offer.matching(rate));
    offer.first();
    return true;
}

}  // namespace dms
