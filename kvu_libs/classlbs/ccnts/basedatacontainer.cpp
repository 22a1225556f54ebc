/*
 * Runs record operations on the selected table, and counts and describes the records of a
 * controlling table, which may be a different one. Init() registers the container with its form,
 * where ogovernor() finds it until Destroy(). Both record_cnt() and refresh() go through
 * crecordsource(), so the first of them settles which table is controlling.
 */
#include "kvu_libs/classlbs/ccnts/basedatacontainer.h"

#include <QVariant>

#include "platform/values/text.h"

namespace dms {
namespace {

/// Any form can have a governor, so the form holds it as a dynamic property.
constexpr char kGovernor[] = "ogovernor";

// Place 0 is the deletion mark and field n stands at n + 1. An existing row of three fields with
// only the second changed gives "1121"; an appended one gives "3343".
QString fieldStates(const Cursor& table) {
    const RowState state = table.rowState();
    const QChar unchanged = state.appended ? u'3' : u'1';
    const QChar changed = state.appended ? u'4' : u'2';
    QString digits(table.structure().size() + 1, unchanged);
    if (state.deletionChanged)
        digits[0] = changed;
    for (const int field : state.changedFields)
        digits[field + 1] = changed;
    return digits;
}

}  // namespace

basedatacontainer::basedatacontainer(QWidget* parent, const QString& name) : Container(parent, name) {}

basedatacontainer* basedatacontainer::ogovernor(const Form& form) {
    return dynamic_cast<basedatacontainer*>(form.property(kGovernor).value<QObject*>());
}

void basedatacontainer::Init() {
    form().setProperty(kGovernor, QVariant::fromValue<QObject*>(this));
    record_cnt();
}

void basedatacontainer::Destroy() {
    // An invalid QVariant removes the dynamic property, so ogovernor() returns null from here on.
    form().setProperty(kGovernor, {});
}

const QString& basedatacontainer::crecordsource() {
    // An empty alias is remembered too: if nothing was selected at the first call, a later
    // selection changes nothing until setRecordSource().
    if (!crecordsource_) {
        const Cursor* selected = context().session.selected();
        crecordsource_ = selected ? dms::lower(selected->alias()) : QString();
    }
    return *crecordsource_;
}

void basedatacontainer::record_new() {
    if (Cursor* table = context().session.selected())
        table->insert();
}

void basedatacontainer::record_delete() {
    if (Cursor* table = context().session.selected(); table && !table->atEnd())
        table->remove();
}

void basedatacontainer::record_revert() {
    if (Cursor* table = context().session.selected())
        table->revert();
}

std::optional<int> basedatacontainer::record_cnt() {
    nreccnt.reset();
    if (crecordsource().isEmpty())
        return nreccnt;
    Cursor& table = context().session.cursor(crecordsource());
    int count = 0;
    table.forEach([&](const Row& row) { count += !row.isDeleted(); });
    if (table.atEnd())
        table.last();
    return nreccnt = count;
}

void basedatacontainer::refresh() {
    // Without a controlling table the fields below keep their former values.
    if (!crecordsource().isEmpty()) {
        const Cursor* table = context().session.find(crecordsource());
        lemptytable = !table || table->atEnd();
        crecstate = lemptytable ? std::nullopt : std::optional(fieldStates(*table));
    }
    Container::refresh();
}

}  // namespace dms
