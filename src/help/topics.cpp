/*
 * Holds the built-in help texts as compile-time constants and hands them out, either one by its
 * heading or all together. Each text is an array of lines already broken for display, and a single
 * table pairs each array with its heading. Both public functions read only that table, so a text
 * reaches a caller through its entry there and in no other way. The HelpTopic they yield is what
 * ShowTopic in help_panel.cpp takes: it writes the heading as the panel's first line and copies
 * the topic's lines below it. Nothing here changes at run time, so results stay valid for the
 * whole program and no order of calls is needed.
 */
#include "help/topics.h"

#include <stdexcept>
#include <string>

namespace {

// The texts are kept exactly as shown, spaces included, so the formatter must not split them.
// clang-format off
constexpr std::string_view kUsingHelp[] = {
    "To select a help topic from the above menu items:",
    " ",
    "  - Select and left click with the mouse, or",
    "  - Press Alt to highlight the menu bar, then:",
    "     - Select topic using Underlined letter or arrow keys.",
    "     - Press ENTER to display topic",
    " ",
    "Scroll screen by use of up/down arrow keys or mouse with scroll bar.",
    " ",
    "When done, select another Menu Item or close this screen by selecting Close Help.",
};

// The leading " " puts a blank line between the text and the heading that ShowTopic writes
// directly above it; kUsingHelp alone goes without one. Keep the comma after each literal: without
// it the compiler joins two neighbours into one string, the array becomes one element shorter
// without an error, and the panel shows both lines run together.
constexpr std::string_view kProgramPurpose[] = {
    " ",
    "This program is a special calculator designed to assist taxpayers to minimize their",
    "Federal taxes during their retirement years.",
    " ",
    "It does so by identifying those years prior to mandatory withdrawal which have",
    "incompletely used tax brackets which are lower than will be required if the IRA",
    "is only withdrawn starting at the IRS Required Beginning Date, ie/ by April 1",
    "in the first year after reaching age 70 1/2.",
    " ",
    "Thus, withdrawal of part of your IRA before age 70 1/2 may reduce your total Federal",
    "taxes during your retirement period.",
};

// The bullets mirror topics further down: age data is kAgeData, the savings are kIraData and
// kNonIraData, other income runs from kOtherIncomeGeneral to kNonTaxableMonthlyIncome, and the
// budget is kMonthlyBudget. A change to the inputs touches this list as well as the topic
// concerned. The spaces before a dash belong to the string and make the indent.
constexpr std::string_view kDataEntry[] = {
    " ",
    "The next screen will be your primary data entry screen, including data on the following:",
    " - Age data",
    " - Retirement Savings data",
    " - Other retirement income (Social Security, Taxable Pensions and Non-taxable income.",
    " - Your monthly income budget requirements during retirement.",
    " ",
    "Each of these items is more fully described on the Description menu on the next screen.",
};

// Savings first and the IRA second is the order for a plan without early withdrawals;
// kMonthlyBudget gives the reversed order that applies once they start. Age 71 is the start of
// required withdrawals under the 1998 tables, while kAboutTaxLaw gives the ages for 2026 law.
constexpr std::string_view kResultsTable[] = {
    " ",
    "The results of using your data are shown on the screen following Data Entry.",
    " ",
    "The results table is an abbreviated form of your Federal income tax calculation for",
    "each of your retirement years. It automatically calculates interest (taxable growth)",
    "and withdraws your monthly budget requirements from the Non-IRA account (first) and",
    "then your IRA account, including mandatory IRA withdrawals starting in age 71. It then",
    "calculates the present worth of future taxes based on taxable income, deductions and",
    "exemptions and Federal Tax rates. Finally, it totals the tax payments during retirement.",
    " ",
    "The results screen menu gives detailed descriptions and procedures to cut your taxes.",
};

// kAboutTaxLaw relies on the same rule when it says that the choice of law, like the data, is not
// saved. If saving is ever added, both texts have to change together.
constexpr std::string_view kSavingData[] = {
    " ",
    "This program does not have provisions for saving your data since:",
    " ",
    " - Data entry is quite simple.",
    " - You should enter new updated actual data each subsequent year and recalculate using the new data.",
    " - The taxability of Social Security, deductions and exemptions and Federal tax rates will change.",
};

// These two statuses are also the only ones for which kAboutTaxLaw quotes deductions and
// thresholds. A joint plan can still turn Single part way: with a first death entered under 2026
// law, the rows after the year of death are filed as Single.
constexpr std::string_view kFilingStatus[] = {
    " ",
    "You may select either Single or Married Filing Joint.",
    " ",
    "Options for Head of HouseHold and Married Filing Single are not offered since they are",
    "not likely during the full time periods involved.",
};

// The age follows from the year of birth and the current year: born in 1940, with 2000 as the
// current year, a person is 60. The benefit amount does not follow the starting age by itself,
// which is why the text asks for it to be adjusted by hand; kSocialSecurity repeats the request.
constexpr std::string_view kAgeData[] = {
    " ",
    "Entering the year of your birth automatically enters your age.",
    " ",
    "Also enter the age at which you intend to retire.  (After retirement you should have no",
    "significant wages or business income.)",
    " ",
    "Also enter the age your social security benefits will start.  (If you change the age be",
    "sure to appropriately change the monthly benefit amount.)",
};

// The balance has to belong to the first row of the results, which is why the date depends on
// retirement. Someone of 60 who retires at 65 enters what the IRA should hold at 65, while someone
// already retired enters today's total.
constexpr std::string_view kIraData[] = {
    " ",
    "Enter the total of your taxable IRA's effective as follows:",
    " - If already retired, enter the current total.",
    " - If not yet retired, enter the expected total at your retirement age.",
    " ",
    "Enter any non-taxable IRA's as Non-IRA Savings.",
};

// The date rule is the same as in kIraData because both balances enter the same first row.
// Non-taxable savings stay out because the interest on this account is taxed as ordinary income,
// so including them would overstate the tax.
constexpr std::string_view kNonIraData[] = {
    " ",
    "Enter the total of your taxable savings effective as follows:",
    " - If already retired, enter the current total.",
    " - If not yet retired, enter the expected total at your retirement age.",
    " ",
    "Do not enter any non-taxable savings.  For maximum tax advantage these should always be",
    "withdrawn last. However, do enter the non-taxable income under Other Income.",
};

// One rate does two jobs: it grows both accounts, and it discounts future taxes to their present
// worth. A higher rate therefore raises the later balances and at the same time shrinks the weight
// of later tax payments. Under 2026 law inflation is an input of its own, but the discounting
// still uses this rate.
constexpr std::string_view kAverageGrowthRate[] = {
    " ",
    "Enter the average growth rate for your all of your IRA and non-IRA savings.",
    " ",
    "Note that all market growth and/or interest rates include factors for the following:",
    " ",
    " - Use of Money (Supply and Demand is greater when society is busy, low when not busy.)",
    " - Inflation (Or anticipated inflation, usually with a time lag.)",
    " - Risk (All investments have risk, but if yours are high you will likely have a loss.)",
    " ",
    "While you should include inflation in your growth rate it is usually best to lower any",
    "market rate to reflect any likely loss due to risk.",
    " ",
    "NOTE: The average inflation and risk free rate averaged 3% over the last 300 years.",
    "The ounce of gold which purchased a fine gentlemens suit of clothing in 1798 will still",
    "purchase a fine gentlemens suit of clothing.",
};

// The exclusion prevents double counting. The program works out the interest of both accounts
// itself and draws on them for the budget, so entering that money here as well would count it
// twice.
constexpr std::string_view kOtherIncomeGeneral[] = {
    " ",
    "This section is reserved for income other than from your IRA or taxable savings.",
    " ",
    "Do not enter any income from the above IRA or the Non-IRA taxable savings.",
};

// The benefit goes in before the medical deduction because its taxable part is worked out from the
// full amount. With a benefit of $1,000 a month and $50 withheld, $1,000 is entered here and the
// $50 is included in the monthly budget, so the money still balances.
constexpr std::string_view kSocialSecurity[] = {
    " ",
    "Enter your total Social Security benefits, before deductions for medical.",
    " ",
    "This value, and your starting age, is used in two ways:",
    " - To calculate the taxability of your Social Security benefits.",
    " - As part of your income to satisfy your monthly budget needs.",
    " ",
    "You should include in your monthly budget the amount deducted for medical.",
    " ",
    "Also, be sure to adjust your monthly benefit if you elect an early or late start age.",
};

// A partly taxable pension is split over two inputs: of $1,000 a month with $200 non-taxable, $800
// goes here and $200 under the non-taxable income. Unlike Social Security, the pension has no
// starting age of its own, hence the stated assumption about the retirement year.
constexpr std::string_view kTaxablePensions[] = {
    " ",
    "Enter your taxable pensions.",
    " ",
    "Treat any non-taxable portion as Non-Taxable Other Income, below.",
    " ",
    "It is assumed that your pension will start in your retirement year.",
};

// The source is kept apart from the taxable savings because growth on that account is treated as
// taxable interest, which would tax money that is in fact free of tax.
constexpr std::string_view kNonTaxableMonthlyIncome[] = {
    " ",
    "Enter all your non-taxable monthly income.",
    " ",
    "Do not include the source of such non-taxable income with the above taxable savings.",
    " ",
    "These sources are not used in the calculations since they would normally be the last",
    "items that your would use to satisfy your monthly budget needs.",
    " ",
    "Note that, even though they are not shown on the  Results Display screen, these resources",
    "will still be available to you at the end of your IRA withdrawal period.",
};

// Leaving taxes aside, take a budget of $3,000 a month and other income of $1,800. The missing
// $1,200 comes from savings, then from the IRA. With an early IRA withdrawal of $2,000 a month,
// the IRA pays first and the surplus of $800 goes into savings. Age 71 is the boundary of the 1998
// tables; under 2026 law it moves with the year of birth.
constexpr std::string_view kMonthlyBudget[] = {
    " ",
    "Enter the total amount you wish to spend per month during your retirement.",
    " ",
    "PRIOR TO AGE 71",
    "At the start, this amount will be supplied first by your Other Monthly Income, then by",
    "reduction of your taxable Non-IRA savings, and finally from your IRA.",
    " ",
    "When you start early IRA withdrawals, the order changes, with the IRA being withdrawn",
    "first and any shortage or surplus being taken from or added to your Non_IRA savings.",
    " ",
    "STARTING WITH AGE 71",
    "Your IRA will be reduced by the required amount from your age 71 on, or by the amount",
    "needed to meet your budget, if necessary. Any shortage or overage is then taken from or",
    "added to your Non-IRA Savings account.",
};

// The first row is the retirement age, or the current age for someone already retired. Retiring at
// 65 gives rows 65 to 110, both included, which is 46 rows. The limit of 70 for entries is the
// year before required withdrawals under the 1998 tables; under 2026 law a person born in 1960 or
// later can plan up to 74.
constexpr std::string_view kAge[] = {
    " ",
    "Your Federal income tax information is shown for each year, from your retirement age to",
    "age 110. (If you have already retired, the chart will start with your current age.)",
    " ",
    "You may use the mouse on the side bar to scroll the screen to any age.",
    " ",
    "Data entries are limited to the IRA withdrawal column and no data entries are allowed",
    "after age 70.",
    " ",
    "Accordingly, use of the mouse to click on any row item, or use of the Up/Down arrow keys is",
    "limited to the years from your retirement age to your age 70.",
};

// The interest described here is the middle term of the sum in kBalances, and the rate is the one
// explained in kAverageGrowthRate.
constexpr std::string_view kInterest[] = {
    " ",
    "Interest is automatically calculated, and added to the balance, for both the Non-IRA Savings",
    "and IRA columns, based on the growth rate value entered on the Data Input screen.",
};

// "Change IRA Withdrawal" names the menu item, whereas the heading in kTopics is "CHANGE IRA
// WITHDRAWAL PROCEDURE". Nothing ties the two strings together, so renaming the menu item means
// editing this sentence by hand.
constexpr std::string_view kWithdrawals[] = {
    " ",
    "Withdrawals are made from both your Non-IRA Savings and from your IRA account as",
    "needed to satisfy your monthly budget requirements (after considering your Social",
    "Security, pensions and Other Monthly income.)  Such withdrawals reduce your Balance.",
    " ",
    "Your initial screen assumes that you will delay withdrawal from your IRA until either",
    "needed to meet your budget needs or to meet the Minimum Mandatory Withdrawal requirements.",
    " ",
    "You may change your IRA withdrawals up through age 70. (See Change IRA Withdrawal on the menu.)",
};

// As an example, $10,000 from the year before plus $500 interest less a withdrawal of $2,000
// leaves $8,500. The first row has no year before it and starts from the amount entered.
constexpr std::string_view kBalances[] = {
    " ",
    "The balance for both your Non-IRA Savings and your IRA columns is the sum of the prior",
    "year balance (or original input value), plus interest for the year, less any withdrawal.",
};

// The test adds half the benefits to the other income: $20,000 of income and $12,000 of Social
// Security give $26,000, which is over the first Single threshold of $25,000. The figures
// themselves stand in kAboutTaxLaw, which also says that inflation does not raise them.
constexpr std::string_view kTaxableSocialSecurity[] = {
    " ",
    "Your Social Security income will be taxable if your income is sufficient to make the",
    "total of it, plus half of your Social Security income, exceed certain limits.",
    " ",
    "The program automatically calculates and displays that portion of your Social Security",
    "which is taxable, and adds it to your taxable income.",
};

// The personal exemption applies to the 1998 tables. Under 2026 law there is none, and a senior
// deduction is added for some years; kAboutTaxLaw carries those differences so that this topic can
// stay general.
constexpr std::string_view kStandardDeductionsAndExemptions[] = {
    " ",
    "Your Adjusted Gross Income (the sum of your taxable items) is reduced by a standard",
    "deduction and a standard exemption for you and your spouse, if applicable.",
    " ",
    "The standard deduction is different for Single and Married Filing Joint and is increased",
    "when you and your spouse, if applicable, reach age 65.",
    " ",
    "The program calculates the sum of these and displays them merely for your convenience.",
    "Only data for both 65 and over is shown.",
    " ",
    "There is no provision for itemized deductions.",
};

// This is the link between the deduction topic before it and the tax topics after it: income of
// $30,000 with $10,000 of deductions and exemptions leaves $20,000 to be taxed.
constexpr std::string_view kTaxableIncome[] = {
    " ",
    "Taxable Income is the sum of your Adjusted Gross Income, less your standard deduction",
    "and exemptions.",
    " ",
    "This value is used to calculate your Federal income tax.",
};

// At a growth rate of 5%, a tax of $1,000 due two years on has a present worth of about $907, that
// is 1,000 divided by 1.05 twice. Because of this, the column's figures are smaller than the
// dollars actually paid in later years.
constexpr std::string_view kPresentWorthOfFederalTaxPayments[] = {
    " ",
    "The last column shows your approximate Federal income tax for each year.",
    " ",
    "However, since future dollar payments have less value than current dollars, due to the",
    "interest you could have earned on the money if you delayed the payment, the amount of",
    "each subsequent year's payment is reduced by your input interest (growth) rate,",
    "compounded for each year involved.",
    " ",
    "Thus, the PW of Fed Tax values shown are the Present Worth of your future tax payments.",
};

// This total is the figure that both the manual procedure and Find Minimum try to lower. While
// Medicare's surcharges are counted under 2026 law, it includes them and carries a longer name, as
// kAboutTaxLaw explains.
constexpr std::string_view kTotalFederalTax[] = {
    " ",
    "The Total Federal Tax is the sum total of the PW of Fed Tax column for all years.",
    " ",
    "Thus, it is also a Present Worth value rather than the actual total to be paid.",
    " ",
    "The objective of the program is to allow you to reduce this value from the data",
    "first shown, for which IRA withdrawals are not made until needed or mandated by the IRS.",
    " ",
    "Details of this procedure are shown under the menu item Change IRA Withdrawal.",
};

// The backslashes and inner quotes are escaped for the compiler only: the panel shows the arrows
// as two characters each, a slash and a backslash for up and the reverse for down. The closing
// reference to Hints depends on the name of that menu entry.
constexpr std::string_view kChangeIraWithdrawalProcedure[] = {
    " ",
    "You determine the minimum Total Federal Tax by changing the IRA withdrawal column to",
    "withdraw IRA funds earlier than otherwise required.",
    " ",
    "To do this:",
    " - Click on or use the Up/Down arrows to highlight a selected year.",
    " - Decide whether to change the withdrawal by $1000 (fast) or $100 (slower).",
    " - Press the related Up or Down button",
    " ",
    "While pressing the Up or Down buttons, watch the \"Your Tax went: /\\ or \\/ arrow box and",
    "continue until a minimum Total Federal Tax value is reached.",
    " ",
    "See Hints on the menu bar for suggested methods of most rapidly finding the minimum value.",
};

// The advice to work backwards rests on lost tax-deferred growth: with required withdrawals from
// 71, money taken at 70 gives up one year of it and money taken at 62 gives up nine. A second pass
// is suggested because each earlier withdrawal changes the balances, and so the taxes, of the
// years after it.
constexpr std::string_view kHints[] = {
    " ",
    "Increasing your IRA withdrawal in your last (70th) optional year involves the",
    "least penalty for early withdrawal (fewest years of interest).",
    " ",
    "Therefore, it is normally best to start with age 70 and work backwards up the",
    "screen, finding the minimum tax for each age and then proceeding to the prior year.",
    " ",
    "Use the $1000 Up and Down buttons first, starting with age 70.  After finding the minimum",
    "with it, proceed to the next prior year. (You may find it advantageous to then repeat",
    "this step since prior year withdrawals change subsequent year taxes.)  Finally, refine",
    "your results using the $100 Up and Down buttons, with repeating as necessary.",
    " ",
    "You may wish to jot down the original Total Federal Tax to compare with your final number.",
};

// Belongs to the Plan menu of the Results Table screen.
constexpr std::string_view kAboutFindMinimum[] = {
    " ",
    "Besides this topic, the Plan menu of the Results Table screen has these commands:",
    " ",
    "Find Minimum searches the planned IRA withdrawals of the years before the required",
    "withdrawals start (up to age 70 under the 1998 tables) for the plan with the lowest total:",
    "the Total Federal Tax, with Medicare's surcharges while they are counted under 2026 law.",
    "When early withdrawals go to a Roth IRA, it searches the planned conversions. It first",
    "looks over the whole range of IRA balances each year can leave, then refines the best",
    "plan to the dollar. It puts that plan in the table, and its message says in words the",
    "new total and what the plan saves (or costs) against no early IRA withdrawals and",
    "against the plan before the search, all in present-worth dollars at your growth rate.",
    "Under 2026 law, when the plan's income passes Medicare's first income tier while the",
    "surcharges are not counted, the message adds that Count Medicare Surcharges would count",
    "them.",
    " ",
    "Clear Early Withdrawals sets the IRA withdrawals (or conversions) planned for those years",
    "back to none, so that the IRA is again drawn only when needed or required.",
    " ",
    "Change Monthly Budget opens the same box as a double-click on the Monthly Budget box.",
    " ",
    "Undo (Ctrl+Z) takes back the last change of the plan made on this screen: an Up or Down",
    "press, a budget change, Find Minimum or Clear Early Withdrawals. Redo (Ctrl+Y) makes it",
    "again. Showing the Results Table from the Data Input screen starts afresh.",
    " ",
    "Show Chart (Ctrl+G) opens the Plan Chart beside the table: the taxable income of each year",
    "against the tops of the tax brackets, the present worth of each year's tax, and the",
    "balances; the last two also show the same plan without early IRA withdrawals. Copy Table",
    "copies the whole table, as text a spreadsheet takes as numbers, with the law, your",
    "inputs, the total and the saving above it; Ctrl+C on the table copies the selected cells.",
    " ",
    "From the first year of required withdrawals on, the required IRA withdrawals rule.",
    " ",
    "The plan it finds can still be adjusted with the Up and Down buttons, as described under",
    "Change IRA Withdrawal.",
};

// Belongs to the Tax Law menu of the Data Input screen.
constexpr std::string_view kAboutTaxLaw[] = {
    " ",
    "The Tax Law menu chooses the federal income tax rules that the Results Table follows.",
    "The choice takes effect at the next Show Results Table; like your data, it is not saved.",
    " ",
    "1998 Tables, the choice at start, are the figures this program was first written with:",
    "five brackets from 15% to 39.6%, the standard deduction with personal exemptions, and",
    "required IRA withdrawals from age 71.",
    " ",
    "2026 Federal Law uses the figures published for tax year 2026: seven brackets from 10%",
    "to 37%, the standard deduction of $16,100 (Single) or $32,200 (Married Filing Joint)",
    "with an addition for each person 65 or over, and no personal exemptions. For the tax",
    "years 2025 to 2028 only, each person 65 or over also has a senior deduction of up to",
    "$6,000, reduced by 6% of the income above $75,000 (Single) or $150,000 (Married Filing",
    "Joint). The taxable part of Social Security follows the law's own worksheet.",
    " ",
    "Under 2026 law required IRA withdrawals start at age 72 if you were born in 1950 or",
    "earlier, at 73 if you were born from 1951 to 1959 and at 75 if you were born in 1960 or",
    "later. Each year's required amount is the IRA balance at the end of the year before,",
    "divided by the Uniform Lifetime Table's figure for your age in that year. Early IRA",
    "withdrawals can be planned up to the year before the required withdrawals start.",
    " ",
    "Each row of the Results Table is the tax year in which you reach the row's age. The",
    "Deduction box shows the deduction of the table's first row; a screen reader names its",
    "tax year.",
    " ",
    "Two options of the Data Input screen apply under 2026 law only.",
    " ",
    "Inflation, %/yr (0 at start, up to 15 with one decimal) raises the law's figures and your",
    "amounts every year. The six bracket tops, the standard deduction and the additions for",
    "65 and over of each later year are the 2026 figures raised by inflation since 2026, then",
    "rounded down to a multiple of $25 (the tops) or $50 (the deductions), as the law rounds",
    "them. The law does not index the Social Security thresholds ($25,000 and $34,000 Single,",
    "$32,000 and $44,000 Married Filing Joint) or the senior deduction, and neither does this",
    "program. You enter Social Security and the monthly budget in today's dollars: each later",
    "year's benefits and budget are raised by inflation since the current year. The pension,",
    "the non-taxable income and the planned IRA withdrawals stay as you enter them, since",
    "most pensions have no cost-of-living raise. The present worth is still discounted at",
    "the growth rate. An amount raised beyond the program's limits stops the calculation.",
    " ",
    "The survivor's years (Married Filing Joint only): First death at age is your age in the",
    "year the first of you dies (empty for none); you choose who survives, and the survivor's",
    "budget as a percent of the couple's (100 at start). The year of the death is still a",
    "joint year. In the rows after it the survivor files Single: the Single brackets and",
    "standard deduction, the addition for 65 when the survivor is 65 or over, the senior",
    "deduction of the survivor alone with the Single threshold, and the Single thresholds",
    "for Social Security. Social Security pays the larger of the two benefits in that year;",
    "the other stops. The pension goes on as before. A mark after the age shows each",
    "survivor's row.",
    " ",
    "Left out of the survivor's years: the IRA's required withdrawals keep following your",
    "ages and your start, whoever survives, and the rows still end at your age 110. A",
    "surviving spouse's own life table and own horizon are left out.",
    " ",
    "A Roth IRA (2026 law only). Roth IRA is its balance today (0 at start). It earns the",
    "growth rate untaxed, has no required withdrawals, and pays what the savings and the IRA",
    "cannot of a year's budget; what it pays is not income. Early IRA withdrawals go to",
    "savings (at start), or to a Roth IRA as conversions: each year's planned amount moves",
    "from the IRA to the Roth, is taxed that year as an IRA withdrawal, and the budget is then",
    "met from the savings, the IRA and last the Roth. The IRA Withdraw column shows the IRA's",
    "whole outflow; its cell names the conversion. Up and Down change the conversion itself.",
    "A Roth balance column follows the table's columns while the plan has a Roth.",
    " ",
    "Count Medicare Surcharges (Tax Law menu, not checked at start) adds Medicare's",
    "income-related surcharges on the Part B and Part D premiums to the total. From 65, each",
    "of you (the survivor alone in the survivor's years) pays the surcharge of the tier that",
    "the income of two years before falls in. That income is the taxable Social Security,",
    "the Non-IRA interest, the IRA withdrawals and conversions and the taxable pension.",
    "The tiers of 2026 per person per year: Single income over $109,000 (Married Filing Joint",
    "$218,000) $1,148; over $137,000 ($274,000) $2,885; over $171,000 ($342,000) $4,620; over",
    "$205,000 ($410,000) $6,355; $500,000 ($750,000) or more $6,936. With inflation the",
    "thresholds and amounts rise with the law's figures. The first two years of the table pay",
    "none: their surcharge was set by income before the plan, which the plan cannot change.",
    "The present worth of each year's surcharge is added to the year's present worth, and a",
    "column shows the year's surcharge itself. The total then reads Total Federal Tax and",
    "Medicare.",
    "The age cell of a year you can plan tells what the next $1,000 would cost that year in",
    "tax, and the Medicare tier it would cross two years on.",
    " ",
    "Left out under 2026 law:",
    " - State income tax.",
    " - Medicare premiums themselves; Count Medicare Surcharges adds only their surcharges.",
    " - Capital-gain rates: Non-IRA interest is taxed as ordinary income, as with 1998 Tables.",
    " - The net investment income tax.",
    " - A cost-of-living raise of the pension.",
    " - Changes of the law after 2026.",
    " - The joint life table for a spouse more than ten years younger than you.",
};

// The heading is both the title shown in the panel and the key that FindTopic compares, so
// rewording one also breaks lookups that use the old wording, and only at run time. Keep headings
// unique, since a lookup stops at the first match. Each entry refers to its array instead of
// copying it, so the arrays must be defined above and have static storage. Being constexpr, the
// table is ready before any dynamic initialisation and may be used from there too.
constexpr HelpTopic kTopics[] = {
    {"USING HELP", kUsingHelp},
    {"PROGRAM PURPOSE", kProgramPurpose},
    {"DATA ENTRY", kDataEntry},
    {"RESULTS TABLE", kResultsTable},
    {"SAVING DATA", kSavingData},
    {"FILING STATUS", kFilingStatus},
    {"AGE DATA", kAgeData},
    {"IRA DATA", kIraData},
    {"Non-IRA DATA", kNonIraData},
    {"AVERAGE GROWTH RATE", kAverageGrowthRate},
    {"OTHER INCOME - GENERAL", kOtherIncomeGeneral},
    {"SOCIAL SECURITY", kSocialSecurity},
    {"TAXABLE PENSION(s)", kTaxablePensions},
    {"NON-TAXABLE Monthly Income", kNonTaxableMonthlyIncome},
    {"MONTHLY BUDGET", kMonthlyBudget},
    {"AGE", kAge},
    {"INTEREST", kInterest},
    {"WITHDRAWALS", kWithdrawals},
    {"BALANCES", kBalances},
    {"TAXABLE SOCIAL SECURITY", kTaxableSocialSecurity},
    {"STANDARD DEDUCTIONS AND EXEMPTIONS", kStandardDeductionsAndExemptions},
    {"TAXABLE INCOME", kTaxableIncome},
    {"PRESENT WORTH OF FEDERAL TAX PAYMENTS", kPresentWorthOfFederalTaxPayments},
    {"TOTAL FEDERAL TAX", kTotalFederalTax},
    {"CHANGE IRA WITHDRAWAL PROCEDURE", kChangeIraWithdrawalProcedure},
    {"HINTS", kHints},
    {"ABOUT FIND MINIMUM", kAboutFindMinimum},
    {"ABOUT TAX LAW", kAboutTaxLaw},
};
// clang-format on

} // namespace

// Gives a read-only view of the table in its written order, without copying. The view stays valid
// for as long as the program runs, so a caller may keep it.
std::span<const HelpTopic> AllTopics() {
    // The span takes its length from the array type, so a topic added to kTopics is included
    // without any count to update.
    return kTopics;
}

// Looks a topic up by its exact heading, letter case and punctuation included: "Non-IRA DATA" is
// found, "NON-IRA DATA" is not. The reference points into the constant table, so it never expires
// and must not be freed. File topics such as About.txt are not in this table; they go through
// ShowFileTopic.
const HelpTopic& FindTopic(std::string_view heading) {
    // The loop variable has to stay a reference. With a copy, the return below would hand out the
    // address of a local that is gone when the function ends. A linear scan is enough for a table
    // this small.
    for (const HelpTopic& topic : kTopics) {
        // Both sides are compared by content and length, so the heading passed in needs no
        // terminating zero. An empty one matches nothing, as no entry has an empty heading.
        if (topic.Heading == heading) {
            return topic;
        }
    }
    // An unknown heading is reported by an exception, not by an empty topic, so a mistyped key
    // shows up at its first use. The message quotes the heading as it was passed in. The
    // std::string is needed because a string_view cannot be joined to a literal with +.
    throw std::out_of_range("no built-in help topic \"" + std::string(heading) + "\"");
}
