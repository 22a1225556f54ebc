#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "servisw/forms/batch_change/editor_designs.h"

class QGridLayout;

namespace dms {

/// A box that a pick fills.
struct PickedValueBox : ctextbox {
    using ctextbox::ctextbox;
    QString lcKod;  ///< the picked supplier's code
};

/// Its value is the price list's file name.
struct PriceListChooser : ccombobox {
    using ccombobox::ccombobox;
    bool llShow = false;     ///< there is more than one to choose from
    bool llEnabled = false;  ///< kept for the holding form
};

/// One editor panel of the row `cntaction_akce`: the controls that its design asks for, each under its
/// label. The others are null.
class BatchEditor : public ccontainer {
public:
    BatchEditor(QWidget* parent, const EditorDesign& design);

    /// The number of the chosen mode; 0 without one.
    int mode() const;
    /// Nothing while none is chosen.
    std::optional<BasePrice> basePrice() const;

    /// Goes to the first mode, and shows the warehouse's price list in the place of the value.
    void def_cmb(const std::vector<PriceListOffer>& priceLists);
    /// Shows and presets the controls of the chosen mode. `changedField` is the text of the row's field.
    void showMode(const QString& changedField);
    /// With their labels and the pick button.
    void showBoxes(bool shown);

    const EditorDesign& design;

    ccombobox* cmbValue = nullptr;
    ccheckbox* chkValue = nullptr;
    std::vector<PickedValueBox*> boxes;
    ccmdvyber* cmdPick = nullptr;

    ccombobox* cmbZpusob = nullptr;   ///< the mode; its value is the number as a text
    ctextbox* txtSkoef = nullptr;     ///< the mode's coefficient, amount or price
    ccombobox* cmbVychozi = nullptr;  ///< the base price; its value is its text
    PriceListChooser* cmbCenik = nullptr;

private:
    void makeModeList();
    void makeValueList(const EditorDesign::Member& member);
    void makeFlag(const EditorDesign::Member& member);
    void makeBoxes();
    void makePriceControls();
    void makePriceListChooser();
    void place(QWidget& control, int column, const QString& labelName, const QString& caption);

    /// With its label. Does nothing for null.
    void showControl(QWidget* control, bool shown);
    void presetNumber(int mode);

    QGridLayout* cells_;
    std::map<QWidget*, clabel*> labels_;
    std::vector<BasePrice> basePrices_;
};

}  // namespace dms
