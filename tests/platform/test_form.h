#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/form.h"

// A bare form that counts its activations.
class TestForm : public TForm {
public:
    TestForm(TApplication& app, const std::string& name, int left = 10, int top = 20,
             int width = 640, int height = 480)
        : TForm(app, name, name, left, top, width, height, FontSpec{}) {}

    void FormCreate() override { ++creations; }
    void FormActivate() override {
        ++activations;
        if (onActivate) {
            onActivate();
        }
    }

    int creations = 0;
    int activations = 0;
    std::function<void()> onActivate;
};

// One application per test, with scripted boxes, so every test starts from nothing.
struct AppFixture {
    TApplication app;
    ScriptedDialogs& dialogs = app.InstallDialogs(std::make_unique<ScriptedDialogs>());
};
