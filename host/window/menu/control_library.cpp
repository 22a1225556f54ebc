/*
 * Adds a menu entry that opens the gallery of controls in the host's context.
 */
#include "host/window/gallery/control_gallery.h"
#include "host/window/menu/menu.h"

namespace dms {
namespace {

void openGallery(Workshop& host, QWidget*) {
    runForm<ControlGallery>(host.context());
}

const MenuSubject kControlLibrary{80, "&Knihovna", {{"ccontrols", "Ovládací prvky", openGallery}}};

}  // namespace
}  // namespace dms
