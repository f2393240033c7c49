/*
 * Holds a control's bounds, visibility and enabled state in fields, and copies each change onto
 * its Qt widget once one is attached. Values set before AttachWidget are applied when the widget
 * arrives.
 */
#include "platform/Control.h"

#include <QWidget>

#include "platform/Window.h"
#include "platform/Widgets_p.h"

namespace platform {

Control::Control(Window* owner, const Text& name) : owner_(owner), name_(name) {}

Control::~Control() {
  // The widget belongs to the window's content area; it goes with it.
}

// A control without an owner window gets no parent widget.
QWidget* Control::ParentWidget() const { return owner_ ? owner_->ContentWidget() : nullptr; }

void Control::AttachWidget(QWidget* w) {
  widget_ = w;
  widget_->setObjectName(name_);
  // The stored bounds and visibility are applied at attach time. raise puts the newest widget
  // above its siblings, so a later control lies on top.
  ApplyGeometry();
  widget_->setVisible(visible_);
  widget_->raise();
}

void Control::ApplyGeometry() {
  // Without a widget, the setters only store the values.
  if (widget_) widget_->setGeometry(left_, top_, width_, height_);
}

void Control::SetLeft(int v) { left_ = v; ApplyGeometry(); }
void Control::SetTop(int v) { top_ = v; ApplyGeometry(); }
void Control::SetWidth(int v) { width_ = v; ApplyGeometry(); }
void Control::SetHeight(int v) { height_ = v; ApplyGeometry(); }
void Control::SetBounds(int left, int top, int width, int height) {
  left_ = left; top_ = top; width_ = width; height_ = height;
  ApplyGeometry();
}

void Control::SetVisible(bool v) {
  visible_ = v;
  if (widget_) widget_->setVisible(v);
}

void Control::SetEnabled(bool v) {
  enabled_ = v;
  if (widget_) widget_->setEnabled(v);
}

}  // namespace platform
