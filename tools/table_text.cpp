/*
 * Turns projection results into CSV text and makes arbitrary text printable on one line. The table
 * builder runs the projection on the caller's plan and, from its per-age callback, appends one row
 * read from that same plan. Summary lines follow from the plan's state after the last run, or a
 * stop line replaces them.
 */
#include "tools/table_text.h"

#include "model/amounts.h"
#include "model/arrow.h"
#include "model/plan.h"
#include "model/projection.h"
#include "model/results_row.h"

#include <cstdio>

std::string ResultsRowCsv(const Plan& plan, int age) {
    const ResultsRow row = ReadResultsRow(plan, age);
    std::string text = std::to_string(row.Age);
    if (row.Survivors) {
        text += '*';
    }
    for (const double amount : RowAmounts(row)) {
        text += ',';
        text += FormatAmount(amount);
    }
    const ExtraColumns extra = ExtraColumnsOf(plan);
    if (extra.Roth) {
        text += ',' + FormatAmount(row.RothBalance);
    }
    if (extra.Medicare) {
        text += ',' + FormatAmount(row.MedicareSurcharge);
    }
    text += '\n';
    return text;
}

std::string TableCsv(Plan& plan, int runs) {
    std::string rows;
    std::string arrow;
    RunEnd end = RunEnd::Completed;
    // The same plan goes through each run, and a stopped run does not end the loop. With runs at
    // 0, no rows appear but the summary lines still do.
    for (int run = 0; run < runs; ++run) {
        rows.clear();
        end = RunProjection(plan, [&](int age) { rows += ResultsRowCsv(plan, age); });
        if (end == RunEnd::Completed) {
            // The arrow keeps its caption when the rule says so, as the label on the screen does.
            if (const auto caption = ArrowCaption(plan.PrevTotalFedTax, plan.TotalFedTax)) {
                // Assigned only when there is a caption, so a later run without one leaves the
                // earlier text.
                arrow = *caption;
            }
        }
    }
    std::string text = rows;
    if (end != RunEnd::Completed) {
        text += std::string("stopped,") + StopMessage(end) + "\n";
    } else {
        text += "budget," + FormatAmount(plan.MonthlyBudget) + "\n";
        text += "deductexempt," + std::to_string(DeductionWithExemptions(plan)) + "\n";
        text += "total," + FormatAmount(plan.TotalFedTax) + "\n";
        text += "arrow," + arrow + "\n";
    }
    return text;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        // Unsigned, so byte 0xE9 compares as 233 and prints as \xe9, even where char is signed.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            quoted += "\\\\";
            break;
        case '\'':
            quoted += "\\'";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (byte < 0x20 || byte > 0x7e) {
                // Backslash, x, two digits and the terminating null fill all five.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02x", byte);
                quoted += hex;
            } else {
                quoted += c;
            }
        }
    }
    quoted += '\'';
    return quoted;
}
