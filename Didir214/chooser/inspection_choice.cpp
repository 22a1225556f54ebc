/*
 * Works out which catalogue variants to offer, keeps them in a list cursor and turns the user's
 * row and km step back into a `p_id`. filedVariant() looks up what the job order holds and leaves
 * the matches in `applied_`; while that is not empty, it overrides both the VIN and the wish to
 * see everything. select_prohlidek() fills the list from the offer, and steps() and confirm() then
 * work on the cursor's current row. The chosen km is shared with the caller by reference.
 */
#include "Didir214/chooser/inspection_choice.h"

#include "platform/values/text.h"

namespace dms {
namespace {

constexpr auto kTimeUnits = "servis\\free\\pozic_mj.dbf";
constexpr int kAnyMake = 999999;

Cursor& createList(const InspectionCatalogue& catalogue) {
    const Cursor& prohlid = catalogue.table("prohlid");
    const Structure& fields = prohlid.structure();
    return prohlid.session().createCursor(InspectionChoice::kAlias,
                                          Structure({fields["p_prohlid"], fields["p_popis"]}));
}

// Description first, then code. select_prohlidek() uses this order both for sorting and for
// recognising duplicates, so it must compare exactly the two fields that the list shows.
bool standsBefore(const InspectionVariant& a, const InspectionVariant& b) {
    const auto order = compare(a.p_popis, b.p_popis);
    return (order != 0 ? order : compare(a.p_prohlid, b.p_prohlid)) < 0;
}

}  // namespace

InspectionChoice::InspectionChoice(const InspectionCatalogue& catalogue, OpenOrder& order, QString tcVIN,
                                   std::optional<int>& tiKm)
    : catalogue_(catalogue),
      order_(order),
      tcVIN_(std::move(tcVIN)),
      tiKm_(tiKm),
      tables_(order.context().session),
      list_(tables_.own(createList(catalogue))) {}

void InspectionChoice::najdi_prevod_mj_pozic() {
    JobOrder& object = order_.object();
    object.cMJ = object.cMJ.value_or("ČJ");
    object.iPrevod = object.iPrevod.value_or(1);
    try {
        // A session of its own keeps this table out of the job order's session and ends with the
        // block, also after an error.
        DataSession apart(order_.context().session.engine());
        Cursor& units = apart.open(order_.context().dataPath(kTimeUnits), {.readOnly = true});
        // The make's own row wins; the row under 999999 is tried only when there is none.
        if (units.find({{"znac_id", object.v_znacka_id}, {"casova", 1}}) ||
            units.find({{"znac_id", kAnyMake}, {"casova", 1}})) {
            // The unit is read before the factor is assigned, so a failed read of either leaves
            // both defaults in place and never a mixed pair.
            const QString unit = trim(units.text("mj"));
            object.iPrevod = units.number("prevod");
            object.cMJ = unit;
        }
    } catch (const Error&) {
        // Many workshops have no such table, and work with the defaults.
    }
}

std::optional<int> InspectionChoice::filedVariant() {
    if (!holdsInspection())
        return std::nullopt;
    tiKm_ = order_.filedKm();
    const QString description = order_.description();
    const int p_id = select_prohlidky_uplatnene(order_.filedCode(), order_.filedKm(), description);
    // Covers 0 for no match and -1 for several. In the second case `applied_` keeps the
    // candidates, and offered() lets the user pick among them.
    if (p_id <= 0)
        return std::nullopt;
    if (description.isEmpty())
        order_.setDescription(applied_.front().p_popis);
    return p_id;
}

int InspectionChoice::select_prohlidky_uplatnene(const QString& tcKod, int tiKm, const QString& tcP_popis) {
    const Cursor& prohlid = catalogue_.table("prohlid");
    const Record step{{"p_prohlid", asStored(prohlid, "p_prohlid", tcKod)}, {"p_km", tiKm}};
    // The values are brought to their stored form first, because variants() compares whole fields.
    applied_ = catalogue_.variants(Record(step).set("p_popis", asStored(prohlid, "p_popis", tcP_popis)));
    if (applied_.empty())
        applied_ = catalogue_.variants(step);
    if (applied_.size() > 1)
        return kSeveralVariants;
    return applied_.empty() ? 0 : applied_.front().p_id;
}

std::vector<InspectionVariant> InspectionChoice::offered(bool all) const {
    if (!applied_.empty())
        return applied_;
    std::vector<InspectionVariant> variants = catalogue_.variants();
    if (all || trim(tcVIN_).isEmpty())
        return variants;
    const QSet<QString> codes = catalogue_.codesFor(tcVIN_);
    const auto fits = [&](const InspectionVariant& variant) { return codes.contains(variant.p_prohlid); };
    // The narrowing happens only if at least one variant would remain; a VIN that fits nothing
    // leaves the full list.
    if (std::ranges::any_of(variants, fits))
        std::erase_if(variants, std::not_fn(fits));
    return variants;
}

void InspectionChoice::select_prohlidek(bool all) {
    // The code must be read before the list is cleared, for the row is gone afterwards.
    const QString code = list_.text("p_prohlid");
    std::vector<InspectionVariant> variants = offered(all);
    std::ranges::sort(variants, standsBefore);

    list_.clear();
    const InspectionVariant* previous = nullptr;
    for (const InspectionVariant& variant : variants) {
        // Equal pairs are neighbours after the sort, so a variant that does not stand after its
        // predecessor repeats it. One pair with steps of 15000 and 30000 km gives a single row.
        if (!previous || standsBefore(*previous, variant))
            list_.insert({{"p_prohlid", variant.p_prohlid}, {"p_popis", variant.p_popis}});
        previous = &variant;
    }
    if (!list_.find({{"p_prohlid", code}}))
        list_.first();
}

void InspectionChoice::search(const QString& text) {
    list_.setFilter(
        [wanted = upper(trim(text))](const Row& row) { return upper(row.text("p_popis")).contains(wanted); });
    list_.first();
}

Record InspectionChoice::currentRow() const {
    return {{"p_prohlid", list_.text("p_prohlid")}, {"p_popis", list_.text("p_popis")}};
}

InspectionChoice::Steps InspectionChoice::steps() const {
    Steps steps;
    if (list_.atEnd())
        return steps;
    for (const InspectionVariant& variant : catalogue_.variants(currentRow()))
        steps.km.push_back(variant.p_km);

    // A filed km that this row does not have leaves the choice open.
    steps.fixed = holdsInspection() && std::ranges::count(steps.km, order_.filedKm()) > 0;
    // The nearest step wins, and the earlier one on a tie: with 15000, 30000 and 45000, a km of
    // 37500 selects 30000. Without a km the distances are all 0 and the first step is taken. The
    // subtraction is done in 64 bits so that it cannot overflow.
    const auto distance = [&](int km) { return tiKm_ ? std::abs(qint64{km} - *tiKm_) : 0; };
    steps.selected = steps.fixed ? order_.filedKm() : std::ranges::min(steps.km, {}, distance);
    return steps;
}

std::optional<int> InspectionChoice::confirm(int km) {
    const std::vector<InspectionVariant> variants = catalogue_.variants(currentRow().set("p_km", km));
    if (variants.empty())
        return std::nullopt;
    if (order_.isFiled())
        order_.setDescription(variants.front().p_popis);
    return variants.front().p_id;
}

}  // namespace dms
