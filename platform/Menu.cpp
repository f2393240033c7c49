/*
 * Turns a MenuItem tree into a Qt menu bar: BuildQtMenuBar makes a menu for each visible top-level
 * item, and AddItems walks children recursively into separators, submenus or actions. Quit items
 * call Quit(0); other leaf actions pass their name to the focused line edit.
 */
#include "platform/Menu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "platform/Application.h"
#include "platform/Errors.h"

namespace platform {

void MenuItem::Append(std::unique_ptr<MenuItem> child) { children_.push_back(std::move(child)); }

MenuItem* MenuItem::Child(const Text& name) const {
  for (auto& c : children_)
    if (c->Name() == name) return c.get();
  // A name matching no child throws instead of returning null; with repeated names the first match
  // wins.
  throw NilObjectException("no menu item named " + name.toStdString());
}

Text NativeShortcut(const Text& shortcut) {
  Text s = shortcut;
#ifndef Q_OS_MACOS
  // Every "Cmd" is replaced, so "Cmd+Shift+Q" becomes "Ctrl+Shift+Q".
  s.replace("Cmd", "Ctrl");
#endif
  return s;
}

namespace {

// The Edit items act on the focused text field, as a desktop user expects.
void EditAction(const Text& name) {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  // When focus is not on a QLineEdit, the item does nothing.
  if (!edit) return;
  if (name == "EditUndo") edit->undo();
  else if (name == "EditCut") edit->cut();
  else if (name == "EditCopy") edit->copy();
  else if (name == "EditPaste") edit->paste();
  else if (name == "EditClear") edit->del();
  else if (name == "EditSelectAll") edit->selectAll();
}

void AddItems(const MenuItem& from, QMenu* to) {
  for (int i = 0; i < from.Count(); ++i) {
    MenuItem* item = from.Item(i);
    if (!item->Visible()) continue;
    if (item->IsSeparator()) {
      to->addSeparator();
      continue;
    }
    // An item with children becomes a submenu, so its own shortcut and kind go unused.
    if (item->Count() > 0) {
      QMenu* sub = to->addMenu(item->Caption());
      sub->setObjectName(item->Name());
      AddItems(*item, sub);
      continue;
    }
    QAction* a = to->addAction(item->Caption());
    a->setObjectName(item->Name());
    if (!item->Shortcut().isEmpty()) {
      a->setShortcut(QKeySequence(NativeShortcut(item->Shortcut())));
      // The shortcut works only in the window that holds this menu bar.
      a->setShortcutContext(Qt::WindowShortcut);
    }
    if (item->ItemKind() == MenuItem::kQuit) {
      a->setMenuRole(QAction::QuitRole);
      QObject::connect(a, &QAction::triggered, [] { Quit(0); });
    } else {
      Text name = item->Name();
      QObject::connect(a, &QAction::triggered, [name] { EditAction(name); });
    }
  }
}

}  // namespace

QMenuBar* MenuBar::BuildQtMenuBar(QWidget* parent) const {
  auto* bar = new QMenuBar(parent);
  // Keeps the bar inside the window, even where the platform has a global menu bar.
  bar->setNativeMenuBar(false);
  for (int i = 0; i < Count(); ++i) {
    MenuItem* menu = Item(i);
    if (!menu->Visible()) continue;
    QMenu* m = bar->addMenu(menu->Caption());
    m->setObjectName(menu->Name());
    AddItems(*menu, m);
  }
  return bar;
}

}  // namespace platform
