#pragma once
// Menus: a tree of items, each with a name, a caption ("&" marks the access
// letter, "-" makes a separator), a shortcut text ("Cmd+Q"; Cmd is Ctrl off
// macOS), automatic enabling and visibility. One quit item kind ends the
// program through the normal exit sequence.
#include <memory>
#include <vector>

#include "platform/Text.h"

class QMenuBar;
class QWidget;

namespace platform {

class MenuItem {
 public:
  enum Kind { kPlain, kQuit };
  explicit MenuItem(Kind kind = kPlain) : kind_(kind) {}
  virtual ~MenuItem() = default;

  Kind ItemKind() const { return kind_; }
  Text Name() const { return name_; }
  void SetName(const Text& n) { name_ = n; }
  Text Caption() const { return caption_; }
  void SetCaption(const Text& c) { caption_ = c; }
  Text Shortcut() const { return shortcut_; }
  void SetShortcut(const Text& s) { shortcut_ = s; }
  bool AutoEnable() const { return autoEnable_; }
  void SetAutoEnable(bool a) { autoEnable_ = a; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  bool IsSeparator() const { return caption_ == "-"; }

  void Append(std::unique_ptr<MenuItem> child);
  int Count() const { return int(children_.size()); }
  MenuItem* Item(int i) const { return children_.at(size_t(i)).get(); }
  // The direct child with this name; throws NilObjectException when none.
  MenuItem* Child(const Text& name) const;

 private:
  Kind kind_;
  Text name_, caption_, shortcut_;
  bool autoEnable_ = false;
  bool visible_ = true;
  std::vector<std::unique_ptr<MenuItem>> children_;
};

class MenuBar : public MenuItem {
 public:
  MenuBar() = default;
  // Builds a Qt menu bar for a window from this tree.
  QMenuBar* BuildQtMenuBar(QWidget* parent) const;
};

// "Cmd+Q" -> the platform's key sequence text ("Ctrl+Q").
Text NativeShortcut(const Text& shortcut);

}  // namespace platform
