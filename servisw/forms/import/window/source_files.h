#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "servisw/forms/import/sources/source_definitions.h"

// What the source tab and the settings tab share: the buttons beside a file box.
namespace dms {

/// Lets the user pick the kind's source file, starting in the source's folder, and refreshes the form.
void pickSourceFile(Form& form, SourceDefinitions& sources, const ImportKind& kind);

/// Shows the kind's source table, read-only.
void viewSourceTable(Form& form, const SourceDefinitions& sources, const ImportKind& kind);

/// A button with a picture only, and a tip in place of a caption.
Button* makeTipButton(QWidget* parent, const QString& name, const QString& picture, const QString& tip,
                      std::function<void()> action);

}  // namespace dms
