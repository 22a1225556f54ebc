#pragma once

#include "Didir214/contents/actions.h"
#include "platform/widgets/form.h"

class QLayout;

namespace dms {

/// The contents of one inspection: its operations, labour and material on three pages, its price, and the
/// buttons that put it into the job order. It shows an Inspection and forwards to it.
class frmObsahProhlidky214 : public Form {
public:
    /// The catalogue and the order must outlive the form.
    frmObsahProhlidky214(Context& context, const InspectionCatalogue& catalogue, OpenOrder& order,
                         int iIDProhlidky);

    Inspection& inspection() const { return *inspection_; }
    InspectionActions actions() {
        return InspectionActions(*inspection_, [this] { refresh(); });
    }

    /// Runs what the user asked for, and then shows the state that it left, also when it failed.
    void act(const std::function<void()>& action);

protected:
    bool Load() override;
    void createMembers() override;
    void Unload() override { inspection_.reset(); }

private:
    QLayout* createHeading();
    QWidget* createPages();
    QLayout* createButtons();
    /// Prints the inspection sheet.
    void tisk();

    const InspectionCatalogue& catalogue_;
    OpenOrder& order_;
    int iIDProhlidky_;
    std::unique_ptr<Inspection> inspection_;
};

}  // namespace dms
