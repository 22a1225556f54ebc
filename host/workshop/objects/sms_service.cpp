/*
 * Stores an outgoing text message as one new row of the archive table, using a data session of its
 * own on the caller's engine, and then shows the user a notice for five seconds.
 */
#include "host/workshop/objects/sms_service.h"

namespace dms {

using namespace std::chrono_literals;

void archiveSms(const Context& context, const SmsRequest& request) {
    DataSession session(context.session.engine());
    // The history looks a number up without its blanks.
    session.open(context.dataPath("free/smsarch.dbf"))
        .insert({{"sms_cmob", QString(request.SMS_CMob).remove(u' ')},
                 {"uzi_id", context.configuration().uzi_id},
                 {"sms_tode", context.clock.now()},
                 {"sms_text", request.SMS_Text}});
    context.desktop.notice("SMS byla jen zapsána do archivu: tato instalace nemá bránu SMS.", 5s);
}

}  // namespace dms
