/*
 * Qt widgets that each keep a plain pointer back to the platform object they show, and pass its
 * input events to it.
 */
#pragma once
// The Qt widgets behind the platform's windows and controls (private).
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace platform {

class Window;
class Label;
class Canvas;
class PushButton;
class TextField;

class WindowWidget : public QMainWindow {
  Q_OBJECT
 public:
  explicit WindowWidget(Window* owner);
  ~WindowWidget() override;
  Window* owner() const { return owner_; }
  // The window's destructor detaches before deleteLater, so key and close events that arrive
  // before deletion find no owner and are ignored.
  void detach() { owner_ = nullptr; }
  QWidget* content() const { return content_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  Window* owner_;
  // The central widget: the controls lie in it, below any menu bar, and its palette carries the
  // window's back colour.
  QWidget* content_;
};

class LabelWidget : public QLabel {
  Q_OBJECT
 public:
  LabelWidget(Label* owner, QWidget* parent) : QLabel(parent), owner_(owner) {}
 protected:
  void mousePressEvent(QMouseEvent* e) override;
 private:
  Label* owner_;
};

class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  CanvasWidget(Canvas* owner, QWidget* parent);
 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
 private:
  Canvas* owner_;
};

class TextFieldWidget : public QLineEdit {
  Q_OBJECT
 public:
  TextFieldWidget(TextField* owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {}
 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool next) override { return QLineEdit::focusNextPrevChild(next); }
 private:
  TextField* owner_;
};

}  // namespace platform
