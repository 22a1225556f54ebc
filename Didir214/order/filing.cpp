/*
 * Writes an inspection into a job order or takes it out again, and tells the host and the user how
 * that went. The public methods turn an Error from the table work into a warning and false, while
 * the private ones let it through. Filing prepares its text rows first and then stores rows,
 * header and description in one transaction. Two marks tie these together: removal finds the rows
 * by their p_id, and a non-empty code in the header is what makes the job order count as filed.
 */
#include "Didir214/order/filing.h"

#include <set>

#include "Didir214/module/messages.h"
#include "Didir214/order/waiting.h"
#include "platform/tables/transaction.h"

namespace dms {
namespace {

using Result = HostApplication::InspectionResult;

/// goQV.iNarodSpec of the edition that offers the assistance service.
constexpr int kCzechEdition = 1;
/// A vehicle that has had this many inspections before is in the last year of its warranty.
constexpr size_t kInspectionsBeforeLastYear = 3;

}  // namespace

bool Filing::zaradit_prohlidku(const InspectionVariant& variant, const QStringList& operations) const {
    const Context& context = order_.context();
    try {
        // The rows are built before file() begins, so the wait for record ids, which can take a
        // minute, is over before the header is locked. When an id cannot be had, next() throws and
        // nothing has been written.
        file(variant, napln_aotext(variant, operations));
    } catch (const Error& error) {
        const auto sentence = "Došlo ke konfliktu při pokusu o zařazení prohlídky do zakázky.   ";
        showWarning(context, reportFailedAction(context, sentence, error, "zaradit_prohlidku"));
        return false;
    }
    // Set after the commit, so the host hears of an inspection only once it is stored.
    order_.setResult(Result::kFiled);
    if (context.configuration().iNarodSpec == kCzechEdition)
        warnOfWarranty(variant);
    return true;
}

bool Filing::zrusit_prohlidku() const {
    const Context& context = order_.context();
    try {
        // Both warnings below are shown after remove() has been left, so its transaction is not
        // kept open while the user reads.
        if (remove()) {
            order_.setResult(Result::kRemoved);
            return true;
        }
        showWarning(context,
                    " Nepodařilo se zrušit prohlídku z textu zakázky.   \r\n"
                    "     S textem právě pracuje jiný uživatel.   ",
                    kLockConflictTimeout);
    } catch (const Error& error) {
        const auto sentence = "Došlo ke konfliktu při pokusu o zrušení prohlídky ze zakázky.   ";
        showWarning(context, reportFailedAction(context, sentence, error, "zrusit_prohlidku"));
    }
    return false;
}

std::vector<Record> Filing::napln_aotext(const InspectionVariant& variant,
                                         const QStringList& operations) const {
    Context& context = order_.context();
    const QString heading = "Servisní prohlídka " + variant.p_prohlid + " po ujetí " +
                            displayText(variant.p_km, "999 999") + " km";
    RecordIds ids(context);
    std::vector<Record> lines;
    // The heading goes first, so three operations give four rows and use four ids.
    for (const QString& text : QStringList(heading) + operations) {
        lines.push_back({{"typ_textu", 0},
                         {"czak", order_.czak()},
                         {"t_poloz", text},
                         {"id", ids.next()},
                         {"p_id", variant.p_id},
                         {"uzi_id", context.configuration().uzi_id},
                         {"dt_ch", context.clock.now()},
                         {"ajobs_id", 0}});
        // Replaces the ajobs_id of 0 when the host has a current job.
        order_.addJob(lines.back());
    }
    return lines;
}

void Filing::file(const InspectionVariant& variant, const std::vector<Record>& lines) const {
    Transaction transaction(order_.context().session);
    order_.table("aozak").lock();
    // Asked under the lock and before the first insert. Of two users who file at once, the second
    // finds the first one's code here and throws, which leaves the transaction without a commit.
    if (order_.isFiled())
        throw Error(
            kUpdateConflict,
            QString("Jiný uživatel mezitím do zakázky zařadil prohlídku %1.").arg(order_.filedCode()));

    Cursor& aotext = order_.table("aotext");
    for (const Record& line : lines) {
        aotext.insert(line);
        aotext.commit(Rows::Current, OnConflict::Overwrite);
    }
    writeHeader(variant.p_prohlid, variant.p_km);
    order_.setDescription(variant.p_popis);
    // setDescription() only changes the current row, so the row is committed here, before the
    // transaction is.
    order_.table("zak_values").commit(Rows::Current, OnConflict::Overwrite);
    transaction.commit();
}

/// False when the lock of a line is refused.
bool Filing::remove() const {
    Transaction transaction(order_.context().session);
    order_.table("aozak").lock();

    Cursor& aotext = order_.table("aotext");
    for (const RecordNumber line : aotext.findAll({{"czak", order_.czak()}}, "CZAK")) {
        aotext.goTo(line);
        // napln_aotext() gives its rows the variant's p_id; rows without a positive one are other
        // text of the job order and stay.
        if (aotext.integer("p_id") <= 0)
            continue;
        // One refused lock gives up the whole removal. Leaving without commit() also takes back
        // the rows deleted earlier in the loop, so text and header still match.
        if (!aotext.tryLock())
            return false;
        aotext.remove();
        aotext.commit(Rows::Current, OnConflict::Overwrite);
    }
    // An empty code makes isFiled() false, so another inspection can be filed.
    writeHeader({}, 0);
    transaction.commit();
    return true;
}

void Filing::writeHeader(const QString& code, int km) const {
    Cursor& aozak = order_.table("aozak");
    aozak.update({{"aprohkod", code}, {"aprohkm", km}});
    aozak.commit(Rows::Current, OnConflict::Overwrite);
}

void Filing::warnOfWarranty(const InspectionVariant& filed) const {
    const Cursor& aozak = order_.table("aozak");
    const Record ofVehicle{{"v_id", aozak.number("v_id")}};
    if (ofVehicle.number("v_id").isZero())
        return;  // job orders without a vehicle have nothing to do with each other

    // Numbers of the job orders seen in aozak. Where _aozak has the same job order, its header is
    // passed over and the one in aozak counts.
    QSet<QString> current;
    // A set of code and km, so an inspection that stands in two job orders with the same figures
    // counts once.
    std::set<std::pair<QString, qint64>> inspections;
    const auto note = [&](const Row& header) {
        if (!header.text("aprohkod").isEmpty())
            inspections.emplace(header.text("aprohkod"), header.integer("aprohkm"));
    };
    aozak.forEach(ofVehicle, [&](const Row& header) {
        current.insert(header.text("czak"));
        note(header);
    });
    order_.table("_aozak").forEach(ofVehicle, [&](const Row& header) {
        if (!current.contains(header.text("czak")))
            note(header);
    });
    // file() has already put the new inspection into aozak, so it is taken out to leave the
    // earlier ones. Its code must be cut and trimmed as the field stores it, or the pair would not
    // be found. With four pairs gathered, three remain and the warning appears; with five, four
    // remain and it does not.
    inspections.erase({asStored(aozak, "aprohkod", filed.p_prohlid), filed.p_km});

    if (inspections.size() == kInspectionsBeforeLastYear)
        order_.context().desktop.show({.text =
                                           "Pozor, vozidlu zbývá poslední rok záruky. Informujte zákazníka o "
                                           "výhodách LUMO Korvane Assistance.",
                                       .title = "Nepřehlédněte!",
                                       .icon = Icon::Stop});
}

}  // namespace dms
