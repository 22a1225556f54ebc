/*
 * Holds the actions behind the buttons beside a file box, and the factory for such buttons. A
 * picked path is stored in the kind's file field before the form refreshes, and a cancelled dialog
 * changes nothing.
 */
#include "servisw/forms/import/window/source_files.h"

#include "platform/os/paths.h"
#include "servisw/forms/import/window/table_window.h"

namespace dms {

void pickSourceFile(Form& form, SourceDefinitions& sources, const ImportKind& kind) {
    const Context& context = form.context();
    const std::optional<QString> path =
        context.desktop.chooseFileToOpen({form.text("KVU417"), context.files().resolve(sources.folder()),
                                          "Tabulky (*.dbf *.DBF);;Všechny soubory (*)"});
    if (!path)
        return;
    sources.update({{kind.fileField(), *path}});
    form.refresh();
}

void viewSourceTable(Form& form, const SourceDefinitions& sources, const ImportKind& kind) {
    const QString path = sources.sourcePath(kind);
    // Declared before the tables, so on leaving, even by an exception, the tables go first and the
    // selection after them.
    const KeepSelection selection(form.session());
    OpenTables tables(form.session());
    Cursor& source = tables.own(form.session().open(
        path, {.alias = "STARGET", .readOnly = true, .unmarkedCodePage = sources.unmarkedCodePage()}));
    // The window works on a cursor owned by this function, so it must be done before the function
    // returns.
    runForm<ImportTableWindow>(form.context(), source, fileNameOf(path));
}

Button* makeTipButton(QWidget* parent, const QString& name, const QString& picture, const QString& tip,
                      std::function<void()> action) {
    auto* button = new ccmdvyber(parent, name, picture);
    button->setToolTip(tip);
    // With no caption on the button, the tip also serves screen readers as its name.
    button->setAccessibleName(tip);
    button->onClick = std::move(action);
    return button;
}

}  // namespace dms
