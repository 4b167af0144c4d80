#include "ui/results_spoken.h"

#include "model/plan.h"
#include "model/plan_rules.h"
#include "platform/conversions.h"

std::string ArrowName(const std::string& caption) {
    if (caption == "/\\") {
        return "Total went up";
    }
    if (caption == "\\/") {
        return "Total went down";
    }
    if (caption == "=") {
        return "Total unchanged";
    }
    return "Total not compared yet";
}

std::string NoAdjustableYearMessage(const Plan& plan) {
    const std::string firstRequired = IntToStr(FirstRequiredWithdrawalAge(plan));
    std::string text = "No year before age " + firstRequired + " is in this table: ";
    if (plan.FirstAge > plan.Age) {
        // The retirement age sets the start; the current age would allow earlier years.
        return text + "it starts at the retirement age, " + IntToStr(plan.FirstAge) +
               ". Enter an earlier retirement age on the Data Input screen.";
    }
    return text + "the taxpayer is " + IntToStr(plan.Age) +
           ". Enter a later birth year on the Data Input screen.";
}
