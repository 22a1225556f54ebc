#pragma once

#include "kvu_libs/classlbs/ccontrols/find_file.h"
#include "kvu_libs/classlbs/cforms/layout/layout_properties.h"

namespace dms {

/// Asks for a folder, which can only be chosen by browsing. It remembers the folder and its own position,
/// however it is left.
class find_path : public find_file {
public:
    /// A `start` that begins with "LAST" opens it as it was left the last time. An empty caption or prompt is
    /// the usual one.
    find_path(Context& context, QWidget* caller, const QString& start, const QString& caption = {},
              const QString& prompt = {});

    void grdload();
    void grdsave();

    QString lcPath;     ///< the result; empty after Storno
    QString lcMessage;  ///< the prompt for browsing
    ctextbox* txtPath = nullptr;

protected:
    void createMembers() override;
    bool Init() override;
    void Destroy() override { grdsave(); }

private:
    LayoutProperties remembered();
    void browseFolders();

    QString start_;
    QString caption_;
};

}  // namespace dms
