/*
 * Creates the title page at once and gives the other two screens builders that run on first use.
 */
#include "ui/screens.h"

#include "help/help_panel.h"
#include "platform/application.h"
#include "ui/data_input.h"
#include "ui/display_screen.h"
#include "ui/title_page.h"

void CreateScreens(TApplication& app, Plan& plan, Screens& screens) {
    app.SetDesktopIdentity("org.pelladon.Pelladon");
    app.SetDataFolders(HelpFolders());
    screens.TitlePage = &app.CreateForm<TTitlePage>(plan, screens);
    // The builder keeps references to app, plan and screens, so all three must still exist when it
    // runs.
    screens.DataInput.BuildWith([&app, &plan, &screens]() -> TDataInput& {
        return app.CreateForm<TDataInput>(plan, screens);
    });
    screens.DisplayScreen.BuildWith([&app, &plan, &screens]() -> TDisplayScreen& {
        return app.CreateForm<TDisplayScreen>(plan, screens);
    });
}
