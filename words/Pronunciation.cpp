// Speaking the current word and its first letter.
#include <iterator>

#include "app/LexidashModule.h"
#include "media/SoundCatalogue.h"
#include "platform/Text.h"

namespace LexidashModule {
namespace {

struct SpokenText {
  const char* text;
  platform::Sound* (*item)();
};

// Each word that can be spoken and the recording that voices it, in the
// order of comparison. Some recordings serve two words that sound alike.
const SpokenText kWordSounds[] = {
#define WORD_SOUND(word, item) {word, &Sounds::item},
#include "words/WordSounds.def"
#undef WORD_SOUND
};
static_assert(std::size(kWordSounds) == 324);

// The name of each letter, "a" to "z". Five letters are named by the
// recording of a word that sounds like them.
const SpokenText kLetterSounds[] = {
    {"a", &Sounds::A},
    {"b", &Sounds::Be},
    {"c", &Sounds::See},
    {"d", &Sounds::Dee},
    {"e", &Sounds::Ee},
    {"f", &Sounds::Ff},
    {"g", &Sounds::Gee},
    {"h", &Sounds::Hh},
    {"i", &Sounds::Eye},
    {"j", &Sounds::Jay},
    {"k", &Sounds::Kay},
    {"l", &Sounds::EL},
    {"m", &Sounds::Mm},
    {"n", &Sounds::Nn},
    {"o", &Sounds::Oo},
    {"p", &Sounds::Pp},
    {"q", &Sounds::Qq},
    {"r", &Sounds::Rr},
    {"s", &Sounds::Ss},
    {"t", &Sounds::Tee},
    {"u", &Sounds::You},
    {"v", &Sounds::Vee},
    {"w", &Sounds::Ww},
    {"x", &Sounds::Xx},
    {"y", &Sounds::Yy},
    {"z", &Sounds::Zz},
};
static_assert(std::size(kLetterSounds) == 26);

// Plays the recording of the first entry equal to the text, if any.
void SayFrom(const SpokenText* begin, const SpokenText* end, const Text& text) {
  for (const SpokenText* e = begin; e != end; ++e) {
    if (platform::TextEqual(text, Text::fromLatin1(e->text))) {
      Sounds::Play(e->item());
      return;
    }
  }
}

}  // namespace

void SayThisWord() {
  SayFrom(std::begin(kWordSounds), std::end(kWordSounds), ThisWord);
}

void SayFirstLetter() {
  // One character, letter case kept; a character outside the basic plane
  // takes two code units and is kept whole.
  int length = ThisWord.isEmpty() ? 0 : 1;
  if (ThisWord.size() >= 2 && ThisWord.at(0).isHighSurrogate() &&
      ThisWord.at(1).isLowSurrogate()) {
    length = 2;
  }
  FirstLetter = ThisWord.left(length);
  SayFrom(std::begin(kLetterSounds), std::end(kLetterSounds), FirstLetter);
}

}  // namespace LexidashModule
