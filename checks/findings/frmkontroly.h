#pragma once

#include "kvu_libs/classlbs/ccontrols/data_controls.h"

namespace dms {

/// Shows the text file of a check. Save copies the file; Print prints the text as the user has edited it.
class frmkontroly : public Form {
public:
    enum WindowState { kNormal = 0, kMinimised = 1, kMaximised = 2 };

    struct Parameters {
        QString Caption;
        QString lcFile;             ///< in code page 1250
        QWidget* loForm = nullptr;  ///< the viewer stands over its middle, or else over the screen's
        std::optional<QString> fontname;
        std::optional<int> windowstate;
        std::optional<int> width;
    };

    frmkontroly(Context& caller, Parameters parameters);

    const Parameters loParam;

protected:
    void createMembers() override;
    bool Init() override;

private:
    void place();
    void saveCopy();
    void print();

    ceditbox* edtError_ = nullptr;
};

}  // namespace dms
