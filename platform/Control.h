#pragma once
// The base of every control. A control belongs to one window, has a name,
// and (unless it is a timer) a place, a size and a visibility flag that reads
// back what was set, also while its window is hidden. Hidden controls take no
// clicks, no keys and no focus. A later-created control lies on top of an
// earlier one. Controls are anchored top-left: resizing the window moves and
// stretches nothing.
#include "platform/Text.h"

class QWidget;

namespace platform {

class Window;

class Control {
 public:
  Control(Window* owner, const Text& name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const Text& Name() const { return name_; }
  Window* Owner() const { return owner_; }

  // Visual controls override these; a timer has no place.
  virtual int Left() const { return left_; }
  virtual int Top() const { return top_; }
  virtual int Width() const { return width_; }
  virtual int Height() const { return height_; }
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);

  // The Qt widget behind the control (nullptr for a timer). Tests use it to
  // click; game code never does.
  QWidget* widget() const { return widget_; }

 protected:
  void AttachWidget(QWidget* w);  // called by visual controls' constructors
  QWidget* ParentWidget() const;  // the window's content area

 private:
  void ApplyGeometry();
  Window* owner_;
  Text name_;
  QWidget* widget_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 100, height_ = 20;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace platform
