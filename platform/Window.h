#pragma once
// A window of the system: 1200 x 900 by default, a title, a background colour,
// a menu bar, its controls and its handlers. Every window class has one
// instance at most (WindowClass<T>::Instance() creates it on first
// reference). A window is built in the order: instance properties ->
// Layout -> CreateControls -> Event_Open; then it shows when visible.
// Close destroys it and stops its timers for good; it may be called from
// inside one of its own handlers.
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Controls.h"
#include "platform/Menu.h"
#include "platform/Text.h"
#include "platform/Timer.h"

class QWidget;
class QMainWindow;

namespace platform {

class WindowWidget;

class Window {
 public:
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Text Title() const { return title_; }
  void SetTitle(const Text& t);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  bool HasBackColor() const { return hasBackColor_; }
  void SetHasBackColor(bool h);
  int Width() const;
  int Height() const;
  void SetSize(int width, int height);
  // The menu bar this window set for itself (nullptr: none set).
  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  // Hides and destroys the window; its timers never fire again.
  void Close();
  bool IsClosed() const { return closed_; }

  // The controls in creation order.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  Control* ControlNamed(const Text& name) const;
  Control* FocusedControl() const;

  // The window's default push button (pressed by Return), if any.
  PushButton* DefaultButton() const;

  // The Qt widget (tests drive it; game code never touches it), and the
  // content area below the menu bar where the controls lie.
  QWidget* widget() const;
  QWidget* contentWidget() const { return ContentWidget(); }

  // Every window open now, in the order they were opened.
  static std::vector<Window*> OpenWindows();
  // Destroys closed windows whose deletion is pending (tests call it).
  static void DeleteClosed();

  // Event routing, called by the Qt side.
  bool DispatchKeyDown(const Text& key, int code, bool autoRepeat);

 protected:
  Window();
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void Event_Open() {}
  virtual bool Event_KeyDown(const Text& key) { (void)key; return false; }
  virtual bool HandlesKeyDown() const { return false; }
  virtual void Unregister() {}

  // Creates a control of kind C, adds it to the window under its name and
  // returns it; the window owns it.
  template <class C>
  C* Add(const Text& name) {
    auto c = std::make_unique<C>(this, name);
    C* raw = c.get();
    controls_.push_back(std::move(c));
    return raw;
  }

  // Runs Layout, CreateControls, Event_Open and shows the window.
  void Build();

 private:
  friend class Control;
  friend class WindowWidget;
  QWidget* ContentWidget() const;
  void OnCloseBox();

  WindowWidget* widget_ = nullptr;
  Text title_;
  Color backColor_ = Color::RGB(255, 255, 255);
  bool hasBackColor_ = false;
  MenuBar* menuBar_ = nullptr;
  int width_ = 1200, height_ = 900;
  bool visible_ = false;
  bool designVisible_ = true;
  bool closed_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
};

// The single-instance rule: T::Instance() returns the open window of class T
// or creates it. T::Current() returns it without creating one.
template <class T>
class WindowClass : public Window {
 public:
  static T* Instance() {
    if (!current_) {
      T* w = new T();
      current_ = w;
      w->Build();
    }
    return current_;
  }
  static T* Current() { return current_; }

 protected:
  void Unregister() override {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline T* current_ = nullptr;
};

}  // namespace platform
