/*
 * Builds the application's single menu bar lazily. The first Instance call creates it and runs
 * Constructor, which appends the File menu with Quit and then the Edit menu from a fixed table.
 * Release moves the bar out of its holder, destroys it and records the step in the exit journal.
 * Any Instance call after Release would build a new bar.
 */
#include "app/MainMenuBar.h"

#include "app/ExitJournal.h"

using platform::MenuItem;
using platform::Text;

std::unique_ptr<MainMenuBar>& MainMenuBar::Holder() {
  static std::unique_ptr<MainMenuBar> holder;
  return holder;
}

MainMenuBar* MainMenuBar::Instance() {
  auto& holder = Holder();
  if (!holder) {
    // Built completely before it is stored: a failure leaves the holder empty.
    std::unique_ptr<MainMenuBar> bar(new MainMenuBar());
    bar->Constructor();
    holder = std::move(bar);
  }
  return holder.get();
}

void MainMenuBar::Release() {
  // Moving the bar out first leaves the holder empty while the bar is being destroyed.
  std::unique_ptr<MainMenuBar> held = std::move(Holder());
  held.reset();
  ExitJournal::Record("MainMenuBar");
}

// The File menu is added before the Edit menu, which fixes their order in the bar.
void MainMenuBar::Constructor() {
  Untitled0();
  Untitled1();
}

namespace {
// Every item is auto-enabled and visible. An empty shortcut skips SetShortcut, so the separators
// and Delete get no shortcut.
std::unique_ptr<MenuItem> MakeItem(MenuItem::Kind kind, const Text& name, const Text& caption,
                                   const Text& shortcut) {
  auto item = std::make_unique<MenuItem>(kind);
  item->SetName(name);
  item->SetAutoEnable(true);
  item->SetCaption(caption);
  item->SetVisible(true);
  if (!shortcut.isEmpty()) item->SetShortcut(shortcut);
  return item;
}
}  // namespace

void MainMenuBar::Untitled0() {
  Append(MakeItem(MenuItem::kPlain, "FileMenu", "&File", ""));
  auto quit = MakeItem(MenuItem::kQuit, "FileQuit", "&Quit", "Cmd+Q");
  // Child finds the File menu by the name given just above, so this lookup must come after that
  // Append.
  Child("FileMenu")->Append(std::move(quit));
}

void MainMenuBar::Untitled1() {
  Append(MakeItem(MenuItem::kPlain, "EditMenu", "&Edit", ""));
  struct Entry {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  // Table order is menu order. The two "-" captions belong to the EditSeparator entries.
  static const Entry entries[] = {
      {"EditUndo", "&Undo", "Cmd+Z"},       {"EditSeparator1", "-", ""},
      {"EditCut", "Cu&t", "Cmd+X"},         {"EditCopy", "&Copy", "Cmd+C"},
      {"EditPaste", "&Paste", "Cmd+V"},     {"EditClear", "&Delete", ""},
      {"EditSeparator2", "-", ""},          {"EditSelectAll", "Select &All", "Cmd+A"},
  };
  for (const auto& e : entries) {
    auto item = MakeItem(MenuItem::kPlain, e.name, e.caption, e.shortcut);
    Child("EditMenu")->Append(std::move(item));
  }
}
