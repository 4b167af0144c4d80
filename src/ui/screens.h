#pragma once

#include <functional>
#include <utility>

struct Plan;
class TApplication;
class TTitlePage;
class TDataInput;
class TDisplayScreen;

// A screen that is built the first time it is used (shown, or reached for by a test) and then
// kept until the program ends: the hidden screens cost the start nothing. Reads as a pointer to
// the screen; a screen built elsewhere can be given to it.
template <class T> class LazyScreen {
public:
    LazyScreen() = default;
    LazyScreen(const LazyScreen&) = delete;
    LazyScreen& operator=(const LazyScreen&) = delete;

    void BuildWith(std::function<T&()> build) { build_ = std::move(build); }
    LazyScreen& operator=(T* built) {
        screen_ = built;
        return *this;
    }
    // The screen, built now if it is not yet; nullptr when there is no screen and nothing to
    // build it with.
    T* Get() const {
        if (screen_ == nullptr && build_) {
            screen_ = &build_();
        }
        return screen_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }
    bool Built() const { return screen_ != nullptr; }

private:
    std::function<T&()> build_;
    mutable T* screen_ = nullptr;
};

// The three windows of the program. The title page is built at start-up; the Data Input and
// Results Table screens when first shown. Each is kept until the program ends.
struct Screens {
    TTitlePage* TitlePage = nullptr;
    LazyScreen<TDataInput> DataInput;
    LazyScreen<TDisplayScreen> DisplayScreen;
};

// Makes the application look the title page's help files up in HelpFolders(), then creates the
// title page (the main window; its FormCreate fills the Plan) and sets the Data Input and Results
// Table screens up to be built, hidden, when first used. screens must outlive the application's
// event loop.
void CreateScreens(TApplication& app, Plan& plan, Screens& screens);
