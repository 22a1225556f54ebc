#pragma once

#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "servisw/forms/code_lists/code_list_form.h"
#include "servisw/forms/code_lists/warehouses.h"

namespace dms {

/// A code list that is kept for each warehouse. In maintenance mode its chooser offers the warehouses that
/// the user may open; changes stay pending when another one is chosen. A new row belongs to the chosen
/// warehouse, and a row never moves to another.
class WarehouseListForm : public CodeListForm {
public:
    WarehouseEntry toSklad;  ///< the warehouse that the caption and the brand rules follow

protected:
    /// `captionLead` stands before the warehouse's name.
    WarehouseListForm(Context& caller, CodeListDesign design, bool picks, QString captionLead);

    bool Load() override;
    void createMembers() override;
    Record newRow() const override { return {{"sklad_id", chosenId_}}; }

    /// Whether the list of the chosen warehouse holds the rows of that one.
    virtual bool listsRowsOf(int sklad_id) const { return sklad_id == chosenId_; }
    /// The list has been restricted to a warehouse, and `toSklad` is set.
    virtual void warehouseShown() {}

    /// Lists the warehouse from its first row, without any filter. `toSklad` becomes the warehouse
    /// `captionId`, by default the same one.
    void showWarehouse(int sklad_id, std::optional<int> captionId = {});
    int chosenId() const { return chosenId_; }

    std::vector<WarehouseEntry> warehouses;  ///< from Load on

private:
    void makeChooser();
    /// Nameless when there is no such warehouse.
    WarehouseEntry warehouseWithId(int sklad_id) const;
    QString brandName(int znacka_id);
    /// Builds the caption from `toSklad`.
    void refrcaption();

    QString captionLead_;
    ccombobox* cmbSklad_ = nullptr;
    int chosenId_ = 0;
};

}  // namespace dms
