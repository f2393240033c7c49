#include "platform/Window.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/Keyboard.h"
#include "platform/Widgets_p.h"

namespace platform {

namespace {
std::vector<Window*>& Open() {
  static std::vector<Window*> open;
  return open;
}
std::vector<Window*>& Closed() {
  static std::vector<Window*> closed;
  return closed;
}
}  // namespace

// ---- Qt side ---------------------------------------------------------------

WindowWidget::WindowWidget(Window* owner) : owner_(owner) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  content_ = new QWidget(this);
  content_->setObjectName("content");
  content_->setAutoFillBackground(true);
  setCentralWidget(content_);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  // The window never takes the keyboard focus from a control: a click on its
  // background or Tab leaves the focus with the controls that can hold it.
  // With no such control, keys still come here (Qt delivers them to the
  // window when no widget has the focus).
  setFocusPolicy(Qt::NoFocus);
}

WindowWidget::~WindowWidget() = default;

void WindowWidget::keyPressEvent(QKeyEvent* e) {
  if (!owner_) return;
  if (Keyboard::IsModifierKey(e)) {
    QMainWindow::keyPressEvent(e);
    return;
  }
  int code = Keyboard::CodeOf(e);
  if (owner_->DispatchKeyDown(e->text(), code, e->isAutoRepeat())) {
    e->accept();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

void WindowWidget::keyReleaseEvent(QKeyEvent* e) { QMainWindow::keyReleaseEvent(e); }

void WindowWidget::closeEvent(QCloseEvent* e) {
  // The close box destroys the window, as Close does.
  e->accept();
  if (owner_) owner_->OnCloseBox();
}

// ---- Window ----------------------------------------------------------------

Window::Window() : widget_(new WindowWidget(this)) {
  SetSize(1200, 900);
}

Window::~Window() {
  for (auto& c : controls_)
    if (auto* t = dynamic_cast<Timer*>(c.get())) t->Kill();
  auto& open = Open();
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
  auto& closed = Closed();
  closed.erase(std::remove(closed.begin(), closed.end(), this), closed.end());
  if (widget_) {
    widget_->detach();
    widget_->hide();
    widget_->deleteLater();
    widget_ = nullptr;
  }
}

QWidget* Window::widget() const { return widget_; }
QWidget* Window::ContentWidget() const { return widget_ ? widget_->content() : nullptr; }

void Window::SetTitle(const Text& t) {
  title_ = t;
  widget_->setWindowTitle(t);
}

void Window::SetBackColor(Color c) {
  backColor_ = c;
  SetHasBackColor(hasBackColor_);
}

void Window::SetHasBackColor(bool h) {
  hasBackColor_ = h;
  QPalette p = widget_->content()->palette();
  p.setColor(QPalette::Window, h ? QColor(backColor_.r, backColor_.g, backColor_.b)
                                 : QApplication::palette().color(QPalette::Window));
  widget_->content()->setPalette(p);
}

int Window::Width() const { return width_; }
int Window::Height() const { return height_; }

void Window::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  // The content area is width x height; the menu bar sits above it.
  int menuH = widget_->menuWidget() ? widget_->menuWidget()->sizeHint().height() : 0;
  widget_->resize(width, height + menuH);
}

void Window::SetMenuBar(MenuBar* bar) {
  menuBar_ = bar;
  if (bar) widget_->setMenuBar(bar->BuildQtMenuBar(widget_));
  SetSize(width_, height_);
}

void Window::SetVisible(bool v) {
  visible_ = v;
  if (closed_) return;
  if (v) {
    if (!widget_->isVisible()) {
      // Centred on the screen.
      if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect avail = s->availableGeometry();
        QSize sz = widget_->size();
        widget_->move(avail.center() - QPoint(sz.width() / 2, sz.height() / 2));
      }
    }
    widget_->show();
    if (QGuiApplication::platformName() != "offscreen") {
      widget_->raise();
      widget_->activateWindow();
    }
  } else {
    widget_->hide();
  }
}

void Window::Build() {
  Layout();
  CreateControls();
  auto& open = Open();
  open.push_back(this);
  try {
    Event_Open();
  } catch (...) {
    if (designVisible_ && !closed_) SetVisible(true);
    throw;
  }
  if (designVisible_ && !closed_) SetVisible(true);
}

void Window::Close() {
  if (closed_) return;
  closed_ = true;
  for (auto& c : controls_)
    if (auto* t = dynamic_cast<Timer*>(c.get())) t->Kill();
  Unregister();
  auto& open = Open();
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
  visible_ = false;
  if (widget_) widget_->hide();
  // Destroyed once the handler that closed it has returned.
  Closed().push_back(this);
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { Window::DeleteClosed(); }, Qt::QueuedConnection);
  // The last window closed by its close box ends the program.
}

void Window::OnCloseBox() {
  Close();
  if (Open().empty()) Quit(0);
}

void Window::DeleteClosed() {
  auto closed = Closed();
  Closed().clear();
  for (Window* w : closed) delete w;
#ifdef __GLIBC__
  // A window leaves many small blocks free in the middle of the heap; handing
  // their pages back keeps a program that opens windows all day from growing.
  if (!closed.empty()) malloc_trim(0);
#endif
}

std::vector<Window*> Window::OpenWindows() { return Open(); }

Control* Window::ControlNamed(const Text& name) const {
  for (auto& c : controls_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

Control* Window::FocusedControl() const {
  QWidget* f = widget_ ? widget_->focusWidget() : nullptr;
  if (!f) return nullptr;
  for (auto& c : controls_)
    if (c->widget() == f) return c.get();
  return nullptr;
}

PushButton* Window::DefaultButton() const {
  for (auto& c : controls_)
    if (auto* b = dynamic_cast<PushButton*>(c.get()); b && b->Default()) return b;
  return nullptr;
}

bool Window::DispatchKeyDown(const Text& key, int code, bool autoRepeat) {
  if (closed_) return true;
  bool handled = false;
  // Holding a key down does not repeat a window action.
  if (!autoRepeat && HandlesKeyDown()) {
    Guard([&] { handled = Event_KeyDown(key); }, "Event_KeyDown");
  }
  if (handled) return true;
  if (closed_) return true;
  if (code == Key::Return || code == Key::KeypadEnter) {
    if (PushButton* b = DefaultButton()) {
      b->Push();
      return true;
    }
  }
  return false;
}

}  // namespace platform
