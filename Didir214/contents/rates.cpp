/*
 * Keeps the vehicle models and the labour rates as lists with a chosen position. The model list
 * has to be filled before napln_sazby, which reads the chosen model from it, passes it to the rate
 * service and then reads `cSazby` into the rates. The cursor is closed with the object.
 */
#include "Didir214/contents/rates.h"

#include "Didir214/module/messages.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr auto kRateCursor = "cSazby";
constexpr quint32 kRatesByModel = 1u << 24;  // z_flags

}  // namespace

LabourRates::~LabourRates() {
    order_.context().session.close(kRateCursor);
}

bool LabourRates::modelIsShown() const {
    return order_.context().application().oObecneNastaveni.z_flags & kRatesByModel;
}

void LabourRates::napln_cmb_model() {
    const Cursor& tf_model = order_.table("tf_model");
    const JobOrder& object = order_.object();
    // The placeholder takes position 0, so the first code found gets position 1 and a vehicle
    // without a match stays at 0.
    models_ = {"...neurčen"};
    chosenModel = 0;
    tf_model.forEach([&](const Row& row) {
        if (row.integer("znac_id") != kKorvaneMake)
            return;
        // The size is read before the code is appended, so it is the position that the code is
        // about to get. If a code occurs twice, the later one is chosen.
        if (object.v_id != 0 && row.text("m_kodmod") == asStored(tf_model, "m_kodmod", object.v_kodmod))
            chosenModel = static_cast<int>(models_.size());
        models_ << row.text("m_kodmod");
    });
}

void LabourRates::napln_sazby() {
    if (const auto service = createService()) {
        const QString& model = models_.at(chosenModel);
        const int width = order_.table("tf_sazby").structure()["m_kodmod"].width;
        // With no model determined, the placeholder text itself is passed, padded to the width of
        // the field.
        service->_napln_sazby(order_.czak(), padRight(model.isEmpty() ? "…" : model, width));
    }
    napln_cmb_sazba();
}

std::unique_ptr<zak_sazby> LabourRates::createService() const {
    Context& context = order_.context();
    // A failure is logged and becomes a null pointer, so napln_sazby skips the service and still
    // reads the cursor.
    try {
        return context.siblings.createRates(context);
    } catch (const Error& error) {
        context.log(error, kContentsFormName);
        if (context.goEr)
            context.goEr->lPreskocDialog = false;
        return nullptr;
    }
}

void LabourRates::napln_cmb_sazba() {
    rates_.clear();
    chosenRate = 0;
    const Context& context = order_.context();
    const Cursor* offered = context.session.find(kRateCursor);
    if (!offered)
        return;
    offered->forEach([&](const Row& row) {
        const Decimal bhodc = row.number("bhodc").rounded(2);
        rates_.push_back({.bhodc = bhodc,
                          .bhodm = row.number("bhodm").rounded(2),
                          .profese = row.number("profese").toInt(),
                          .popis = numberText(bhodc, 7, 2, context.formats().decimalPoint) +
                                   context.configuration().cCurrency_Symbol + "/ČJ - " + row.text("druh")});
    });
}

}  // namespace dms
