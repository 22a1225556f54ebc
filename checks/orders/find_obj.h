#pragma once

#include "checks/orders/order_output.h"
#include "checks/orders/order_panel.h"
#include "kvu_libs/classlbs/servis/sjedform.h"

namespace dms {

/// The purchase orders of the current warehouse, and on a second page the lines of one of them. Orders and
/// lines can be ticked and deleted, orders printed and sent, and their headers rebuilt; nothing is edited
/// here. The close button hides the form, and the caller drops it.
class find_obj : public sjedform, public FindHost {
public:
    /// With `lcKobje`, it opens at the lines of the first order whose number begins with that.
    explicit find_obj(Context& caller, QString lcKobje = {});

    bool recdelete() override;
    void grdprint() override;
    /// Prints the lines that meet the condition.
    void prnobj(const OrderCondition& lcFor);
    void grdsend();

    void grdafterrowcolchange() override;
    /// Only ever restores the designed columns.
    void grdproperties(bool lnZpus = false) override;
    /// An empty filter list is given the condition on the warehouse.
    void grdfilter(bool llSet = false) override;
    /// Lists the orders that have a line in the state of a status button.
    void grdFilterStav(Button& loButton) override;
    void grdsave() override {}
    void objlostfocus(const ValueChange&) override {}

    int lnReturn = 0;
    Record loReturn;  ///< a blank header: the form picks nothing
    cpageframe* Cpageframe2 = nullptr;
    /// The search keys of the orders, and of the lines.
    const FindKeys toFindKey1{
        "VCSKOBJHL",
        {{.lcControlSource = "VCSKOBJHL.KOBJE", .lcOrder = "KOBJE", .llSetDefault = true},
         {"VCSKOBJHL.TYPOB", "TYPOB"},
         {"VCSKOBJHL.KDY", "KDY"}}};
    const FindKeys toFindKey2{
        "VCSKOBJED",
        {{.lcControlSource = "VCSKOBJED.SRADOK", .lcOrder = "SRADOK", .llSetDefault = true},
         {"VCSKOBJED.SJKPOV", "SJKPOV"},
         {"VCSKOBJED.SNAZEV", "SNAZEV"}}};

protected:
    bool Load() override;
    void createMembers() override;
    bool Init() override;
    void Activate() override;
    void Unload() override;
    bool event(QEvent* event) override;

private:
    void makeOrderPage(Page& page);
    void makeLinePage(Page& page);
    void makeBars();
    /// Builds the status strip.
    void loadhelp();

    void enterPage(TickListPanel& page);
    void makeCurrent(TickListPanel& page);
    void readOrders();
    void readLines();
    std::optional<OrderCondition> pickCondition(const QString& table, const QString& title);
    void rebuildHeaders();
    void actOnTicks(const std::function<void()>& action);

    QString lcKobje_;
    std::optional<OrderLists> lists_;
    TickListPanel* orders_ = nullptr;
    TickListPanel* lines_ = nullptr;
    TickListPanel* current_ = nullptr;
    Container* cntFiltry_ = nullptr;
    bool leftForAnotherWindow_ = false;
    bool acting_ = false;
};

}  // namespace dms
