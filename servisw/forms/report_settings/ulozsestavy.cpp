/*
 * Runs the dialogs that save, rename and delete a report's settings on one common form. The base
 * class builds the controls and binds them to the public members, so the caller fills those before
 * showing the dialog. The confirming button calls act(), and the dialog hides when that answers
 * true. For saving, naplnobjekty has to gather the control state beforehand; act() then checks the
 * input, wraps the state and stores it. Renaming and deleting look up the setting by its old name
 * and report the outcome through tell().
 */
#include "servisw/forms/report_settings/ulozsestavy.h"

#include <QApplication>
#include <QFormLayout>

#include "platform/widgets/bound_members.h"
#include "servisw/forms/report_settings/control_state.h"
#include "servisw/forms/report_settings/state_text.h"

namespace dms {
namespace {

constexpr std::chrono::seconds kNoticeTime{3};
constexpr int kNameCharacters = 32;
constexpr int kIdCharacters = 6;

}  // namespace

void ReportSettingDialog::setVisible(bool visible) {
    if (visible)
        refresh();  // the caller has set the members since the start
    Form::setVisible(visible);
}

void ReportSettingDialog::createMembers() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QApplication::windowIcon());
    auto* page = new QVBoxLayout(this);
    // The window keeps to the size its layout asks for, so the user cannot resize it.
    page->setSizeConstraint(QLayout::SetFixedSize);
    auto* rows = new QFormLayout;
    page->addLayout(rows);
    createFields(*rows);

    // Kept in a member, unlike the cancel button, because the deleting dialog gives it another
    // text, picture and tip.
    Ccmdsave1 = new ccmdsave(this, "Ccmdsave1");
    Ccmdsave1->setTip("106429");
    Ccmdsave1->onClick = [this] {
        if (act())
            hide();
    };
    auto* Ccmdstorno1 = new ccmdstorno(this, "Ccmdstorno1");
    Ccmdstorno1->onClick = [this] { hide(); };
    setDefaultButton(Ccmdsave1);
    setCancelButton(Ccmdstorno1);

    auto* buttons = new QHBoxLayout;
    page->addLayout(buttons);
    buttons->addStretch();
    buttons->addWidget(Ccmdsave1);
    buttons->addWidget(Ccmdstorno1);
}

void ReportSettingDialog::createFields(QFormLayout& rows) {
    BtxtID_SESTAVY = new TextBox(this, "BtxtID_SESTAVY", boundTo(id_sestava));
    BtxtID_SESTAVY->setWidthInCharacters(kIdCharacters);
    BtxtCSESTAVA = new TextBox(this, "BtxtCSESTAVA", boundTo(nazevsestavy));
    auto* report = new QHBoxLayout;
    for (TextBox* box : {BtxtID_SESTAVY, BtxtCSESTAVA}) {
        box->setReadOnly(true);
        // Tab passes over these read-only boxes, while a click can still enter them, for instance
        // to copy the text.
        box->setFocusPolicy(Qt::ClickFocus);
        report->addWidget(box, box == BtxtCSESTAVA ? 1 : 0);
    }
    rows.addRow("Sestava:", report);

    BtxtNazev = new TextBox(this, "BtxtNazev", boundTo(nazev_sestavy));
    BtxtNazev->setWidthInCharacters(kNameCharacters);
    BtxtNazev->selectOnEntry = true;
    rows.addRow(new Label(this, "Blabel1", text("106430")), BtxtNazev);

    optTyp = new coptiongroup(this, "optTyp", {text("1062018"), text("1062019")}, Qt::Horizontal);
    optTyp->option(SavedSetting::kOwn).setToolTip(text("1061674"));
    optTyp->option(SavedSetting::kCommon).setToolTip(text("1061676"));
    optTyp->setControlSource(boundTo(spolecnesvoje));
    rows.addRow(QString(), optTyp);
}

bool ReportSettingDialog::nameIsMissing(const QString& titleKey) {
    if (!Value(nazev_sestavy).isEmpty())
        return false;
    // The focus is moved before the message appears, so the user is back in the name box once it
    // closes.
    BtxtNazev->setFocus();
    context().desktop.show({text("106456"), text(titleKey), Icon::Stop});
    return true;
}

// State is appended and not cleared here, so several calls can gather several containers into one
// setting. The extra lines are added as they stand and must bring their own line ends, or they
// would run into each other when read back.
void ulozsestavy::naplnobjekty(QWidget& object, const QString& extraLines) {
    sest_kod += collectControlState(object);
    if (!Value(extraLines).isEmpty())
        sest_kod += extraLines;
}

void ulozsestavy::createMembers() {
    // The base has to come first in these overrides, since it creates the controls that the
    // derived dialogs then change.
    ReportSettingDialog::createMembers();
    setWindowTitle(text("106443"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

bool ulozsestavy::Init() {
    SavedSettings(context()).provideUsersTable();
    return true;
}

bool ulozsestavy::act() {
    const SavedSettings settings(context());
    // The table is provided before the input is checked, so this happens even when the save is
    // then refused.
    settings.provideTable();
    if (id_sestava == 0)
        return refuse("106454");
    if (Value(sest_kod).isEmpty())
        return refuse("106455");
    if (nameIsMissing("106443"))
        return false;

    Desktop& desktop = context().desktop;
    // Handed to save() as a callback, so the question appears only if save() calls it. Any answer
    // but Yes counts as a refusal.
    const auto mayReplace = [&] {
        return desktop.show({text("10610213") + u'\n' + text("10610214"), text("10656"), Icon::Question,
                             Buttons::YesNo}) == Answer::Yes;
    };
    // The markers go into the stored copy alone. sest_kod stays unwrapped, so more state can be
    // added and saved later without nested markers.
    const SavedSetting setting{id_sestava, nazevsestavy, nazev_sestavy, spolecnesvoje, wrapState(sest_kod)};
    if (settings.save(setting, mayReplace) == SavedSettings::Outcome::CannotOpen)
        desktop.show({.text = text("10632964"), .icon = Icon::Information, .timeout = kNoticeTime});
    return true;
}

// Answers false so that act() can return it directly, which shows the reason and keeps the dialog
// open.
bool ulozsestavy::refuse(const QString& key) {
    context().desktop.show({text(key), text("106443"), Icon::Stop});
    return false;
}

void ulozsestavy_oprava::createMembers() {
    ReportSettingDialog::createMembers();
    setWindowTitle(text("106428"));
    // Renaming changes nothing but the name, so the kind and the report are shown disabled.
    optTyp->setEnabled(false);
    BtxtID_SESTAVY->setEnabled(false);
    BtxtCSESTAVA->setEnabled(false);
}

bool ulozsestavy_oprava::act() {
    if (nameIsMissing("106444"))
        return false;
    tell(SavedSettings(context()).rename(stored(), nazev_sestavy), "106444");
    return true;
}

// Uses the old name because nazev_sestavy is bound to the name box and may already hold the new
// one. The caller must therefore set nazev_sestavy_old for deleting as well as for renaming.
SavedSetting ulozsestavy_oprava::stored() const {
    return {id_sestava, nazevsestavy, nazev_sestavy_old, spolecnesvoje, sest_kod};
}

void ulozsestavy_oprava::tell(SavedSettings::Outcome outcome, const QString& titleKey) {
    using enum SavedSettings::Outcome;
    const auto stop = [&](const QString& sentence, std::chrono::seconds timeout = kNoticeTime) {
        context().desktop.show({sentence, text(titleKey), Icon::Stop, Buttons::Ok, timeout});
    };
    if (outcome == NoTable)
        return stop(text("106447"));
    // Passes a zero timeout in place of the default three seconds.
    if (outcome == CannotOpen)
        return stop("S uloženými nastaveními právě pracuje jiný uživatel. Nic se nezměnilo.", {});
    // Does not return, unlike the two cases above: a missing setting and a closed list are
    // separate findings, and the user may be told both in turn.
    if (outcome == NotFound)
        stop(text("106445"));
    if (!session().isOpen(SavedSettings::kListAlias))
        stop(text("106446"));
}

void ulozsestavy_smazani::createMembers() {
    ulozsestavy_oprava::createMembers();
    BtxtNazev->setEnabled(false);
    Ccmdsave1->setText(text("106431"));
    Ccmdsave1->setPicture("deletes.bmp");
    Ccmdsave1->setTip("106432");
}

bool ulozsestavy_smazani::act() {
    // The name box is disabled here, so there is no typed name to check first.
    tell(SavedSettings(context()).remove(stored()), "106448");
    return true;
}

}  // namespace dms
