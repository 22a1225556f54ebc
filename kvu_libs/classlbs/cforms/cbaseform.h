#pragma once

#include "kvu_libs/classlbs/ccontrols/buttons/toolbars.h"
#include "kvu_libs/classlbs/ccontrols/grids/rename_box.h"
#include "kvu_libs/classlbs/cforms/editing/control_states.h"
#include "kvu_libs/classlbs/cforms/editing/edit_state.h"
#include "kvu_libs/classlbs/cforms/filter/filter_list.h"
#include "kvu_libs/classlbs/cforms/layout/layout_file.h"
#include "kvu_libs/classlbs/cforms/layout/window_properties.h"
#include "programs/general/cmy_func.h"

class QHBoxLayout;
class QVBoxLayout;

namespace dms {

/// The root of the list, code-list and check forms. It answers its controls, bars and grids, and hands the
/// work to LayoutFile, ColumnSet, FilterList and EditState.
///
/// From the top it has `body`, into which a subclass puts its controls, a row of bars, and a row with OK and
/// the close button. Records are edited in the selected table; layout, columns, filter and search act on
/// `toGrid`.
class cbaseform : public Form,
                  public GridHost,
                  public CheckOrderHolder,
                  public EditState,
                  public ChangeListener,
                  public RecordActions,
                  public ListActions,
                  public ColumnActions,
                  public StateFilter {
public:
    cbaseform(Context& caller, const QString& name, Session session = Session::Callers);

    void setVisible(bool visible) override;

    ccmdok* Ccmdok = nullptr;  ///< has no action of its own
    ccmdstorno* Ccmdstorno = nullptr;
    cmy_func Cmy_func{context()};
    QColor hn_tm = kDarkColour;  ///< of the edit panel with the focus, and of the find bar

    // Errors.

    struct ErrorRecord {
        enum Mode { kReport = 0, kRecordOnly = 1 };

        bool llError = false;  ///< an error was recorded
        Mode lnStav = kReport;
        int lnError = 0;  ///< of the last recorded error
        QString lcMessage;
    } toErr;

    /// Records the error while `toErr` says so; otherwise hands it to `goEr` or, without one, shows it.
    void handleError(const Error& error) override;

    // Controls.

    void objlostfocus(const ValueChange& change) override { showChange(change.differs()); }
    /// See applyControlState(). The three ids pick the user's rights record.
    void setobjects(QWidget& loObject, ControlState lnStav, bool llSave = false, int ln_upp_1id = 0,
                    int ln_upp_2id = 0, int ln_upp_3id = 0);
    /// Shows the buttons whose numbers stand in a list such as "2,3", in its order; an empty one hides the
    /// bar. Without a left edge `lnPozice`, the bar follows the one before it.
    void setbuttons(ButtonBar& loObject, const QString& lcButtons, std::optional<int> lnPozice = {});
    /// The first mandatory control that is empty.
    std::optional<MissingValue> kontr_obj(QWidget& loObject) { return findMissingValue(loObject); }
    /// Frames the captions of the bold labels with blanks.
    void lblspace(QWidget& loObject);
    /// Has the mouse wheel scroll every grid inside by whole rows.
    void opr_grd(QWidget& loObject);

    // Records. What the table refuses goes to handleError(), and the answer is false.

    bool recsave(bool llAll = false, QWidget* loObj = nullptr) override;
    void recrevert(bool llAll = false) override;
    bool recdelete() override;
    /// Asks whether to save or revert the changes, if there are any. False when a save failed.
    virtual bool recordsave();
    /// Whether the current row of that table, or of the selected one, has buffered changes.
    virtual bool changerecord(const QString& lcAlias = {});

    // Hooks for subclasses, beside those of GridHost.

    void recnew() override {}
    void recedit() override {}
    void grdprint() override {}
    void grdFilterStav(Button&) override {}
    /// Fills `taDefault` of `toGrid`, usually through grddefaultcol().
    virtual void grddefault() {}

    // The layout file, which is named after the form.

    /// Writes the form's position, its grid and its filter list.
    virtual void grdsave();
    /// Restores them; the filter list takes effect with its next change. With a source name, a shipped
    /// default holds over the user's file. Unavailable without a grid.
    virtual LayoutFile::Outcome grdload(SortingGrid* loGrid = nullptr, const QString& lcZdroj = {});
    /// Leaves the user's file open, empty and selected, and gives its path; nothing when it cannot be opened.
    std::optional<QString> set_akx();
    bool open_akx(const QString& lcFile);
    /// Adds the state of find bars to the file that one of those two has selected.
    void findsave(const std::vector<LayoutMember*>& laFind);
    LayoutFile::Outcome findload(const QString& lcZdroj = {});
    static GridSnapshot save_grdprop(const Grid& loGrd) { return GridSnapshot(loGrd); }
    static void load_grdprop(Grid& loGrd, const GridSnapshot& loGrdSave) { loGrdSave.applyTo(loGrd); }

    std::optional<int> tnIni_rozl;  ///< scale factor; saved by a form that gives it a value
    int lnDefColWidth = 0;          ///< the first column's designed width, from grdload()

    // Columns.

    using FieldPairs = std::vector<std::pair<QString, QString>>;

    /// Selects the table and binds a column to each field that has a caption which does not begin with "*";
    /// twenty spare columns stay behind them. `laChange` swaps pairs of fields. Without a database, the
    /// columns only take the captions of `laFieldsCapt`. An open table knows its own captions, whatever its
    /// alias.
    void grdloadall(const QString& lcDatabase, const QString& lcAlias, const FieldPairs& laChange = {});
    void grdproperties(bool lnZpus = false) override;
    /// As loadcolumn(), with `lcAlias` in place of the table's name in the binding. Does nothing when neither
    /// `lcdatabase` nor `tcTmpDbc` names a database.
    void grddefaultcol(const QString& lcdatabase, int lnPoradi, const QString& lcControlSource, int lnWidth,
                       const QString& lcAlias = {});
    /// Fills a row of `taDefault`, counted from 1, with the caption and comment of "table.field". A table
    /// that is not open, under any alias, is looked up in the current database.
    void loadcolumn(int lnPoradi, const QString& lcField, int lnWidth);
    void renamecolumn(SortingGrid& loGrid) override;
    void renamecolumn1(SortingGrid& loGrid) override;
    void delcolumn(SortingGrid& loGrid) override;
    void grdcopytoclipboard(SortingGrid& loGrid) override;
    void grdexportdata(SortingGrid& loGrid) override;
    /// Whether the text is "columns;font;size;bold;italic;font;size;bold;italic" with fonts that are there.
    static bool grdk_lcreturn(const QString& text);
    /// The column set of one of the form's grids.
    ColumnSet& columnsOf(SortingGrid& grid);

    int lnFieldColumn = 0;    ///< columns that grdloadall() filled
    int lncolumncount = 0;    ///< designed columns that the form keeps; 0: all
    FieldPairs laFieldsCapt;  ///< fields and their captions, up to the first without a name
    FieldPairs laccolprop;    ///< those of them that grdloadall() used
    QString lcReturn;         ///< their captions, each followed by a comma
    QString tcTmpDbc;         ///< the form's temporary database
    /// A form that gives this a value learns whether the user wants the stored layout discarded.
    std::optional<bool> llSmazAkx;
    ctxtrencolumn* txtRenColumn = nullptr;  ///< from the first renaming on

    // Filter and search.

    void grdfilter(bool llSet = false) override;
    void grdquickfilter() override;
    /// Applies the list, also when nothing was added, and goes to the first row.
    void addfilter(const FilterEntry& loFilter);
    /// Removes the condition with that text, or with "ALL" every one.
    void delfilter(const QString& text);
    /// Keeps the grid's table to these rows whatever the filter list holds, and goes to the first.
    void restrictRows(RowPredicate restriction);
    /// For a find bar: its conditions hold beside the restriction and the list. The table does not move.
    void narrowRows(Cursor& table, RowPredicate conditions);
    /// Unbinds the columns that refer to the active form for as long as a dialog is that form, and binds them
    /// again.
    void save_fcegrd(bool llNoLock = false);
    void load_fcegrd();
    void grdfind() override;

    FilterList lacFilter;
    QString lcFilter;                   ///< the list's text, as it was last applied
    QPointer<FilterButton> loFiltrCmb;  ///< shows whether a filter is on

protected:
    void createMembers() override;
    bool Init() override;
    void Destroy() override { grdsave(); }

    /// Puts a bar, or any other member, behind those in the row of bars.
    void addBar(QWidget* bar);
    /// The selected table. Throws kNoTableSelected.
    Cursor& currentTable() const;
    /// `toGrid`. Throws kNameNotFound when the form has none.
    SortingGrid& mainGrid() const;
    /// False when the table refused; Save and Revert are then enabled.
    bool commitRows(bool llAll);
    /// A question with Yes and No.
    bool confirms(const QString& question, const QString& title) const;
    /// Call it when code has changed the current row: runs grdafterrowcolchange() and refreshes the form.
    void followCurrentRow();
    /// The form's layout file, whose errors go to `toErr`; `name` is the form's own when empty.
    LayoutFile layoutFile(const QString& name = {});

    QVBoxLayout* body = nullptr;
    QHBoxLayout* buttonRow = nullptr;  ///< free room, then OK and the close button

private:
    /// What a table's filter is made of.
    struct RowFilters {
        RowPredicate restriction;
        RowPredicate list;  ///< as it was last applied
        RowPredicate findBar;
    };
    struct DetachedColumn {
        int number;
        QString controlSource;
    };

    void createTools();
    void searchColumn(SortingColumn& column);
    void recordError(const Error& error);
    void placeBar(QWidget& bar, std::optional<int> left);
    LayoutProperties layoutProperties();
    QString databaseText(const QString& stored);
    void bindFieldColumns(const Cursor& table, const FieldPairs& laChange);
    void captionDesignedColumns();
    Cursor& filteredTable() const;
    void applyFilter(bool fromFirstRow);
    /// The list as a filter of the table. Throws when it cannot be applied.
    RowPredicate listPredicate(const FilterList& list, Cursor& table);
    /// Refuses a condition of a layout file that the grid's table cannot take.
    void checkCondition(const FilterEntry& entry);
    void setRowFilter(Cursor& table, RowPredicate RowFilters::*which, RowPredicate filter);

    QHBoxLayout* barRow_ = nullptr;
    std::map<SortingGrid*, ColumnSet> columnSets_;
    std::map<QString, RowFilters> rowFilters_;  ///< by alias
    std::vector<DetachedColumn> laScreen_;
    int renamedColumn_ = 0;  ///< a click that ends the renaming may already have made another one current
    bool wasShown_ = false;
};

}  // namespace dms
