#include "model/plan.h"
#include "platform/application.h"
#include "ui/screens.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    TApplication app;
    Plan plan;
    Screens screens;
    CreateScreens(app, plan, screens);
    return app.Run();
}
