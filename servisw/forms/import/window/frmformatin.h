#pragma once

#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/containers.h"
#include "servisw/forms/import/import_desk.h"

namespace dms {

class ImportProgressPanel;
class ImportSettingsPanel;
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

    // The loaders of stock cards, customers, vehicles and a price list from a source table. False when the
    // user stopped the load.
    bool lr_sk0(bool test);
    bool lr_zk0(bool test);
    bool lr_vz0(bool test);
    bool lr_ce0(bool test);

    void refresh() override;

protected:
    bool Load() override;
    void createMembers() override;
    bool Init() override;
    bool QueryUnload() override;

private:
    enum Tab { kSourceTab = 1, kSettingsTab, kDataTab };

    /// A transfer that a kill cut short was put right when the data were next opened; here its user hears.
    void tellOfInterruptedTransfers();
    void createPages();
    QLayout* createButtons();
    void chooseKind(ImportKind::Id id);
    /// The kind's import cursor and mapping.
    void crea_curs(ImportKind::Id id);
    // The buttons of the conversion script on the settings tab.
    void cmdAction(ImportSettingsPanel& settings);
    void cmdEdit(ImportSettingsPanel& settings);

    void askAndLoad();
    /// Runs a load under the progress panel and shows its rows, also those of one that throws or is stopped.
    bool showLoad(bool test, const std::function<std::optional<LoadCount>()>& load);
    /// Loads the kind's source table, as the loader that calls it.
    bool loadSource(bool test, std::source_location where = std::source_location::current());
    /// Gives what `work` throws the place of the caller, a procedure of the form.
    void as(const std::function<void()>& work, std::source_location where = std::source_location::current());
    /// Under the progress panel, as the transfer that calls it; false when the user stopped it, which a
    /// message then confirms.
    bool runTransfer(const std::function<void()>& work,
                     std::source_location where = std::source_location::current());

    /// False when nothing was transferred.
    bool transfer();
    // The transfers of stock cards, customers, vehicles and a price list, each behind its question.
    bool sk0();
    bool zk0();
    bool vz0();
    bool ce0();

    Answer ask(const QString& question);
    /// Adds, when only a trial was loaded, how few rows the transfer takes.
    Answer askTransfer(const QString& question);
    /// Rings and tells why nothing was done.
    void refuse(const QString& reason);
    /// The closing box, with what a load or a transfer passed over.
    void announceEnd(const QStringList& notes = {});
    /// What the closing box tells of the loaded rows.
    QStringList loadNotes(bool transferred) const;
    int trialRows() const;

    std::optional<ImportDesk> desk_;
    /// The source file of the last load that succeeded, for as long as the file box still names it.
    std::optional<QString> loadedFile_;
    /// The source records that the loads kept in the import cursor passed over for want of a key.
    int withoutKey_ = 0;
    int settledWithoutKey_ = 0;  ///< of the full loads among them
    /// The rows are those of a trial that did not reach the end of its source, of so many records (0 when
    /// that is not known).
    std::optional<int> trialOf_;

    PageFrame* pages_ = nullptr;
    ImportSourcePanel* source_ = nullptr;
    ImportedRowsGrid* Cgrid = nullptr;
    ImportProgressPanel* cntPrubeh = nullptr;
    Button* cmdLoad = nullptr;
    Button* cmdPrevod = nullptr;
    Button* cmdStorno = nullptr;
};

}  // namespace dms
