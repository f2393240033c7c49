/*
 * Builds the label, canvas, button, text field and list box over Qt widgets. Each constructor
 * creates its widget under the window's content widget and passes it to AttachWidget. Setters then
 * write to that widget directly; some also keep a copy so getters read back what was set. Event
 * handlers run through Guard with a location name such as "Name_MouseDown", using a local copy of
 * the handler. Mouse handlers run only for a visible, enabled control; key handlers only for a
 * visible one.
 */
#include "platform/Controls.h"

#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/Dispatch.h"
#include "platform/Errors.h"
#include "platform/Keyboard.h"
#include "platform/Window.h"
#include "platform/Widgets_p.h"

namespace platform {

namespace {

// "System" or an empty family gives the platform default font. Any other family gets a serif style
// hint, so a missing family falls back to a serif face.
QFont MakeFont(const Text& family, int px, bool underline = false, bool bold = false) {
  QFont f;
  if (family == "System" || family.isEmpty()) {
    f = QFont();  // the platform's default font
  } else {
    f = QFont(family);
    f.setStyleHint(QFont::Serif);
  }
  // A size of 0 or less keeps the font's default size. Underline and bold are always set, so each
  // call resets them to the values passed.
  if (px > 0) f.setPixelSize(px);
  f.setUnderline(underline);
  f.setBold(bold);
  return f;
}

QString ColorSheet(Color c) {
  // Only red, green and blue go into the style sheet; the fourth value is ignored.
  return QString("rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b);
}

}  // namespace

// ---- Label -----------------------------------------------------------------

void LabelWidget::mousePressEvent(QMouseEvent* e) {
  // With no handler, or when hidden or disabled, the press goes on to QLabel's own handling.
  if (!owner_->Visible() || !owner_->Enabled() || !owner_->MouseDown) {
    QLabel::mousePressEvent(e);
    return;
  }
  QPoint p = e->position().toPoint();
  // The location text is built before the call, while owner_ is still sure to exist.
  std::string where = owner_->Name().toStdString() + "_MouseDown";
  auto handler = owner_->MouseDown;  // the handler may close the window
  // The event is accepted whatever the handler returns.
  Guard([&] { handler(p.x(), p.y()); }, where.c_str());
  e->accept();
}

Label::Label(Window* owner, const Text& name) : Control(owner, name) {
  auto* w = new LabelWidget(this, ParentWidget());
  // Plain text format makes markup show exactly as typed.
  w->setTextFormat(Qt::PlainText);
  w->setWordWrap(false);
  w->setAutoFillBackground(false);
  AttachWidget(w);
  // Applies the default family and size 0; SetTextAlign(0) then sets left and top alignment.
  ApplyFont();
  SetTextAlign(0);
}

void Label::SetText(const Text& t) {
  text_ = t;
  static_cast<QLabel*>(widget())->setText(t);
}

void Label::SetTextSize(int px) { textSize_ = px; ApplyFont(); }
void Label::SetTextFont(const Text& family) { font_ = family; ApplyFont(); }
void Label::SetUnderline(bool u) { underline_ = u; ApplyFont(); }
void Label::SetBold(bool b) { bold_ = b; ApplyFont(); }

void Label::ApplyFont() { widget()->setFont(MakeFont(font_, textSize_, underline_, bold_)); }

void Label::SetTextColor(Color c) {
  color_ = c;
  // The style sheet replaces any earlier one. Its transparent background lets the window show
  // through the label.
  widget()->setStyleSheet(QString("color: %1; background: transparent;").arg(ColorSheet(c)));
}

void Label::SetTextAlign(int code) {
  align_ = code;
  // Codes 0, 1 and any unknown code show left-aligned: SetTextAlign(7) stores 7 but aligns left.
  // Vertical alignment is always top.
  Qt::Alignment a = Qt::AlignLeft;
  if (code == kAlignCenter) a = Qt::AlignHCenter;
  if (code == kAlignRight) a = Qt::AlignRight;
  static_cast<QLabel*>(widget())->setAlignment(a | Qt::AlignTop);
}

// ---- Canvas ----------------------------------------------------------------

CanvasWidget::CanvasWidget(Canvas* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  // A translucent background lets a canvas without a backdrop show whatever lies under it.
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  // The backdrop is held as a shared pointer for the whole paint; with none, nothing is drawn.
  auto pic = owner_->Backdrop();
  if (!pic) return;
  QPainter p(this);
  // The image is drawn unscaled from the top-left corner; any part beyond the widget is clipped.
  p.drawImage(QPoint(0, 0), pic->image());
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
  if (!owner_->Visible() || !owner_->Enabled() || !owner_->MouseDown) {
    QWidget::mousePressEvent(e);
    return;
  }
  QPoint p = e->position().toPoint();
  std::string where = owner_->Name().toStdString() + "_MouseDown";
  auto handler = owner_->MouseDown;
  Guard([&] { handler(p.x(), p.y()); }, where.c_str());
  e->accept();
}

Canvas::Canvas(Window* owner, const Text& name) : Control(owner, name) {
  AttachWidget(new CanvasWidget(this, ParentWidget()));
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> p) {
  backdrop_ = std::move(p);
  widget()->update();
}

// ---- Push button and bevel button -----------------------------------------

PushButton::PushButton(Window* owner, const Text& name) : Control(owner, name) {
  auto* b = new QPushButton(ParentWidget());
  // With auto-default off, focus alone never makes the button the default; only SetDefault does.
  b->setAutoDefault(false);
  // A click goes through Push, so it gets the same visible, enabled and handler checks as a press
  // made in code.
  QObject::connect(b, &QPushButton::clicked, [this] { Push(); });
  AttachWidget(b);
}

void PushButton::SetCaption(const Text& c) {
  caption_ = c;
  static_cast<QPushButton*>(widget())->setText(c);
}

void PushButton::SetDefault(bool d) {
  default_ = d;
  static_cast<QPushButton*>(widget())->setDefault(d);
}

void PushButton::SetTextFont(const Text& family) {
  // The current pixel size is kept. pixelSize() is -1 for a font sized in points, and MakeFont
  // then leaves the default size.
  QFont f = MakeFont(family, widget()->font().pixelSize());
  widget()->setFont(f);
}

void PushButton::SetTextSize(int px) {
  QFont f = widget()->font();
  // A size of 0 or less leaves the current size unchanged.
  if (px > 0) f.setPixelSize(px);
  widget()->setFont(f);
}

void PushButton::Push() {
  if (!Visible() || !Enabled() || !Action) return;
  std::string where = Name().toStdString() + "_Action";
  // Guard runs a copy of Action, so the handler stays alive even if the call replaces Action.
  auto handler = Action;
  Guard(handler, where.c_str());
}

void PushButton::SetFocus() {
  if (!Visible()) return;  // a hidden control takes no focus
  widget()->setFocus(Qt::OtherFocusReason);
}

// Focus is judged by the window's FocusedControl, not by the Qt widget's own focus flag.
bool PushButton::HasFocus() const { return Owner() && Owner()->FocusedControl() == this; }

BevelButton::BevelButton(Window* owner, const Text& name) : PushButton(owner, name) {}

// ---- Text field --------------------------------------------------------------

void TextFieldWidget::keyPressEvent(QKeyEvent* e) {
  // A modifier alone is no key press; it only modifies the next key.
  if (Keyboard::IsModifierKey(e)) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  bool handled = false;
  // KeyDown runs only when it is set and the field is visible. handled stays false unless the
  // handler returns true.
  if (owner_->KeyDown && owner_->Visible()) {
    std::string where = owner_->Name().toStdString() + "_KeyDown";
    auto handler = owner_->KeyDown;
    // The key is the event's text, so a key that types nothing, such as an arrow, reaches the
    // handler as empty text.
    Text key = e->text();
    Guard([&] { handled = handler(key); }, where.c_str());
  }
  if (handled) {
    e->accept();
    return;
  }
  int code = Keyboard::CodeOf(e);
  // Return and keypad Enter never reach the line edit. They press the window's default button if
  // there is one, and are used up even when there is none.
  if (code == Key::Return || code == Key::KeypadEnter) {
    e->accept();
    if (Window* w = owner_->Owner())
      if (PushButton* b = w->DefaultButton()) b->Push();
    return;
  }
  QLineEdit::keyPressEvent(e);
  // A key given to the field stays with it, also one the line edit has no use
  // for (Escape, arrows at the ends, F-keys): it never reaches the window's
  // KeyDown.
  e->accept();
}

TextField::TextField(Window* owner, const Text& name) : Control(owner, name) {
  auto* w = new TextFieldWidget(this, ParentWidget());
  AttachWidget(w);
}

// The text is read from the line edit each time; the field keeps no copy of it.
Text TextField::GetText() const { return static_cast<QLineEdit*>(widget())->text(); }
void TextField::SetText(const Text& t) { static_cast<QLineEdit*>(widget())->setText(t); }

void TextField::SetTextSize(int px) {
  QFont f = widget()->font();
  if (px > 0) f.setPixelSize(px);
  widget()->setFont(f);
}

void TextField::SetTextFont(const Text& family) {
  QFont f = MakeFont(family, widget()->font().pixelSize());
  widget()->setFont(f);
}

void TextField::SetTextColor(Color c) {
  QPalette p = widget()->palette();
  // Only red, green and blue are used; the fourth value is ignored.
  p.setColor(QPalette::Text, QColor(c.r, c.g, c.b));
  widget()->setPalette(p);
}

void TextField::SetBackColor(Color c) {
  QPalette p = widget()->palette();
  p.setColor(QPalette::Base, QColor(c.r, c.g, c.b));
  widget()->setPalette(p);
}

void TextField::SetFocus() {
  if (!Visible()) return;  // a hidden control takes no focus
  widget()->setFocus(Qt::OtherFocusReason);
}

bool TextField::HasFocus() const {
  return Owner() && Owner()->FocusedControl() == this;
}

void TextField::Undo() { static_cast<QLineEdit*>(widget())->undo(); }
void TextField::Cut() { static_cast<QLineEdit*>(widget())->cut(); }
void TextField::Copy() { static_cast<QLineEdit*>(widget())->copy(); }
void TextField::Paste() { static_cast<QLineEdit*>(widget())->paste(); }
// QLineEdit::del removes the selected text, or the character right of the cursor when nothing is
// selected.
void TextField::Clear() { static_cast<QLineEdit*>(widget())->del(); }
void TextField::SelectAll() { static_cast<QLineEdit*>(widget())->selectAll(); }

// ---- List box ----------------------------------------------------------------

namespace {
// The cast is unchecked; it holds because the ListBox constructor attaches a QTableWidget.
QTableWidget* Table(QWidget* w) { return static_cast<QTableWidget*>(w); }
}

ListBox::ListBox(Window* owner, const Text& name) : Control(owner, name) {
  auto* t = new QTableWidget(ParentWidget());
  t->setColumnCount(1);
  t->verticalHeader()->setVisible(false);
  // Fixed resize mode means column widths change only through setColumnWidth, as ApplyWidths does.
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->horizontalHeader()->setSectionsClickable(false);
  t->horizontalHeader()->setHighlightSections(false);
  t->setSortingEnabled(false);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setShowGrid(false);
  t->setWordWrap(false);
  // Scrolling per item makes the vertical scroll bar's value a row number, which ScrollPosition
  // and SetScrollPosition rely on.
  t->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  AttachWidget(t);
}

int ListBox::ColumnCount() const { return Table(widget())->columnCount(); }

void ListBox::SetColumnCount(int n) {
  // A count below 1 becomes 1. Widths are then reapplied so the new columns get theirs.
  Table(widget())->setColumnCount(n < 1 ? 1 : n);
  ApplyWidths();
}

void ListBox::SetColumnWidths(const Text& widths) {
  widths_ = widths;
  ApplyWidths();
}

int ListBox::ColumnWidthPixels(int column) const { return Table(widget())->columnWidth(column); }

void ListBox::ApplyWidths() {
  QTableWidget* t = Table(widget());
  // The usable width excludes the frame on both sides and a visible vertical scroll bar.
  int total = Width() - 2 * t->frameWidth();
  if (t->verticalScrollBar()->isVisible()) total -= t->verticalScrollBar()->width();
  // Comma-separated parts map to columns in order, with empty parts skipped. A part ending in "%"
  // is a share of the usable width; anything else is pixels. Columns beyond the last part keep
  // their width. Example: width 200 and frame 1 give 198, so "10%,40%" sets 19 and 79 px, and "50"
  // sets 50 px. A part that does not parse gives width 0.
  QStringList parts = widths_.split(',', Qt::SkipEmptyParts);
  for (int c = 0; c < t->columnCount(); ++c) {
    if (c < parts.size()) {
      QString p = parts[c].trimmed();
      int px;
      if (p.endsWith('%')) {
        px = int(total * p.chopped(1).trimmed().toDouble() / 100.0);
      } else {
        px = p.toInt();
      }
      t->setColumnWidth(c, px);
    }
  }
}

void ListBox::SetHasHeading(bool h) { Table(widget())->horizontalHeader()->setVisible(h); }

Text ListBox::Heading(int column) const {
  auto* item = Table(widget())->horizontalHeaderItem(column);
  // A column without a heading item gives empty text.
  return item ? item->text() : Text();
}

void ListBox::SetHeading(int column, const Text& t) {
  QTableWidget* tw = Table(widget());
  // The column count grows to fit: a heading for column 3 on a one-column list makes four columns.
  if (column >= tw->columnCount()) tw->setColumnCount(column + 1);
  auto* item = new QTableWidgetItem(t);
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  tw->setHorizontalHeaderItem(column, item);
}

void ListBox::SetTextFont(const Text& family) {
  font_ = family;
  // The stored text size is reused, so changing the family keeps the size set earlier.
  QFont f = MakeFont(family, textSize_);
  widget()->setFont(f);
}

void ListBox::SetTextSize(int px) {
  textSize_ = px;
  widget()->setFont(MakeFont(font_, px));
  QTableWidget* t = Table(widget());
  // Rows are the font's height plus 6 pixels tall. VisibleRowCount divides by this height, which
  // only this method sets.
  t->verticalHeader()->setDefaultSectionSize(QFontMetrics(t->font()).height() + 6);
}

int ListBox::AddRow(const Text& firstCell) {
  QTableWidget* t = Table(widget());
  int row = t->rowCount();
  t->insertRow(row);
  // Only the first cell gets an item; the other cells read back as empty text until SetCell fills
  // them.
  t->setItem(row, 0, new QTableWidgetItem(firstCell));
  return row;
}

int ListBox::ListCount() const { return Table(widget())->rowCount(); }

Text ListBox::Cell(int row, int column) const {
  // Row and column are checked against the current counts; out of range throws
  // OutOfBoundsException instead of returning empty text.
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
    throw OutOfBoundsException("ListBox cell out of bounds");
  auto* item = Table(widget())->item(row, column);
  return item ? item->text() : Text();
}

void ListBox::SetCell(int row, int column, const Text& t) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= ColumnCount())
    throw OutOfBoundsException("ListBox cell out of bounds");
  Table(widget())->setItem(row, column, new QTableWidgetItem(t));
}

// Dropping every row also drops the selection, so ListIndex then gives -1.
void ListBox::DeleteAllRows() { Table(widget())->setRowCount(0); }

int ListBox::ListIndex() const {
  auto rows = Table(widget())->selectionModel()->selectedRows();
  // Single selection mode allows at most one selected row.
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::SetListIndex(int row) {
  QTableWidget* t = Table(widget());
  // Any index out of range, -1 included, clears the selection.
  if (row < 0 || row >= t->rowCount()) {
    t->clearSelection();
    return;
  }
  t->selectRow(row);
}

int ListBox::ScrollPosition() const { return Table(widget())->verticalScrollBar()->value(); }

void ListBox::SetScrollPosition(int row) {
  QTableWidget* t = Table(widget());
  // Make the scroll range current before setting the first visible row.
  t->doItemsLayout();
  // The range stops where the last row is at the bottom, and the scroll bar clamps the value into
  // it. Example: 30 rows with 10 visible give range 0..20, so SetScrollPosition(25) shows row 20
  // first, and a negative row shows row 0.
  t->verticalScrollBar()->setRange(0, std::max(0, t->rowCount() - VisibleRowCount()));
  t->verticalScrollBar()->setValue(std::max(0, row));
}

int ListBox::VisibleRowCount() const {
  QTableWidget* t = Table(widget());
  // The height excludes both frames and a visible heading. Example: height 200, frame 1, heading
  // 22, row height 20 gives (198 − 22) / 20 = 8 rows. The result is never less than 1.
  int h = Height() - 2 * t->frameWidth();
  if (t->horizontalHeader()->isVisible()) h -= t->horizontalHeader()->sizeHint().height();
  int rowH = t->verticalHeader()->defaultSectionSize();
  return rowH > 0 ? std::max(1, h / rowH) : 1;
}

}  // namespace platform
