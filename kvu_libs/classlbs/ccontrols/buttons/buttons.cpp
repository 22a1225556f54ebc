/*
 * Gives the single buttons their pictures, captions and tips, and a few of them a default action.
 * Those actions look up their form, container or text box at the click, so a button may be created
 * before the things it works with.
 */
#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"

#include "kvu_libs/classlbs/ccontrols/data_controls.h"

namespace dms {

PictureButton::PictureButton(QWidget* parent, const QString& name, const QString& picture,
                             const QString& captionKey)
    : Button(parent, name) {
    // An empty name or key is skipped, which is how the picture-only and text-only buttons are
    // made.
    if (!picture.isEmpty())
        setPicture(picture);
    if (!captionKey.isEmpty())
        setText(context().text(captionKey));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PictureButton::setTip(const QString& key) {
    setToolTip(context().text(key));
    setStatusTip(toolTip());
}

ccmdprint::ccmdprint(QWidget* parent, const QString& name) : ccmdobecny(parent, name, "prints.bmp", "KVU15") {
    setTip("KVU16");
}

ccmdstorno::ccmdstorno(QWidget* parent, const QString& name)
    : ccmdobecny(parent, name, "exits.bmp", "KVU13") {
    onClick = [this] { form().release(); };
}

cmdselectall::cmdselectall(QWidget* parent, const QString& name) : ccmdvyber(parent, name, "applys.bmp") {
    setText(context().text("106403") + QString(5, u' '));
    setToolTip(context().text("KVU338"));
}

cmdunselectall::cmdunselectall(QWidget* parent, const QString& name)
    : ccmdvyber(parent, name, "deletes.bmp") {
    setText(context().text("106401"));
    setToolTip(context().text("KVU337"));
}

cmdpath::cmdpath(QWidget* parent, const QString& name) : ccmdvyber(parent, name, "open.bmp") {
    onClick = [this] { pickFolder(); };
}

void cmdpath::pickFolder() {
    // The search covers the button's own container, or the whole form when it has none. A missing
    // box is an error in the form's make-up and is thrown, not passed over.
    auto* box = findMember<TextBox>(container() ? container()->widget() : form(), "txtIni_data");
    if (!box)
        throw Error(kNameNotFound, "Vedle tlačítka chybí pole pro cestu.", "txtIni_data");
    // Must precede setValue(), or the old value would already be the new path. It is also recorded
    // when the user then cancels, which leaves the box as it was.
    if (auto* tracked = dynamic_cast<TrackedControl*>(box))
        tracked->lcOldValue = box->value();

    // The desktop's folder dialog has no line for a prompt, so the prompt joins the title.
    const QString title = context().text("KVU172") + " – " + context().text("KVU343");
    if (const auto folder = context().desktop.chooseFolder({.title = title, .start = box->value().text()}))
        box->setValue(*folder);
}

ccmdstavy::ccmdstavy(QWidget* parent, const QString& name) : PictureButton(parent, name, {}, "KVU3") {
    onClick = [this] {
        // On a form without the StateFilter interface the click does nothing.
        if (auto* filter = formAs<StateFilter>())
            filter->grdFilterStav(*this);
    };
}

}  // namespace dms
