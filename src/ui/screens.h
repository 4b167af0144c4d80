#pragma once

struct Plan;
class TApplication;
class TTitlePage;
class TDataInput;
class TDisplayScreen;

// The three windows of the program, created at start-up and kept until it ends.
struct Screens {
    TTitlePage* TitlePage = nullptr;
    TDataInput* DataInput = nullptr;
    TDisplayScreen* DisplayScreen = nullptr;
};

// Makes the application look the title page's help files up in HelpFolders(), then creates the
// title page first (the main window; its FormCreate fills the Plan), then the Data Input and
// Results Table screens, hidden. screens must outlive the application's event loop.
void CreateScreens(TApplication& app, Plan& plan, Screens& screens);
