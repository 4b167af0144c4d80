#include "platform/font_configuration.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

std::vector<std::string> Environment() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}

// Each test runs in a process of its own, so the reader starts as it does in the program.
TEST(FontConfigurationReader, KeepsEveryVariableAndPutsTheStartupTokenLast) {
    setenv("DESKTOP_STARTUP_ID", "launcher-42_TIME7", 1);
    setenv("PELLADON_AFTER_TOKEN", "kept", 1);
    std::vector<std::string> before = Environment();
    {
        // No application is made: the thread ends after the configuration, without the toolkit
        // (whose font list needs an application, and ends the process without one).
        FontConfigurationReader reader;
        reader.Wait();
        reader.Wait();
    }
    std::vector<std::string> after = Environment();
    ASSERT_FALSE(after.empty());
    // Removing the token, as the toolkit does at start, then moves no other variable.
    EXPECT_EQ(after.back(), "DESKTOP_STARTUP_ID=launcher-42_TIME7");
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    unsetenv("DESKTOP_STARTUP_ID");
    ASSERT_NE(std::getenv("PELLADON_AFTER_TOKEN"), nullptr);
    EXPECT_STREQ(std::getenv("PELLADON_AFTER_TOKEN"), "kept");
}

TEST(FontConfigurationReader, SetsTheUsersLocaleBeforeReading) {
    setenv("LC_ALL", "C.UTF-8", 1);
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    FontConfigurationReader reader;
    // Set before the thread starts: the toolkit's own setting of it later changes nothing.
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C.UTF-8");
    reader.Wait();
    // Whatever the reader found, the program's own call afterwards returns at once.
    LoadFontConfiguration();
}

TEST(FontConfigurationReader, ListsTheToolkitsFontsWhileTheFirstScreenLooksThemUp) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    FontConfigurationReader reader;
    int argc = 1;
    char name[] = "font_configuration_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    reader.ApplicationMade();
    // What the first screen does as the thread makes the list: measure text, ask for families.
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("serif")});
    font.setPixelSize(27);
    font.setBold(true);
    EXPECT_GT(QFontMetrics(font).horizontalAdvance(QStringLiteral("PELLADON")), 0);
    const QStringList seen = QFontDatabase::families();
    reader.Wait();
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_EQ(QFontDatabase::families(), seen);
}

} // namespace
