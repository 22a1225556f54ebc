#pragma once

#include <QVBoxLayout>

#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "kvu_libs/classlbs/ccontrols/data_controls.h"

namespace dms {

/// Asks for the name of a file to save to. It is left through its buttons only; Enter browses.
class find_file : public Form {
public:
    /// `caller` is the form to be centred over; `extension` is the file type, without a point.
    find_file(Context& context, const QString& proposed, QWidget* caller = nullptr,
              const QString& extension = {});

    QString lcFile;       ///< the result; empty after Cancel
    QString lcExtension;  ///< the file type that browsing offers

    clabel* Clabel1 = nullptr;
    ctextbox* txtFile = nullptr;
    ccmdok* cmdFind = nullptr;  ///< browses
    ccmdok* Ccmdok = nullptr;
    ccmdstorno* Ccmdstorno = nullptr;

protected:
    // A dialog of the same look replaces the buttons' onClick and puts its own controls into `body`, which is
    // the form's layout: the frame with the name box, then the row of buttons.
    void createMembers() override;
    bool Init() override;
    bool QueryUnload() override { return false; }

    QVBoxLayout* body = nullptr;

private:
    void browse();
    void finish(const QString& result);

    QWidget* caller_;
};

}  // namespace dms
