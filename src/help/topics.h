#pragma once

#include <span>
#include <string_view>

// One built-in help topic: the heading is the panel's first line, the other lines follow it in
// order. A blank line between paragraphs is a line holding one space, never an empty line.
struct HelpTopic {
    std::string_view Heading;                // line 1
    std::span<const std::string_view> Lines; // lines 2, 3, ... in order
};

// Every built-in topic, in the order of the menus: title page, Data Input screen, Results Table
// screen, then the topics of later features.
std::span<const HelpTopic> AllTopics();

// The topic with exactly this heading; throws std::out_of_range for a heading that is not one.
const HelpTopic& FindTopic(std::string_view heading);
