#pragma once

#include "platform/widgets/form.h"

class QBoxLayout;

namespace dms {

class Grid;

/// Shows every field of an open table. Unless that is read-only, rows can be changed, added and deleted. An
/// added row that is still blank at closing is dropped.
class ImportTableWindow : public Form {
public:
    ImportTableWindow(Context& caller, Cursor& table, const QString& title);

protected:
    void createMembers() override;
    bool QueryUnload() override;
    void Destroy() override;

private:
    void addRowButtons(QBoxLayout& buttons);

    Cursor& table_;
    Grid* grid_ = nullptr;
    std::vector<RecordNumber> addedRows_;
};

}  // namespace dms
