#pragma once

// The text pelladon-table prints: a plan's results as CSV, and an argument quoted for a message.

#include <string>
#include <string_view>

struct Plan;

// The row of an age as the results grid shows it, read right after the run reported that year
// done: the age and the eleven amounts, then the year-end Roth balance while the plan shows a Roth
// and the year's Medicare surcharge while the total counts it, comma-separated, with a newline.
std::string ResultsRowCsv(const Plan& plan, int age);

// Runs the projection of plan `runs` times and gives the rows of the last run, then the lines
// budget, deductexempt, total and arrow (the arrow kept across runs as the screen's label keeps
// it); after a stop at the limit, the rows before it and a line stopped with the message.
std::string TableCsv(Plan& plan, int runs);

// text between single quotes, safe to print on one line of a terminal: a backslash and a quote
// are escaped, and every byte outside printable ASCII is written as \n, \r, \t or \xHH.
std::string Quoted(std::string_view text);
