#pragma once

#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "servisw/forms/import/import_desk.h"
#include "servisw/forms/import/transfer/transfers.h"

class QBoxLayout;

namespace dms {

class Grid;

/// The source tab: what is imported, from which file, through which mapping and where to. The tables `sklady`
/// and `cenik_x` must be open.
class ImportSourcePanel : public Container {
public:
    ImportSourcePanel(QWidget* parent, ImportDesk& desk);

    /// The user has clicked a kind, also the one that was chosen already.
    std::function<void(ImportKind::Id)> onKindChosen;
    /// Shows the file, the mapping and the target of the desk's kind.
    void followKind();

    TargetRows targetRows() const;
    /// The file name of the chosen price list. When none is chosen, the first one of the suite becomes the
    /// choice, even if the register lacks it.
    QString targetPriceList();

    void refresh() override;

    ccombobox* cmbSkl = nullptr;  ///< the target warehouse's id; null while none is chosen
    ccombobox* cmbCe = nullptr;   ///< the target price list's file name

private:
    void addSourceChooser(QBoxLayout& column);
    void addKindChoice(QBoxLayout& column);
    void addTargets(QBoxLayout& column);
    void addSourceFile(QBoxLayout& column);
    void addMapping(QBoxLayout& column);

    void listSources();
    void listPriceLists();
    void choosePriceList(const QString& name);
    void editPriceListRegister();

    ImportDesk& desk_;
    ccombobox* cmbZdroj = nullptr;
    coptiongroup* opgZpus = nullptr;
    ctextbox* txtZdroj = nullptr;
    ccheckbox* chkDel = nullptr;
    Grid* togrid = nullptr;
    clabel* mappingFault_ = nullptr;
    QWidget* warehouseTarget_ = nullptr;
    QWidget* priceListTarget_ = nullptr;
};

}  // namespace dms
