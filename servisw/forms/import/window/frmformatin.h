#pragma once

#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/containers.h"
#include "servisw/forms/import/import_desk.h"

namespace dms {

class ImportProgressPanel;
class ImportSourcePanel;
class ImportedRowsGrid;

/// Imports another system's data in two steps: Load reads a source table through a column mapping and shows
/// the rows, Transfer writes them into the host's tables. The transfers need those tables exclusively, so the
/// host must close its own first.
class frmformatin : public Form {
public:
    explicit frmformatin(Context& caller) : Form(caller, "frmformatin", Session::Private) {}

    /// 1 once a transfer has been made; a declined or failed transfer of stock cards puts it back to 0.
    int lnReturn = 0;

    /// Loads stock cards from the workbook named as their source file, at most 100 as a `test`. It is for the
    /// host: no control calls it.
    void loadrow(bool test);

    void refresh() override;

protected:
    bool Load() override;
    void createMembers() override;
    bool Init() override;

private:
    enum Tab { kSourceTab = 1, kSettingsTab, kDataTab };

    /// A transfer that a kill cut short was put right when the data were next opened; here its user hears.
    void tellOfInterruptedTransfers();
    void createPages();
    QLayout* createButtons();
    void chooseKind(ImportKind::Id id);

    void askAndLoad();
    /// Runs a load under the progress panel and shows its rows, also those of one that throws.
    void showLoad(const std::function<void()>& load);

    /// False when nothing was transferred.
    bool transfer();
    // The transfers of stock cards, customers, vehicles and a price list, each behind its question.
    bool sk0();
    bool zk0();
    bool vz0();
    bool ce0();

    Answer ask(const QString& question);
    /// Rings and tells why nothing was done.
    void refuse(const QString& reason);
    void announceEnd();

    std::optional<ImportDesk> desk_;
    /// The source file of the last load that succeeded, for as long as the file box still names it.
    std::optional<QString> loadedFile_;

    PageFrame* pages_ = nullptr;
    ImportSourcePanel* source_ = nullptr;
    ImportedRowsGrid* Cgrid = nullptr;
    ImportProgressPanel* cntPrubeh = nullptr;
    Button* cmdLoad = nullptr;
    Button* cmdPrevod = nullptr;
};

}  // namespace dms
