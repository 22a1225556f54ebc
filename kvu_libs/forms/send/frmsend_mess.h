#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/forms/send/message_sending.h"
#include "kvu_libs/forms/send/sms_archive.h"
#include "programs/general/cmy_func.h"
#include "programs/texts/letters.h"

namespace dms {

/// The message form: sends a short text as an SMS, or as an e-mail with a file attached.
///
///     runForm<frmsend_mess>(context(), MessageParameters{.loForm = this, .lcKontakt = phone});
///
/// A silent message is sent by Init, which then refuses the form. Send and Cancel only hide it.
class frmsend_mess : public Form {
public:
    frmsend_mess(Context& context, MessageParameters parameters);

    /// With the contact and the text as the user has left them.
    MessageParameters loParam;
    /// 1 once the SMS service or the mail component has taken the message.
    int lnReturn = 0;
    cmy_func Cmy_func{context()};

    /// Shows what is wrong with the number, which it also returns, and offers the history where there is one.
    QString zjisti_help();
    void send_sms();
    void send_email();
    /// The text without its Czech accents.
    static QString odcesti(const QString& text) { return bezdiakr(text); }

protected:
    bool Load() override;
    void createMembers() override;
    bool Init() override;
    void Destroy() override;
    void Unload() override { archive_.reset(); }

private:
    QWidget* createPanel();
    QLayout* createButtons();
    void place();

    bool isSms() const { return opgTyp->value().number().toInt() == MessageParameters::kSms; }
    void applyMode();
    void showCheckText(const QString& checkText);
    void showHistory(bool shown);
    void send();

    std::optional<SmsArchive> archive_;
    bool showsHistory_ = false;

    ctextbox* txtKontakt = nullptr;
    coptiongroup* opgTyp = nullptr;    ///< type: SMS or e-mail
    clabelbold* lblMessage = nullptr;  ///< what is wrong with the number
    clabelbold* lblText = nullptr;
    ceditbox* edtText = nullptr;
    ceditbox* edtHistory = nullptr;
    ccmdobecny* ccmdHistory = nullptr;
    ccmdobecny* ccmdAction = nullptr;
};

}  // namespace dms
