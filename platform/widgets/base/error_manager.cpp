#include "platform/widgets/base/error_manager.h"

#include "platform/os/paths.h"

namespace dms {

void errormanager::Handle(const Error& error, const QString& source, int dataSession) {
    QString text = QString("%1\n\nE: %2\nP: %3\nL: %4")
                       .arg(context_.shownText(error), QString::number(error.number()),
                            Context::shownPlace(error, source), QString::number(error.line()));
    try {
        log(error, source, dataSession);
        if (lPreskocDialog)
            return;
    } catch (...) {
        text += "\n\nChybu se nepodařilo zapsat: " + Error::current().text();
    }
    Desktop& desktop = context_.desktop;
    desktop.show({.text = text, .title = desktop.applicationCaption(), .icon = Icon::Stop});
}

void errormanager::log(const Error& error, const QString& source, int dataSession) const {
    // A session of its own keeps the entry out of the transaction that the error is about to roll back.
    DataSession session(context_.session.engine());
    const QString path = joinPath(context_.userFolder(), cerrtable + ".dbf");
    const Structure entry = Structure::parse(
        "kdy T, uzivatel C(20), cislo I, popis M, objekt C(80), procedura C(80), radek I, relace I");
    Cursor& table = session.files().isFile(path) ? session.open(path) : session.createTable(path, {entry});
    table.insert({{"kdy", context_.clock.now()},
                  {"uzivatel", context_.goQV ? context_.goQV->uzi_uzjm : QString()},
                  {"cislo", error.number()},
                  {"popis", error.text()},
                  {"objekt", source},
                  {"procedura", error.procedure()},
                  {"radek", error.line()},
                  {"relace", dataSession}});
}

}  // namespace dms
