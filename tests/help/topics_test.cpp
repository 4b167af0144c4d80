#include "help/topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Every topic as the menus name it, in menu order, with its number of lines (heading included)
// and the number of characters of all its lines together: a dropped line, a lost double space or
// a missing leading space changes one of the two counts.
struct TopicShape {
    std::string_view Heading;
    std::size_t LineCount;
    std::size_t CharCount;
};

constexpr TopicShape kShapes[] = {
    // Title page
    {"USING HELP", 11, 394},
    {"PROGRAM PURPOSE", 12, 543},
    {"DATA ENTRY", 9, 370},
    {"RESULTS TABLE", 12, 685},
    {"SAVING DATA", 7, 306},
    // Data Input screen
    {"FILING STATUS", 6, 203},
    {"AGE DATA", 9, 342},
    {"IRA DATA", 7, 234},
    {"Non-IRA DATA", 8, 356},
    {"AVERAGE GROWTH RATE", 16, 773},
    {"OTHER INCOME - GENERAL", 5, 178},
    {"SOCIAL SECURITY", 11, 433},
    {"TAXABLE PENSION(s)", 7, 181},
    {"NON-TAXABLE Monthly Income", 11, 464},
    {"MONTHLY BUDGET", 15, 661},
    // Results Table screen
    {"AGE", 12, 497},
    {"INTEREST", 4, 182},
    {"WITHDRAWALS", 10, 529},
    {"BALANCES", 4, 183},
    {"TAXABLE SOCIAL SECURITY", 7, 325},
    {"STANDARD DEDUCTIONS AND EXEMPTIONS", 12, 509},
    {"TAXABLE INCOME", 6, 172},
    {"PRESENT WORTH OF FEDERAL TAX PAYMENTS", 10, 483},
    {"TOTAL FEDERAL TAX", 10, 426},
    {"CHANGE IRA WITHDRAWAL PROCEDURE", 14, 599},
    {"HINTS", 14, 735},
};

constexpr std::size_t kMenuTopics = std::size(kShapes);

// The topics of later features, after the menu topics in this order.
constexpr std::string_view kLaterTopics[] = {"ABOUT FIND MINIMUM", "ABOUT TAX LAW"};

std::size_t CharCount(const HelpTopic& topic) {
    std::size_t count = topic.Heading.size();
    for (std::string_view line : topic.Lines) {
        count += line.size();
    }
    return count;
}

std::size_t LeadingSpaces(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? line.size() : first;
}

TEST(HelpTopics, AreTheMenuTopicsInMenuOrderThenTheLaterOnes) {
    const auto topics = AllTopics();
    ASSERT_EQ(topics.size(), kMenuTopics + std::size(kLaterTopics));
    for (std::size_t i = 0; i < kMenuTopics; ++i) {
        EXPECT_EQ(topics[i].Heading, kShapes[i].Heading) << "topic " << i;
    }
    for (std::size_t i = 0; i < std::size(kLaterTopics); ++i) {
        EXPECT_EQ(topics[kMenuTopics + i].Heading, kLaterTopics[i]) << "topic " << i;
    }

    std::set<std::string_view> headings;
    for (const HelpTopic& topic : topics) {
        EXPECT_TRUE(headings.insert(topic.Heading).second) << topic.Heading;
    }
}

TEST(HelpTopics, KeepEveryLineAndCharacter) {
    for (const TopicShape& shape : kShapes) {
        const HelpTopic& topic = FindTopic(shape.Heading);
        EXPECT_EQ(topic.Lines.size() + 1, shape.LineCount) << shape.Heading;
        EXPECT_EQ(CharCount(topic), shape.CharCount) << shape.Heading;
    }
}

TEST(HelpTopics, SeparateParagraphsWithOneSpaceAndHaveNoStrayWhitespace) {
    for (const HelpTopic& topic : AllTopics()) {
        // Line 2 is the separator everywhere but in USING HELP, whose line 2 is text.
        ASSERT_FALSE(topic.Lines.empty()) << topic.Heading;
        if (topic.Heading == "USING HELP") {
            EXPECT_EQ(topic.Lines[0], "To select a help topic from the above menu items:");
        } else {
            EXPECT_EQ(topic.Lines[0], " ") << topic.Heading;
        }
        EXPECT_EQ(LeadingSpaces(topic.Heading), 0u) << topic.Heading;
        for (std::size_t i = 0; i < topic.Lines.size(); ++i) {
            const std::string_view line = topic.Lines[i];
            const std::string where = std::string(topic.Heading) + " line " + std::to_string(i + 2);
            ASSERT_FALSE(line.empty()) << where;
            EXPECT_EQ(line.find_first_of("\t\r\n"), std::string_view::npos) << where;
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) {
                return c >= 0x20 && c < 0x7f;
            })) << where;
            if (line == " ") {
                continue;
            }
            EXPECT_NE(line.back(), ' ') << where;
            // Text starts at the margin, or is a list item: " - ", "  - " or "     - ".
            const std::size_t indent = LeadingSpaces(line);
            if (indent > 0) {
                EXPECT_TRUE(indent == 1 || indent == 2 || indent == 5) << where;
                EXPECT_EQ(line.substr(indent, 2), "- ") << where;
            }
        }
    }
}

TEST(HelpTopics, UsingHelpKeepsTheTwoListLevels) {
    const HelpTopic& topic = FindTopic("USING HELP");
    ASSERT_GE(topic.Lines.size(), 6u);
    // Lines 4 to 7 of the topic.
    EXPECT_EQ(topic.Lines[2], "  - Select and left click with the mouse, or");
    EXPECT_EQ(topic.Lines[3], "  - Press Alt to highlight the menu bar, then:");
    EXPECT_EQ(topic.Lines[4], "     - Select topic using Underlined letter or arrow keys.");
    EXPECT_EQ(topic.Lines[5], "     - Press ENTER to display topic");
}

TEST(HelpTopics, ChangeIraLineElevenHasOneQuoteAndBothArrows) {
    const HelpTopic& topic = FindTopic("CHANGE IRA WITHDRAWAL PROCEDURE");
    ASSERT_GE(topic.Lines.size(), 10u);
    const std::string_view line = topic.Lines[9]; // line 11
    EXPECT_EQ(line, "While pressing the Up or Down buttons, watch the \"Your Tax went: /\\ or \\/ "
                    "arrow box and");
    EXPECT_EQ(std::count(line.begin(), line.end(), '"'), 1);
    EXPECT_NE(line.find("\"Your"), std::string_view::npos);
    EXPECT_NE(line.find("/\\ or \\/"), std::string_view::npos);
    // No other line of any topic has a quote.
    for (const HelpTopic& other : AllTopics()) {
        for (std::string_view text : other.Lines) {
            if (text != line) {
                EXPECT_EQ(text.find('"'), std::string_view::npos) << other.Heading;
            }
        }
    }
}

TEST(HelpTopics, DoubleSpacesStayWhereTheTextHasThem) {
    // A sample of the sentences that are followed by two spaces.
    const struct {
        std::string_view Heading;
        std::size_t Line;
        std::string_view Text;
    } cases[] = {
        {"AGE DATA", 5,
         "Also enter the age at which you intend to retire.  (After retirement you should have "
         "no"},
        {"Non-IRA DATA", 7,
         "Do not enter any non-taxable savings.  For maximum tax advantage these should always "
         "be"},
        {"NON-TAXABLE Monthly Income", 10,
         "Note that, even though they are not shown on the  Results Display screen, these "
         "resources"},
        {"WITHDRAWALS", 5,
         "Security, pensions and Other Monthly income.)  Such withdrawals reduce your Balance."},
        {"HINTS", 11,
         "this step since prior year withdrawals change subsequent year taxes.)  Finally, refine"},
    };
    for (const auto& c : cases) {
        const HelpTopic& topic = FindTopic(c.Heading);
        ASSERT_LT(c.Line - 2, topic.Lines.size()) << c.Heading;
        EXPECT_EQ(topic.Lines[c.Line - 2], c.Text) << c.Heading << " line " << c.Line;
    }
}

// The lines of a topic of a later feature, each checked to fit the panel, as one text.
std::string ShortLinedText(std::string_view heading) {
    std::string all;
    for (std::string_view line : FindTopic(heading).Lines) {
        EXPECT_LE(line.size(), 90u) << line;
        all.append(line).append(" ");
    }
    return all;
}

TEST(HelpTopics, FindMinimumTopicIsShortLinedAndNamesThePlanCommands) {
    const std::string all = ShortLinedText("ABOUT FIND MINIMUM");
    EXPECT_NE(all.find("Find Minimum"), std::string::npos);
    EXPECT_NE(all.find("Clear Early Withdrawals"), std::string::npos);
    for (const char* command :
         {"Change Monthly Budget", "Undo", "Redo", "Show Chart", "Copy Table"}) {
        EXPECT_NE(all.find(command), std::string::npos) << command;
    }
    // The box says in words what the plan found saves, and against what; the search also takes
    // conversions and, while they count, Medicare's surcharges.
    for (const char* said : {"saves (or costs)", "against no early IRA withdrawals",
                             "against the plan before", "present-worth dollars", "conversions",
                             "Medicare's surcharges", "Count Medicare Surcharges"}) {
        EXPECT_NE(all.find(said), std::string::npos) << said;
    }
    // The chart's first tab has no plan to compare with.
    EXPECT_NE(all.find("the last two also show the same plan without early IRA withdrawals"),
              std::string::npos);
}

TEST(HelpTopics, TaxLawTopicIsShortLinedAndSaysWhatTheLawLeavesOut) {
    const std::string all = ShortLinedText("ABOUT TAX LAW");
    for (const char* leftOut :
         {"State income tax", "Medicare premiums", "Capital-gain rates",
          "net investment income tax", "after 2026", "spouse more than ten years younger"}) {
        EXPECT_NE(all.find(leftOut), std::string::npos) << leftOut;
    }
    // Both options, and what each leaves out.
    for (const char* option :
         {"Inflation, %/yr", "cost-of-living raise", "First death at age", "files Single",
          "keep following your", "end at your age 110", "own life table"}) {
        EXPECT_NE(all.find(option), std::string::npos) << option;
    }
    // The Roth IRA and Medicare's surcharges, with what the first two years leave out.
    for (const char* option :
         {"Roth IRA", "conversions", "Count Medicare Surcharges", "income of two years before",
          "$109,000", "$6,936", "first two years", "next $1,000"}) {
        EXPECT_NE(all.find(option), std::string::npos) << option;
    }
}

TEST(HelpTopics, FindTopicMatchesTheHeadingExactly) {
    EXPECT_EQ(&FindTopic("AGE"), &AllTopics()[15]);
    EXPECT_EQ(&FindTopic("AGE DATA"), &AllTopics()[6]);
    EXPECT_THROW(FindTopic("age"), std::out_of_range);
    EXPECT_THROW(FindTopic("USING HELP "), std::out_of_range);
    EXPECT_THROW(FindTopic(""), std::out_of_range);
}

} // namespace
