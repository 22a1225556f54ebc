#pragma once

#include "kvu_libs/classlbs/ccontrols/protocol.h"
#include "platform/widgets/base/image.h"
#include "platform/widgets/controls/button.h"

// The single buttons. Each has its picture and caption; the form gives it its action through `onClick`, which
// also replaces the action of the few that come with one.
namespace dms {

/// A button with a picture and the text of a language key; either may be empty.
class PictureButton : public Button, public ControlMarks {
public:
    PictureButton(QWidget* parent, const QString& name, const QString& picture, const QString& captionKey);

    /// Makes the text of a language key the button's tip and its status-bar text.
    void setTip(const QString& key);
};

/// The general button, and the base of the family.
class ccmdobecny : public PictureButton {
public:
    explicit ccmdobecny(QWidget* parent, const QString& name = {}, const QString& picture = {},
                        const QString& captionKey = "KVU3")
        : PictureButton(parent, name, picture, captionKey) {}
};

/// Errors.
struct ccmdchyby : ccmdobecny {
    explicit ccmdchyby(QWidget* parent, const QString& name = {})
        : ccmdobecny(parent, name, "recdele.bmp", "KVU4") {}
};

struct ccmddelete : ccmdobecny {
    explicit ccmddelete(QWidget* parent, const QString& name = {})
        : ccmdobecny(parent, name, "deletes.bmp", "KVU5") {}
};

struct ccmddispatch : ccmdobecny {
    explicit ccmddispatch(QWidget* parent, const QString& name = {})
        : ccmdobecny(parent, name, "swallow.bmp", "KVU6") {}
};

struct ccmdedit : ccmdobecny {
    explicit ccmdedit(QWidget* parent, const QString& name = {})
        : ccmdobecny(parent, name, "edititem.bmp", "KVU7") {}
};

struct ccmdfordispatch : ccmdobecny {
    explicit ccmdfordispatch(QWidget* parent, const QString& name = {})
        : ccmdobecny(parent, name, "mails.bmp", "KVU8") {}
};

struct ccmdnew : ccmdobecny {
    explicit ccmdnew(QWidget* parent, const QString& name = {})
        : ccmdobecny(parent, name, "adds.bmp", "KVU9") {}
};

struct ccmdsave : ccmdobecny {
    explicit ccmdsave(QWidget* parent, const QString& name = {})
        : ccmdobecny(parent, name, "saves.bmp", "KVU11") {}
};

struct ccmdtext : ccmdobecny {
    explicit ccmdtext(QWidget* parent, const QString& name = {})
        : ccmdobecny(parent, name, "edititem.bmp", "KVU12") {}
};

struct ccmdok : ccmdobecny {
    explicit ccmdok(QWidget* parent, const QString& name = "Ccmdok")
        : ccmdobecny(parent, name, "applys.bmp", "KVU14") {}
};

struct ccmdgraph : ccmdobecny {
    explicit ccmdgraph(QWidget* parent, const QString& name = {})
        : ccmdobecny(parent, name, "graf16.bmp", "KVU339") {}
};

struct ccmdview : ccmdobecny {
    explicit ccmdview(QWidget* parent, const QString& name = {})
        : ccmdobecny(parent, name, "view1.bmp", "KVU340") {}
};

struct ccmdprint : ccmdobecny {
    explicit ccmdprint(QWidget* parent, const QString& name = {});
};

/// Cancel: releases its form.
struct ccmdstorno : ccmdobecny {
    explicit ccmdstorno(QWidget* parent, const QString& name = "Ccmdstorno");
};

/// The small pick button, a picture only.
class ccmdvyber : public PictureButton {
public:
    explicit ccmdvyber(QWidget* parent, const QString& name = {}, const QString& picture = "edititem.bmp")
        : PictureButton(parent, name, picture, {}) {}
};

struct cmdselectall : ccmdvyber {
    explicit cmdselectall(QWidget* parent, const QString& name = {});
};

struct cmdunselectall : ccmdvyber {
    explicit cmdunselectall(QWidget* parent, const QString& name = {});
};

/// Lets the user pick a folder for the text box `txtIni_data` of the same container.
class cmdpath : public ccmdvyber {
public:
    explicit cmdpath(QWidget* parent, const QString& name = {});

private:
    void pickFolder();
};

/// A state button: hands itself to the form's StateFilter.
struct ccmdstavy : PictureButton {
    explicit ccmdstavy(QWidget* parent, const QString& name = {});
};

/// Properties.
struct ccmdprop : PictureButton {
    explicit ccmdprop(QWidget* parent, const QString& name = {})
        : PictureButton(parent, name, "tools.bmp", {}) {}
};

struct ccmdrevert : PictureButton {
    explicit ccmdrevert(QWidget* parent, const QString& name = {})
        : PictureButton(parent, name, "recrever.bmp", "KVU10") {}
};

struct ccmdfind : PictureButton {
    explicit ccmdfind(QWidget* parent, const QString& name = {})
        : PictureButton(parent, name, "recfind.bmp", {}) {}
};

/// The picture of a state, stretched to the image's size.
struct cimgstavy : bimage {
    explicit cimgstavy(QWidget* parent, const QString& name = {}) : bimage(parent, name) { stretch = true; }
};

}  // namespace dms
