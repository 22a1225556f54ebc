/*
 * Lets the user write a short message and sends it as an SMS or an e-mail, or sends it without
 * showing the form. The contact and text boxes are bound to loParam, so the sending functions get
 * what the user typed with no copying step. The type option decides the mode: applyMode fits the
 * buttons, the check text and the history to it, and send() reads it again. The caller learns the
 * result from lnReturn, which stays 0 until a message has been taken.
 */
#include "kvu_libs/forms/send/frmsend_mess.h"

#include <QScreen>

#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "kvu_libs/forms/send/mail_host.h"
#include "platform/widgets/bound_members.h"

namespace dms {
namespace {

constexpr int kDaysRequestsAreKept = 30;
constexpr QSize kStartSize(560, 340);

clabelbold* newLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new clabelbold(parent, name, caption);
    label->llSpace = false;
    return label;
}

}  // namespace

frmsend_mess::frmsend_mess(Context& context, MessageParameters parameters)
    : Form(context, "frmsend_mess", Session::Private), loParam(std::move(parameters)) {
    setWindowTitle("Odeslání zprávy");
}

bool frmsend_mess::Load() {
    SessionSettings& settings = session().settings();
    settings.hideDeleted = true;
    settings.formats.dates = Formats::Dates::German;
    settings.formats.century = true;

    if (HostConfiguration* goQV = context().goQV;
        goQV && !goQV->i_sqlversions && isStandalonePayroll(context()))
        goQV->i_sqlversions = 0;
    // zjisti_help and showHistory dereference archive_ without a check, so it has to be filled
    // before Init reaches applyMode. Unload empties it again.
    archive_.emplace(context());
    return true;
}

// Both halves must exist before applyMode runs, since it uses the option and label of the panel as
// well as the buttons.
void frmsend_mess::createMembers() {
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(createPanel(), 1);
    whole->addLayout(createButtons());
}

QWidget* frmsend_mess::createPanel() {
    auto* cntMessage = new ccontainer(this, "cntMessage");
    auto* frame = new cshape10c(cntMessage, "shpAction");
    auto* filling = new QVBoxLayout(cntMessage);
    filling->setContentsMargins({});
    filling->addWidget(frame);

    txtKontakt = new ctextbox(frame, "txtKontakt", boundTo(loParam.lcKontakt));
    // A changed contact runs the whole of applyMode: an open history belongs to the previous
    // number and is closed, and the new number is checked.
    txtKontakt->onChange = [this] { applyMode(); };
    opgTyp = new coptiongroup(frame, "opgTyp", {"SMS", "E-mail"}, Qt::Horizontal);
    opgTyp->onChange = [this] { applyMode(); };
    auto* contact = new QHBoxLayout;
    contact->addWidget(newLabel(frame, "lblKontakt", "Kontakt:"));
    contact->addWidget(txtKontakt, 1);
    contact->addWidget(opgTyp);

    lblText = newLabel(frame, "lblText", "Text zprávy:");
    lblMessage = newLabel(frame, "lblMessage", "Zpráva");
    QPalette warning = lblMessage->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    lblMessage->setPalette(warning);
    auto* headings = new QHBoxLayout;
    headings->addWidget(lblText, 1);
    headings->addWidget(lblMessage);

    edtText = new ceditbox(frame, "edtText", boundTo(loParam.lcText));
    // Not bound to loParam: showHistory fills it on demand. It shares its place in the layout with
    // edtText, and one of the two is hidden at a time.
    edtHistory = new ceditbox(frame, "edtHistory");
    edtHistory->setReadOnly(true);
    edtHistory->hide();

    auto* lines = new QVBoxLayout(frame);
    lines->addLayout(contact);
    lines->addLayout(headings);
    lines->addWidget(edtText, 1);
    lines->addWidget(edtHistory, 1);
    return cntMessage;
}

QLayout* frmsend_mess::createButtons() {
    ccmdHistory = new ccmdobecny(this, "ccmdHistory", "history");
    ccmdHistory->setText("Historie");
    ccmdHistory->setTip("10610045");
    ccmdHistory->onClick = [this] { showHistory(!showsHistory_); };

    ccmdAction = new ccmdobecny(this, "ccmdAction");
    ccmdAction->setText("Odeslat");
    ccmdAction->onClick = [this] {
        guarded([this] { send(); });
        // Does not depend on what the sending returned: when the message is not taken, the form
        // goes as well, and lnReturn still at 0 is the sign of it.
        hide();
    };

    auto* ccmdStorno = new ccmdobecny(this, "ccmdStorno", "exits", "KVU59");
    ccmdStorno->setTip("10610016");
    ccmdStorno->onClick = [this] { hide(); };
    setCancelButton(ccmdStorno);

    auto* row = new QHBoxLayout;
    row->addWidget(ccmdHistory);
    row->addStretch();
    row->addWidget(ccmdAction);
    row->addWidget(ccmdStorno);
    return row;
}

bool frmsend_mess::Init() {
    // Has to come before the silent branch, because send() reads the mode from this option and not
    // from loParam.
    opgTyp->setValue(loParam.mode());
    if (loParam.llTichy) {
        send();
        // The message has been dealt with by now; returning false keeps the form from opening, and
        // lnReturn tells whether it was taken.
        return false;
    }
    // The user may switch the type only when the caller left it to the contact; otherwise the mode
    // set above stays.
    opgTyp->setVisible(loParam.lnSendZpus == MessageParameters::kByContact);
    applyMode();
    place();
    txtKontakt->setFocus();
    return true;
}

// Centres the form over the visible calling form, or on the screen when there is none. If it would
// stick out, it goes to the middle of the screen: on a desk 1920 wide, a caller 400 wide at x =
// 1500 would put it at 1420 to 1979, so it moves to x = 680.
void frmsend_mess::place() {
    // The start size is a lower limit; a layout that needs more than 560 by 340 gets it.
    resize(kStartSize.expandedTo(minimumSizeHint()));
    // The print dialog is not on the screen when it sends by itself.
    const QWidget* under = loParam.loForm && loParam.loForm->isVisible() ? loParam.loForm->window() : nullptr;
    const QRect desk = (under ? under : this)->screen()->availableGeometry();
    QRect area = rect();
    area.moveCenter((under ? under->geometry() : desk).center());
    if (!desk.contains(area))
        area.moveCenter(desk.center());
    move(area.topLeft());
}

void frmsend_mess::Destroy() {
    // Without a system root there is no request folder to work out, so nothing is cleared.
    if (const HostConfiguration* goQV = context().goQV; goQV && !goQV->cfn_systemroot.isEmpty())
        Cmy_func.clear_dir(messageRequestFolder(goQV->cfn_systemroot), kDaysRequestsAreKept);
}

void frmsend_mess::applyMode() {
    // The history was another number's, and the button that leads back from it may be about to go.
    if (showsHistory_)
        showHistory(false);
    // Runs after the history is closed, so the buttons are set from the message view.
    ccmdAction->setPicture(isSms() ? "sms" : "mail");
    ccmdAction->setToolTip(isSms() ? "Odeslat zprávu SMS" : "Odeslat e-mail");
    ccmdHistory->setVisible(isSms());
    if (isSms())
        zjisti_help();
    else
        showCheckText({});
}

QString frmsend_mess::zjisti_help() {
    // An empty text means that there is no complaint. A complaint is only displayed; it does not
    // disable ccmdAction.
    const QString checkText = kontrolamobilu(context(), loParam.lcKontakt);
    showCheckText(checkText);
    ccmdHistory->setEnabled(archive_->hasMessagesTo(loParam.lcKontakt));
    return checkText;
}

void frmsend_mess::showCheckText(const QString& checkText) {
    lblMessage->setText(checkText);
    // An empty text hides the label, which is how the e-mail mode drops a complaint about a
    // number.
    lblMessage->setVisible(!checkText.isEmpty());
}

void frmsend_mess::showHistory(bool shown) {
    // Read anew at each opening, for the contact as it stands now.
    if (shown)
        edtHistory->setValue(archive_->history(loParam.lcKontakt));
    showsHistory_ = shown;
    (shown ? edtText : edtHistory)->hide();
    (shown ? edtHistory : edtText)->show();
    lblText->setText(shown ? "Historie" : "Text zprávy");
    // Sending is off while the history covers the message, so a text that the user cannot see is
    // not sent. Going back turns it on again.
    ccmdAction->setEnabled(!shown);
    ccmdHistory->setText(shown ? "Zpráva" : "Historie");
    ccmdHistory->setPicture(shown ? "edit" : "history");
}

void frmsend_mess::send() {
    if (isSms())
        send_sms();
    else
        send_email();
}

void frmsend_mess::send_sms() {
    // A refused message leaves lnReturn as it was; it is only ever raised to 1 here and in
    // send_email.
    if (sendSms(context(), loParam))
        lnReturn = 1;
}

void frmsend_mess::send_email() {
    if (sendEmail(context(), loParam))
        lnReturn = 1;
}

}  // namespace dms
