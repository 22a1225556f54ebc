#pragma once

#include "Didir214/chooser/inspection_choice.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/choices.h"
#include "platform/widgets/controls/text_box.h"
#include "platform/widgets/grid/grid.h"

namespace dms {

/// The list of inspections: offers those that fit the vehicle and opens the contents of the chosen one. For a
/// job order that names one variant it opens that at once, and then refuses to start itself.
class frmSeznamProhlidek214 : public Form {
public:
    /// The arguments of the entry program; `tiKm` must outlive the form.
    frmSeznamProhlidek214(Context& context, QString tcVIN, JobOrder* toCusZakazka, std::optional<int>& tiKm);

protected:
    bool Load() override;
    void createMembers() override;
    bool Init() override;
    void Unload() override;

private:
    QLayout* createHeading();
    QLayout* createSearch();
    void createList();
    QLayout* createFooter();

    bool listKey(const QKeyEvent& key);
    bool searchKey(const QKeyEvent& key);
    void search(const QString& text);
    void clearSearch();
    void showList();
    void fillSteps();
    void confirm();

    QString tcVIN_;
    std::optional<int>& tiKm_;
    OpenOrder order_;
    std::optional<InspectionCatalogue> catalogue_;
    std::optional<InspectionChoice> choice_;

    Grid* grdSeznam_ = nullptr;
    TextBox* txtHledat_ = nullptr;
    Button* cmdZrusitFiltr_ = nullptr;
    ComboBox* cmbKm_ = nullptr;
};

}  // namespace dms
