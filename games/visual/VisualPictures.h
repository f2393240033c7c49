#pragma once
// The picture choices of the visual game: for each word of its table, the
// matching picture and three other pictures, in the order of the canvases
// Picture1 to Picture4. Fixed data; a word is looked up without regard to
// letter case, exactly as spelled otherwise ("don't", "good-bye").
#include <memory>

#include "platform/Picture.h"
#include "platform/Text.h"

namespace VisualPictures {

// A picture item of the catalogue.
using PictureItem = std::shared_ptr<platform::Picture> (*)();

struct Row {
  const char* word;
  // Picture1 (the matching picture), then Picture2 to Picture4.
  PictureItem pictures[4];
};

constexpr int kRowCount = 255;

// The row of this word, or nullptr when the table has none.
const Row* RowOf(const platform::Text& word);

// Row 0 to kRowCount - 1, in table order (tests walk the table).
const Row& RowAt(int index);

}  // namespace VisualPictures
