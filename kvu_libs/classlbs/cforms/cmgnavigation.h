#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/toolbars.h"

namespace dms {

/// The navigation group: first, previous, next and last row.
class cmgnavigation : public ButtonBar {
public:
    explicit cmgnavigation(QWidget* parent, const QString& name = "Cmgnavigation");

    /// Moves by "TOP", "-1", "1" or "BOTTOM", never past either end, and has the form follow. Throws
    /// kInvalidArgument for any other word.
    void Navigate(const QString& where);

    QString cAlias;            ///< the table that it moves in; empty: the selected one
    QPointer<QWidget> ofocus;  ///< gets the focus after a move

    BarButton* cmdtop;
    BarButton* cmdprevious;
    BarButton* cmdnext;
    BarButton* cmdbottom;

private:
    BarButton* addMove(const QString& name, const QString& picture, const QString& tip, const QString& where);
};

}  // namespace dms
