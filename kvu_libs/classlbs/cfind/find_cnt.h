#pragma once

#include <QTimer>

#include "kvu_libs/classlbs/ccontrols/panels/containers.h"
#include "kvu_libs/classlbs/cfind/find_controls.h"
#include "kvu_libs/classlbs/cforms/layout/layout_properties.h"

namespace dms {

/// The find bar: a box under each column of a grid. In seek mode, only the columns that are search keys have
/// one, and typing moves the grid through their tag. In filter mode every text column has one, with an
/// operator, and together they filter the table. A masked column never has a box.
///
/// Its form is a GridHost and a FindHost, and puts the bar into the layout directly below the grid:
///
///     toGrid = grid;
///     toFind = bar;
///     toFindKey = {"SKLAD", {{"SKLAD.SJKPOV", "SJKPOV"}, {"SKLAD.SNAZEV", "SNAZEV"}}};
///     bar->find_seek(true)->setFocus();
///
/// The bar keeps the grid and the keys that it was built for, so a form can carry several. On a cbaseform its
/// filter narrows what the form's own restriction and filter list leave.
class find_cnt : public ccontainer, public FindBar, public LayoutMember {
public:
    enum Target { kTable = 0, kQuery = 1 };

    static constexpr QColor bc_default{255, 255, 255};  ///< of an empty box
    static constexpr QColor bc_find{252, 251, 188};     ///< of a box that found rows
    static constexpr QColor bc_nofind{245, 188, 203};   ///< of one that found none
    static constexpr std::chrono::milliseconds kTypingDelay{500};

    explicit find_cnt(QWidget* parent, const QString& name = "Find_cnt1");

    /// Builds the boxes anew for the form's `toGrid` and `toFindKey`; with `llFont`, in the grid's font.
    /// Gives the default box, else that of the first column, else null.
    find_txt* find_seek(bool llFont = false);
    /// Applies `laInsZero` of the form's keys.
    void inszero();
    void refrfind() override;

    /// Filters the table by the fixed conditions and the boxes. `loObj1`, the box that caused it, is
    /// coloured. When the conditions cannot be applied, the user is told and they filter nothing.
    void create_filter(find_txt* loObj1 = nullptr);
    /// The same for query mode: the conditions go to the form, which is a FindQueryHost.
    void create_filter_sql(find_txt* loObj1 = nullptr);
    /// What the clear button does.
    void clear();
    /// What the mode switch does. With `llNoClear` the boxes keep their values and filter at once.
    void toggle(bool llNoClear = false);
    /// What choosing from a box's operator button does.
    void chooseOperator(find_txt& box, Comparison comparison);

    bool isFiltering() const { return Find_filtr->lnStav == find_filtr::kFilter; }
    /// In the order of their columns' making.
    const std::vector<find_txt*>& boxes() const { return boxes_; }

    void addLayoutProperties(LayoutProperties& properties, const QString& path) override;

    QString lcAlias;  ///< the cursor that is searched and filtered
    // The form's fixed conditions, which come first in every filter. The second is kept in the layout file.
    std::optional<Condition> lcDefaultNodeFilter;
    std::optional<Condition> lcDefaultFilter;
    std::vector<Condition> lcFilter;  ///< the conditions in force
    Target tnSql = kTable;

    find_cmdclear* const Find_cmdclear;
    find_filtr* const Find_filtr;

protected:
    /// Enter in a box. False swallows the key.
    virtual bool enter_act() { return true; }

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class find_txt;

    // Boxes and their places: find_cnt.cpp.
    void find_init(bool llFont);
    void addBox(const SortingColumn& column);
    FindKey keyOf(const SortingColumn& column) const;
    find_txt* boxOf(const SortingColumn& column) const;
    SortingColumn* columnOf(const find_txt& box) const;
    bool place(find_txt& box, const SortingColumn& column);
    Cursor& table() const;
    void showRow();

    // Typing and seeking: find_cnt_typing.cpp.
    /// True lets the box go on with the key.
    bool find_keypress(const QKeyEvent& key, find_txt& box);
    bool editByKey(const QKeyEvent& key, find_txt& box);
    bool moveByKey(const QKeyEvent& key);
    void replaceText(find_txt& box, const QString& text);
    void boxChanged(find_txt& box);
    void boxLeft(find_txt& box);
    void activate(find_txt& box);
    void orderBy(const find_txt& box);
    void seekText(find_txt& box);
    void seekValue(find_txt& box);
    void colour(find_txt& box, bool found);
    void enableOk(bool enabled);

    // Filtering: find_cnt_filter.cpp.
    using ConditionVisit = std::function<void(Condition, const SortingColumn*)>;
    void forEachCondition(const ConditionVisit& visit) const;
    void markBoxes();
    void buildFilter(find_txt* cause, const std::function<void()>& apply);
    void rebuildFilter(find_txt* cause = nullptr);
    void setTableFilter(RowPredicate conditions);
    void goToFirstRow();
    void showMode(find_filtr::Mode mode);

    QPointer<SortingGrid> grid_;
    FindKeys keys_;
    std::vector<find_txt*> boxes_;
    int boxHeight_ = 0;
    QTimer Timer1_;
    QPointer<find_txt> lastTyped_;  ///< the box for which the timer runs
};

}  // namespace dms
