#pragma once

#include "model/comparison.h"
#include "platform/chart.h"
#include "platform/form.h"
#include "platform/tab_bar.h"

struct Plan;

// The Plan Chart: a window beside the Results Table with three views of the plan it shows, each
// against the same plan without early IRA withdrawals. It stays open while the person works in
// the table, takes no activation from it and follows every run the table makes.
class TPlanChart : public TForm {
public:
    TPlanChart(TApplication& app, const Plan& plan);

    void FormResize() override;

    // Draws the plan as the Results Table's last run left it, from runs made for that plan; a
    // run that stopped at the balance limit is said so in place of the years.
    void ShowPlan(const ComparisonRun& runs);

    void tabViewsChange();

    TTabBar tabViews;
    TChart chartIncome;
    TChart chartTax;
    TChart chartBalances;

private:
    const Plan& plan_;
};
