#pragma once
// A picture recipe: drawing commands separated by ";", each a verb and its
// arguments, e.g.
//   bg #dff3ff ; emoji dog 100 110 150 ; arrow 30 40 170 40 #d33 6
// Coordinates are pixels of the canvas. The verbs are listed in Recipe.cpp.
#include <QImage>
#include <QString>
#include <QStringList>

class EmojiSet;

class Recipe {
 public:
  // Splits the recipe into commands; false and a message when it is malformed.
  bool Parse(const QString& text, QString* error);
  // Draws the recipe on a canvas of the given size; false and a message when
  // a command cannot be drawn (unknown verb or emoji, bad arguments).
  bool Draw(QImage* canvas, const EmojiSet& emoji, bool transparent, QString* error) const;
  // Every emoji the recipe names.
  QStringList Emoji() const;

 private:
  QList<QStringList> commands_;
};
