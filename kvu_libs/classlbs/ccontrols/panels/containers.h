#pragma once

#include "kvu_libs/classlbs/ccontrols/protocol.h"
#include "platform/widgets/base/image.h"
#include "platform/widgets/base/line.h"
#include "platform/widgets/controls/containers.h"

// The plain pieces that give the forms their look.
namespace dms {

class ccontainer : public Container, public ControlMarks {
public:
    using Container::Container;
};

class ccntnavigation : public Container {
public:
    using Container::Container;
};

/// A sunken frame that goes behind the other controls of its container at the start. It may share a layout
/// cell with what it frames, or hold those controls itself.
class cshape3d : public Container {
public:
    explicit cshape3d(QWidget* parent, const QString& name = {});

protected:
    void Init() override { lower(); }
};

/// The same with rounded corners.
class cshape10c : public cshape3d {
public:
    explicit cshape10c(QWidget* parent, const QString& name = {});

protected:
    void paintEvent(QPaintEvent*) override;
};

class cline : public bline {
public:
    using bline::bline;
};

class bcline : public bline {
public:
    using bline::bline;
};

class cimage : public bimage {
public:
    using bimage::bimage;
};

/// A page frame that starts with two pages.
class cpageframe : public PageFrame, public ControlMarks {
public:
    explicit cpageframe(QWidget* parent, const QString& name = {});
};

/// A label that opens a file, a folder or an address when it is clicked.
class chyperlink : public Label {
public:
    explicit chyperlink(QWidget* parent, const QString& name = {}, const QString& caption = {});

    QString lcwww;  ///< the target; it is also the caption of a link that starts without one

protected:
    void Init() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace dms
