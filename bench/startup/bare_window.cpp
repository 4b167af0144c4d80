// pelladon-bare-window: the yardstick of the start-up benchmark, a bare Qt Widgets window of the
// title page's size and place with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare Window");
    window.move(1, 54);
    window.resize(634, 380);
    window.show();
    return app.exec();
}
