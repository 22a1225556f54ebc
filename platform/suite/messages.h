#pragma once

#include <QString>

// The services that carry a message to a customer: the host's SMS service and the suite's mail component.
namespace dms {

/// What `goQV.Poslisms` is asked to send.
struct SmsRequest {
    static constexpr int kWithoutForm = 1;

    QString SMS_CMob;  ///< the mobile number, as it was typed
    QString SMS_Text;
    int i_Flags = 0;  ///< kWithoutForm: the host does not show its own form first
};

struct MailMessage {
    QString cSender;  ///< empty: the component chooses it
    QString cRecipient;
    QString cCopy;
    QString cSubject;
    QString cAttachment;  ///< path of a file; empty: none
    QString cBody;
    int iAsHtml = 0;   ///< 0: the body is plain text
    QString cSkupina;  ///< group: the sending application
    int iProxy = 0;    ///< the host's proxy mode
};

/// The mail component.
class send_email {
public:
    static constexpr int kSent = 1;

    virtual ~send_email() = default;

    /// Sends `oMessage`. Any result but kSent is a failure, which `cErrorMessage` describes.
    virtual int _send() = 0;

    MailMessage oMessage;
    QString cErrorMessage;
};

}  // namespace dms
