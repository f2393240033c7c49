// The yardstick: a minimal Qt Widgets program that shows one 1200 x 900
// window the way the game shows its first window.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.menuBar()->addMenu("&File")->addAction("&Quit", &app, &QApplication::quit);
  w.setWindowTitle("Minimal 1200x900");
  w.resize(1200, 900);
  w.show();
  return app.exec();
}
