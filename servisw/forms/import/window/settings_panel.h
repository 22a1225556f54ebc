#pragma once

#include "platform/widgets/controls/containers.h"
#include "servisw/forms/import/sources/source_definitions.h"

class QGridLayout;

namespace dms {

/// The settings tab: the current source's folder, its file and start row for each kind, and its script.
class ImportSettingsPanel : public Container {
public:
    ImportSettingsPanel(QWidget* parent, SourceDefinitions& sources);

    void refresh() override;

    // The script's buttons call these when they are set, so that the form can run them as its own.
    std::function<void()> onRunScript;
    std::function<void()> onEditScript;

    /// Runs the source's conversion script and takes over what it returns.
    void runScript();
    /// Opens the source's script in an editor, after storing the file's text with the source.
    void editScript();

private:
    /// The controls of one kind that follow its check box.
    struct KindRow {
        const ImportKind& kind;
        std::vector<QWidget*> editors;
        QWidget* viewButton;
    };

    void addFolderRow(QGridLayout& grid);
    void addKindRow(QGridLayout& grid, const ImportKind& kind);
    void addScriptRow(QGridLayout& grid);
    /// Enables the controls of one row.
    void refrparam(const KindRow& row);

    void pickFolder();

    SourceDefinitions& sources_;
    std::vector<KindRow> rows_;
};

}  // namespace dms
