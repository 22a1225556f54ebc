/*
 * Turns the file dialog it derives from into a folder chooser. The name box is disabled, so its
 * text comes from the browse button, the start folder or the remembered state. OK copies the box
 * into `lcPath` and Storno empties it, and both only hide the dialog.
 */
#include "kvu_libs/classlbs/cforms/dialogs/find_path.h"

#include "kvu_libs/classlbs/ccontrols/dialog_parts.h"
#include "kvu_libs/classlbs/cforms/dialogs/dialog_file.h"
#include "kvu_libs/classlbs/cforms/layout/window_properties.h"
#include "platform/os/paths.h"

namespace dms {

find_path::find_path(Context& context, QWidget* caller, const QString& start, const QString& caption,
                     const QString& prompt)
    : find_file(context, {}, caller),
      lcMessage(prompt.isEmpty() ? text("KVU10221") : prompt),
      start_(start),
      caption_(caption.isEmpty() ? text("KVU10219") : caption) {
    setObjectName("find_path");
}

void find_path::createMembers() {
    find_file::createMembers();
    setWindowTitle(caption_);
    Clabel1->setText(text("KVU10220"));
    txtPath = txtFile;
    txtPath->setObjectName("txtPath");
    txtPath->setEnabled(false);
    txtPath->setAttribute(Qt::WA_TransparentForMouseEvents);  // or the mouse would enable it
    cmdFind->onClick = [this] { browseFolders(); };
    Ccmdok->onClick = [this] {
        lcPath = txtPath->value().text();
        hide();
    };
    Ccmdstorno->onClick = [this] {
        lcPath.clear();
        hide();
    };
}

bool find_path::Init() {
    find_file::Init();
    if (start_.startsWith("LAST", Qt::CaseInsensitive)) {
        centreOnScreen(*this);
        grdload();
    } else {
        // The result is filled at once, so leaving the dialog without either button yields the
        // start folder. After "LAST" it stays empty until OK.
        lcPath = start_;
        txtPath->setValue(start_);
    }
    return true;
}

// One list serves loading and saving, so a property added here is both stored and restored.
LayoutProperties find_path::remembered() {
    LayoutProperties properties;
    properties.add(
        "txtPath.Value", [this] { return txtPath->value(); },
        [this](const Value& folder) { txtPath->setValue(folder); });
    addPositionProperties(properties, *this);
    return properties;
}

void find_path::grdload() {
    if (!DialogFile(context(), objectName()).load(remembered()))
        txtPath->setValue("");
}

void find_path::grdsave() {
    DialogFile(context(), objectName()).save(remembered());
}

void find_path::browseFolders() {
    const FileSystem& files = context().files();
    const QString folder = withSeparator(txtPath->value().text());
    // Browsing starts in the folder from the box only while that folder exists, and otherwise in
    // the working folder.
    const auto chosen = context().desktop.chooseFolder({.title = text("10610271") + " – " + lcMessage,
                                                        .start = !folder.isEmpty() && files.isFolder(folder)
                                                                     ? files.resolve(folder)
                                                                     : files.workingFolder()});
    // Without a choice the box becomes empty, and OK then gives an empty `lcPath`.
    txtPath->setValue(chosen.value_or(QString()));
}

}  // namespace dms
