#pragma once

#include "kvu_libs/classlbs/servis/sjedform.h"
#include "servisw/forms/code_lists/pick.h"

namespace dms {

/// One column of a code list, and its field in the edit panel.
struct CodeListColumn {
    enum Room { kFitted, kStretched };

    QString field;
    QString captionKey;
    QString editorName;
    Room room = kFitted;
    QString tipKey;  ///< of the panel's field; empty for none
};

/// What sets one code list apart from the others before any rule of its own.
struct CodeListDesign {
    QString formName;
    QString database;  ///< the container's path, as fbeot() takes it
    QString table;
    QString order;  ///< the tag that sorts by the first column; empty: stored order
    std::vector<CodeListColumn> columns;
    bool resizableColumns = true;
};

inline constexpr char kWarehouseDatabase[] = "sklady\\sklady.dbc";

/// What the warehouse code lists share (docs/code-lists.md): a list of one table in a private data session,
/// the edit panel under it, and the two modes. Changes wait in the table's buffer, with their rows locked,
/// until the user saves or reverts them all.
class CodeListForm : public sjedform {
public:
    enum Mode { kMaintenance = 0, kPick = 1 };

    void recnew() override;
    /// Locks the row first, so that one which another user holds is refused before anything is typed.
    void recedit() override;
    /// Nothing in a list that cannot be edited.
    bool recdelete() override { return isEditable() && sjedform::recdelete(); }
    /// When the table refuses, the panel stays open with all that was typed.
    bool recsave(bool llAll = false, QWidget* loObj = nullptr) override;
    void recrevert(bool llAll = false) override;
    void grdafterrowcolchange() override;
    /// Does nothing: Save and Revert stay enabled while the panel is open, and nothing outside it is data.
    void objlostfocus(const ValueChange&) override {}

    const Mode ReturnForm;
    bool changerec = false;  ///< the user has saved
    PickResult loReturn;     ///< filled by OK and Storno in pick mode

protected:
    CodeListForm(Context& caller, CodeListDesign design, bool picks);

    void BeforeOpenTables() override;
    void createMembers() override;
    bool Init() override;
    bool QueryUnload() override { return recordsave(); }

    /// Restricts the list, makes a row current and sets the caption. The last step of Init.
    virtual void showList() = 0;
    /// What a new row starts with.
    virtual Record newRow() const { return {}; }
    /// False for a list that can only be looked at.
    virtual bool isEditable() const { return true; }
    /// The panel has opened on the current row.
    virtual void editingBegan() {}
    /// The first thing that Storno does. The form closes even when this throws.
    virtual void beforeStorno() {}

    Cursor& list() const { return session().cursor(design_.table); }
    bool isEditing() const { return !cntNew_->isHidden(); }
    /// Makes the first row current whose key begins with the text; no row when there is none.
    bool seekRow(const QString& keyStart) { return list().seek(keyStart, Seek::Prefix, design_.order); }
    /// The rows of the list that `wanted` accepts, in stored order. One pass reads the file in large blocks,
    /// where a walk in the list's order would read the rows one by one, all over the file.
    std::vector<RecordNumber> rowsWhere(const RowPredicate& wanted) const;
    /// Makes current the first of the rows in the list's order; no row when there are none.
    bool goToFirstOf(const std::vector<RecordNumber>& rows);
    /// Shows the edit bar, or hides it, as isEditable() says.
    void showEditBar();
    /// Shows or hides a column together with its field of the panel. The field may have no column.
    void showColumn(const QString& field, bool shown);
    /// The panel's control for a field.
    QWidget& editorOf(const QString& field) const { return *editors_.at(field).control; }

private:
    struct Editor {
        QWidget* label;
        QWidget* control;
    };

    QString sourceOf(const QString& field) const { return design_.table + u'.' + field; }
    bool isLogical(const QString& field) const;
    void bindColumns();
    void fitColumns();
    void makePanel();
    QWidget* makeEditor(const CodeListColumn& column);
    void tintPanel(const QColor& colour);
    bool lockCurrentRow();
    void openPanel(const QString& title);
    void closePanel();
    /// The list's leftmost column, or the list itself when it has none.
    void focusList();
    void finish(PickedRow::Return how);

    CodeListDesign design_;
    Container* cntNew_ = nullptr;  ///< the edit panel
    Label* LblNew_ = nullptr;      ///< its title
    std::map<QString, Editor> editors_;
    RecordNumber rowBeforeNew_ = 0;
};

}  // namespace dms
