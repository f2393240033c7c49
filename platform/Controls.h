#pragma once
// The visual controls: label, canvas, push button, bevel button, text field
// and list box. Handlers are plain callables that the window hooks to its own
// member functions (LabelLexidash->MouseDown = [this](int x, int y) {...}).
#include <functional>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/Picture.h"

namespace platform {

// Label alignment codes: 0 (default) and 1 left, 2 centre, 3 right.
enum AlignCode { kAlignDefault = 0, kAlignLeft = 1, kAlignCenter = 2, kAlignRight = 3 };

class Label : public Control {
 public:
  Label(Window* owner, const Text& name);
  // Plain text: "<b>Ann</b>" shows as typed.
  Text GetText() const { return text_; }
  void SetText(const Text& t);
  int TextSize() const { return textSize_; }
  void SetTextSize(int px);  // pixels; 0 means the platform default
  Text TextFont() const { return font_; }
  void SetTextFont(const Text& family);
  Color TextColor() const { return color_; }
  void SetTextColor(Color c);
  int TextAlign() const { return align_; }
  void SetTextAlign(int code);
  bool Underline() const { return underline_; }
  void SetUnderline(bool u);
  bool Bold() const { return bold_; }
  void SetBold(bool b);

  // MouseDown(x, y) -> handled.
  std::function<bool(int, int)> MouseDown;

 private:
  void ApplyFont();
  Text text_;
  Text font_ = "Times New Roman";
  int textSize_ = 0;
  Color color_;
  int align_ = 0;
  bool underline_ = false;
  bool bold_ = false;
};

class Canvas : public Control {
 public:
  Canvas(Window* owner, const Text& name);
  // The backdrop picture, or none (a blank, transparent canvas).
  std::shared_ptr<Picture> Backdrop() const { return backdrop_; }
  void SetBackdrop(std::shared_ptr<Picture> p);

  std::function<bool(int, int)> MouseDown;

 private:
  std::shared_ptr<Picture> backdrop_;
};

class PushButton : public Control {
 public:
  PushButton(Window* owner, const Text& name);
  Text Caption() const { return caption_; }
  void SetCaption(const Text& c);
  // The window's default button is pressed by Return (and keypad Enter).
  bool Default() const { return default_; }
  void SetDefault(bool d);
  void SetTextFont(const Text& family);
  void SetTextSize(int px);
  // Presses the button as a click does (when visible and enabled).
  void Push();
  // Gives the button the keyboard focus (a hidden button takes none).
  void SetFocus();
  bool HasFocus() const;

  std::function<void()> Action;

 protected:
  Text caption_;
  bool default_ = false;
};

class BevelButton : public PushButton {
 public:
  BevelButton(Window* owner, const Text& name);
};

class TextField : public Control {
 public:
  TextField(Window* owner, const Text& name);
  Text GetText() const;
  void SetText(const Text& t);
  void SetTextSize(int px);
  void SetTextFont(const Text& family);
  void SetTextColor(Color c);
  void SetBackColor(Color c);
  void SetFocus();
  bool HasFocus() const;

  // KeyDown(key) runs before the field takes the key; true uses the key up,
  // false lets the field take it as usual.
  std::function<bool(const Text&)> KeyDown;

  // Edit actions (the Edit menu acts on the focused field).
  void Undo();
  void Cut();
  void Copy();
  void Paste();
  void Clear();
  void SelectAll();
};

// A read-only list of rows and columns; no sorting.
class ListBox : public Control {
 public:
  ListBox(Window* owner, const Text& name);
  int ColumnCount() const;
  void SetColumnCount(int n);
  // Widths in percent of the list's width, e.g. "10%,40%,20%,30%".
  void SetColumnWidths(const Text& widths);
  Text ColumnWidths() const { return widths_; }
  int ColumnWidthPixels(int column) const;
  void SetHasHeading(bool h);
  Text Heading(int column) const;
  void SetHeading(int column, const Text& t);
  void SetTextFont(const Text& family);
  void SetTextSize(int px);
  Text TextFont() const { return font_; }
  int TextSize() const { return textSize_; }

  // Adds a row whose first cell is text; returns its index.
  int AddRow(const Text& firstCell);
  int ListCount() const;
  int LastIndex() const { return ListCount() - 1; }
  Text Cell(int row, int column) const;
  void SetCell(int row, int column, const Text& t);
  void DeleteAllRows();

  // Selected row, -1 for none.
  int ListIndex() const;
  void SetListIndex(int row);
  // First visible row.
  int ScrollPosition() const;
  void SetScrollPosition(int row);
  // How many whole rows fit in the list.
  int VisibleRowCount() const;

 private:
  void ApplyWidths();
  Text widths_;
  Text font_ = "System";
  int textSize_ = 0;
};

}  // namespace platform
