/*
 * Shows seven questions in a grid, each with a choice of three answers, and repeats the latest
 * answer in a label underneath. Load() puts the questions in the cursor `volby`, and
 * createMembers() binds the panel's columns to its fields. A reported change reaches
 * objlostfocus(), which joins the question in the cursor's current row with the caption of the
 * chosen answer.
 */
#include <QBoxLayout>

#include "host/window/holders/holders.h"
#include "kvu_libs/classlbs/ccontrols/buttons/buttons.h"
#include "servisw/forms/warehouse_grids/three_way_choice.h"

namespace dms {
namespace {

constexpr const char* kQuestions[] = {"Skladem",     "S rezervací",       "Pod minimem",
                                      "Nad maximem", "Bez pohybu za rok", "Se sledovanou expirací",
                                      "S náhradou"};

class ThreeWayHolder : public Form, public ChangeListener {
public:
    explicit ThreeWayHolder(Context& caller) : Form(caller, "frmoptsklpol", Session::Private) {}

    void objlostfocus(const ValueChange& change) override {
        // The choices count from 1 and the array from 0, and the first answer's caption is
        // Clabel2: a choice of 3 reads answers[2], which is Clabel4. The value must therefore lie
        // between 1 and 3.
        const Label* answers[] = {panel_->Clabel2, panel_->Clabel3, panel_->Clabel4};
        lastChoice_->setText(session().cursor("volby").text("popis") + ": " +
                             answers[change.value.number().toInt() - 1]->text());
    }

protected:
    bool Load() override {
        Cursor& rows = session().createCursor("volby", Structure::parse("poradi I, popis C(40), volba N(1)"));
        // The count is taken before the row goes in, so the numbers run from 1 to 7. Each question
        // starts with choice 1, which is within the range that objlostfocus() needs.
        for (const char* question : kQuestions)
            rows.insert({{"poradi", rows.recordCount() + 1}, {"popis", question}, {"volba", 1}});
        return rows.first();
    }

    void createMembers() override {
        setWindowTitle("Výběr skladových položek");
        panel_ = new cntoptsklpol(this, "cntoptsklpol");
        Grid& grid = *panel_->Grdoptsklpol1;
        grid.setRecordSource("volby");
        grid.column(grdoptsklpol::kLeadingColumn).controlSource = "poradi";
        grid.column(grdoptsklpol::kTextColumn).controlSource = "popis";
        grid.column(grdoptsklpol::kChoiceColumn).controlSource = "volba";

        auto* page = new QVBoxLayout(this);
        page->addWidget(panel_);
        auto* below = new QHBoxLayout;
        page->addLayout(below);
        // Stays empty until the first change. Its stretch takes the spare width and keeps the
        // closing button at the edge.
        below->addWidget(lastChoice_ = new Label(this, "lblVolba"), 1);
        auto* close = new ccmdstorno(this);
        close->setText(text("10639"));
        setCancelButton(close);
        below->addWidget(close);
    }

private:
    cntoptsklpol* panel_ = nullptr;
    Label* lastChoice_ = nullptr;
};

}  // namespace

void showThreeWayPanel(Context& context) {
    runForm<ThreeWayHolder>(context);
}

}  // namespace dms
