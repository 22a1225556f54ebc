/*
 * Adds two entries that open the same message form with the same text, differing only in the
 * contact they pass.
 */
#include "host/window/menu/menu.h"
#include "kvu_libs/forms/send/frmsend_mess.h"

namespace dms {
namespace {

// The lambda keeps only the pointer, so `contact` must outlive the menu, as a string literal does.
auto messageTo(const char* contact) {
    return [contact](Workshop& host, QWidget* parent) {
        runForm<frmsend_mess>(host.context(),
                              MessageParameters{.loForm = parent,
                                                .lcKontakt = contact,
                                                .lcText = "Objednané díly jsme pro Vás rezervovali."});
    };
}

// Shares its title with the printing subject at 70, so these entries follow in the same menu.
const MenuSubject kMessages{71,
                            "&Tisk",
                            {
                                {"frmsend_mess", "SMS zákazníkovi…", messageTo("600 000 101")},
                                {"send_email", "E-mail zákazníkovi…", messageTo("vrabcakova@posta.example")},
                            }};

}  // namespace
}  // namespace dms
