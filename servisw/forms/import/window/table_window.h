#pragma once

#include "platform/widgets/form.h"

class QBoxLayout;

namespace dms {

/// Shows every field of an open table. Unless that is read-only, rows can be changed, added and deleted.
class ImportTableWindow : public Form {
public:
    ImportTableWindow(Context& caller, Cursor& table, const QString& title);

protected:
    void createMembers() override;

private:
    void addRowButtons(QBoxLayout& buttons);

    Cursor& table_;
};

}  // namespace dms
