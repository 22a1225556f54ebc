#pragma once

#include "kvu_libs/classlbs/cforms/layout/layout_properties.h"
#include "platform/suite/context.h"

namespace dms {

/// What a small dialog remembers for one user: `<name>.xml` in the user's folder, with one element for each
/// row of a layout.
///
///     <rows><cproperties><vlastnost>ThisForm.Left</vlastnost><hodnota>120</hodnota></cproperties></rows>
class DialogFile {
public:
    DialogFile(const Context& context, const QString& name);

    /// Applies the rows in their order and skips those of unknown properties. False when the file is damaged
    /// or a row fails: the rows behind it are not applied, and nothing is shown. A missing file is no fault.
    bool load(const LayoutProperties& properties) const;
    void save(const LayoutProperties& properties) const;

private:
    FileSystem& files_;
    QString path_;
};

}  // namespace dms
