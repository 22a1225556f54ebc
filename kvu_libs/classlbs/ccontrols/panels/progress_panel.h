#pragma once

#include "kvu_libs/classlbs/ccontrols/data_controls.h"
#include "kvu_libs/classlbs/ccontrols/panels/containers.h"

namespace dms {

/// The progress panel: a caption, one or two message lines and a bar. Each call keeps the windows painted, so
/// it may come from inside a long run.
class ccntprubeh : public Container {
public:
    explicit ccntprubeh(QWidget* parent, const QString& name = "Ccntprubeh");

    /// Sets the bar to a percentage.
    void v_proc(double percent);
    void v_caption(const QString& text);
    void v_message1(const QString& text);
    void v_message1(const QString& text, const QString& fontName, bool bold = false, bool italic = false);
    /// The panel grows by the second line while that has a text.
    void v_message2(const QString& text);

    cshape10c* spnPrubeh;  ///< the frame
    Label* lblPrubeh;      ///< the caption
    clabel* lblMessage1;
    clabel* lblMessage2;
    ccontainer* cntProc;  ///< holds the bar and its label
    cshape3d* shpProc;    ///< the bar
    clabel* lblProc;      ///< the percentage

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeBar();

    double percent_ = 0;
};

}  // namespace dms
