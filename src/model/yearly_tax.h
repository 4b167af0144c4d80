#pragma once

struct Plan;

// ln(1 + GrowthRate): the present worth of year n divides by exp(n × this), so a run takes the
// logarithm once.
double GrowthLog(const Plan& plan);

// The year's taxable Social Security, deduction, taxable income, bracket tax and its present
// worth for age a, added to TotalFedTax. Reads the year's results of the savings step. Throws
// AmountOutOfRange when an amount to be rounded has no 32-bit result.
void ComputeYearlyTax(Plan& plan, int age, double growthLog);
