/*
 * Decides how the buttons look and carries out their clicks on one Inspection. The faces follow
 * from the pending ticks of the labour and material lists and from the state of the job order. A
 * click runs the booking, the reservation and the filing in an order that depends on the button,
 * and one step's failure can stop the next. Results go through tell(), which refreshes the window
 * before it shows the box.
 */
#include "Didir214/contents/actions.h"

#include "Didir214/module/messages.h"

namespace dms {
namespace {

/// The faces of a list's button, by what its run would do. The job order's number completes each tool tip.
struct Faces {
    // The tool tips end with a blank, because faceFor() appends the job order's number directly.
    ButtonFace add;
    ButtonFace both;
    ButtonFace cancel;
};

// With 2 rows to add and none to cancel the face is `add`, with 0 and 3 it is `cancel`, with 2 and
// 3 it is `both`. Without changes the button keeps the picture of `add` but is disabled.
ButtonFace faceFor(const OrderList& list, const OpenOrder& order, const Faces& faces) {
    const PendingChanges pending = list.pending();
    if (!pending.any())
        return {.caption = "Žádné změny", .picture = faces.add.picture, .enabled = false};
    ButtonFace face = pending.toCancel == 0 ? faces.add : pending.toAdd == 0 ? faces.cancel : faces.both;
    face.toolTip += order.czak();
    // Pending ticks alone are not enough: the runs need a job order that exists.
    face.enabled = order.exists();
    return face;
}

/// One question, worded by the lists that it is about.
struct Question {
    QString material;
    QString labour;
    QString both;
};

// The texts send the user to <Storno>, the Cancel button of the box in ask(), so the wording and
// the set of buttons belong together.
Question removalQuestion() {
    return {.material =
                "       Na prohlídku je zarezervován materiál. Chcete rezervaci zrušit?   \r\n\r\n"
                "Klepnutím na <Storno> se můžete vrátit zpět a provedené rezervace si prohlédnout.   ",
            .labour =
                "         Na prohlídku jsou vykázány pozice. Chcete výkaz zrušit?   \r\n\r\n"
                "Klepnutím na <Storno> se můžete vrátit zpět a vykázané pozice si prohlédnout.   ",
            .both =
                "Na prohlídku je rezervován materiál a jsou vykázány pozice. Chcete tyto operace zrušit?   "
                "\r\n\r\n"
                "   Klepnutím na <Storno> se můžete vrátit zpět a provedené operace si prohlédnout.   "};
}

Question filingQuestion() {
    const QString one = "\r\n" + QString(34, u' ') + "Chcete tuto operaci provést?\r\n\r\n";
    const QString two = "\r\n" + QString(38, u' ') + "Chcete tyto operace provést?\r\n\r\n";
    return {
        .material = "   Na záložce >Materiál< je předvolena rezervace materiálu nebo její zrušení.   " + one +
                    "Klepnutím na <Storno> se můžete vrátit zpět a předvolené rezervace si prohlédnout.   ",
        .labour = "      Na záložce >Pracovní pozice< je předvolen výkaz pozic nebo jeho zrušení.   " + one +
                  "Klepnutím na <Storno> se můžete vrátit zpět a předvolený výkaz si prohlédnout.   ",
        .both =
            "Na záložkách >Pracovní pozice< a >Materiál< je předvolen výkaz pozic a rezervace materiálu.   " +
            two + "   Klepnutím na <Storno> se můžete vrátit zpět a předvolené rezervace si prohlédnout.   "};
}

/// No, without asking, when neither list is concerned.
Answer ask(const Context& context, const Question& question, bool labour, bool material) {
    // No lets the callers go on without a run, whereas Cancel would end the whole action.
    if (!labour && !material)
        return Answer::No;
    return context.desktop.show({.text = labour && material ? question.both
                                         : labour           ? question.labour
                                                            : question.material,
                                 .title = "Dotaz",
                                 .icon = Icon::Question,
                                 .buttons = Buttons::YesNoCancel});
}

}  // namespace

ButtonFace InspectionActions::bookingFace() const {
    return faceFor(inspection_.labour, order_,
                   {.add = {"Vykázat vybrané", "Vykázat vybrané pozice na zakázku ", "Pozice1.bmp"},
                    .both = {"Opravit výkaz",
                             "Vykázat (vybrané k vykázání) a zrušit (vybrané ke zrušení) pozice ze zakázky ",
                             "Pozice1rec.bmp"},
                    .cancel = {"Zrušit vybrané", "Zrušit vybrané pozice ze zakázky ", "Pozice1del.bmp"}});
}

ButtonFace InspectionActions::materialFace() const {
    return faceFor(
        inspection_.material, order_,
        {.add = {"Rezervuj vybrané", "Zarezervovat vybraný materiál na zakázku ", "Sklad1.bmp"},
         .both = {"Opravit rezervaci",
                  "Zarezervovat (vybrané k rezervaci) a zrušit (vybrané ke zrušení) rezervace ze zakázky ",
                  "Sklad1rec.bmp"},
         .cancel = {"Zrušit vybrané", "Zrušit vybrané rezervace ze zakázky ", "Sklad1del.bmp"}});
}

ButtonFace InspectionActions::filingFace() const {
    if (order_.isFiled())
        return {"Zrušit prohlídku", "Zruší prohlídku z aktuální zakázky", "ProhlidkaDel.bmp"};
    // Filing needs an existing job order, so its face passes exists() as the last member; the
    // removal face above keeps the default and is enabled.
    return {"Zařadit prohlídku", "Zařadí prohlídku do aktuální zakázky", "Prohlidka.bmp", order_.exists()};
}

// Labour comes first here, and a failed booking ends the action before anything is filed.
void InspectionActions::cmdVykazat() {
    if (!inspection_.vykazat())
        return;
    // isFiled() must answer from the fresh header, or an inspection filed in the meantime would be
    // filed a second time.
    order_.reloadHeader();
    if (!order_.isFiled() && !file())
        tell("Prohlídka NEbyla zařazena do zakázky", Icon::Warning, "Informace");
}

// The opposite order to cmdVykazat(): material is reserved only once an inspection is filed, so a
// failed file() leaves the ticks pending.
void InspectionActions::cmdRezervovat() {
    order_.reloadHeader();
    if (order_.isFiled() || file())
        inspection_.rezervovat();
}

void InspectionActions::cmdZaradit() {
    // The header is not read again here: a click on "file" must never remove a colleague's inspection.
    if (order_.isFiled())
        removeAfterAsking();
    else
        fileAfterAsking();
}

// Yes runs both lists and files only if both succeed; No files and leaves the ticks pending;
// Cancel does nothing. Without pending ticks ask() answers No, so the inspection is filed straight
// away.
void InspectionActions::fileAfterAsking() {
    const Answer answer = ask(order_.context(), filingQuestion(), inspection_.labour.pending().any(),
                              inspection_.material.pending().any());
    if (answer == Answer::Yes && !runBoth())
        tell("Prohlídka nebyla zařazena do zakázky", Icon::Warning, "Upozornění");
    else if (answer != Answer::Cancel)
        file();
}

void InspectionActions::removeAfterAsking() {
    // What counts here is rows already done on the job order, not pending ticks as when filing.
    const Answer answer =
        ask(order_.context(), removalQuestion(), inspection_.labour.count(OrderList::isDone) > 0,
            inspection_.material.count(OrderList::isDone) > 0);
    if (answer == Answer::Cancel)
        return;
    if (answer == Answer::Yes) {
        // Unticking a row that is done makes it a pending cancellation, which runBoth() then
        // carries out. After No these rows stay as they are and only the inspection goes.
        inspection_.labour.untickEverything();
        inspection_.material.untickEverything();
        // The inspection stays filed when a cancellation fails, so that the user can try again.
        if (!runBoth())
            return tell("Prohlídka nebyla vyřazena ze zakázky", Icon::Warning, "Upozornění");
    }
    if (inspection_.zrusit_prohlidku())
        tell("Prohlídka byla zrušena ze zakázky", Icon::Information, "Informace");
}

/// The material's run follows even when the booking has failed.
bool InspectionActions::runBoth() {
    // The result is stored first because `rezervovat() && booked` must call rezervovat() in any
    // case; with the operands swapped, a failed booking would skip the material.
    const bool booked = inspection_.vykazat();
    return inspection_.rezervovat() && booked;
}

// Reports success itself but returns failure without a message, so a caller that wants a warning
// must give it, as cmdVykazat() does.
bool InspectionActions::file() {
    if (!inspection_.zaradit_prohlidku())
        return false;
    tell("Prohlídka byla zařazena do zakázky", Icon::Information, "Informace");
    return true;
}

void InspectionActions::tell(const QString& sentence, Icon icon, const QString& title) const {
    // The callback may be empty, and calling an empty std::function would throw.
    if (showState_)
        showState_();
    order_.context().desktop.show({.text = sentence + " " + order_.czak() + ".   ",
                                   .title = title,
                                   .icon = icon,
                                   .timeout = kResultTimeout});
}

}  // namespace dms
