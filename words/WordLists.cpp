// The two word lists and the operations that copy them into the word slots.
#include "app/LexidashModule.h"

namespace LexidashModule {
namespace {

// The auditory game's words, slot by slot: W1 to W350 in seven level blocks
// of 50, then the two spare slots W351 and W352.
const char* const kAuditoryWords[kWordSlots] = {
    /* W1   */ "ran", "and", "big", "can", "for", "a", "out", "in", "is", "it",
    /* W11  */ "me", "my", "not", "to", "run", "see", "the", "red", "up", "we",
    /* W21  */ "all", "two", "am", "one", "saw", "so", "say", "you", "who", "yes",
    /* W31  */ "are", "at", "ate", "be", "but", "did", "do", "eat", "get", "he",
    /* W41  */ "new", "no", "now", "on", "our", "I", "go", "boy", "cat", "dog",
    /* W51  */ "she", "too", "was", "black", "brown", "came", "four", "good", "have", "into",
    /* W61  */ "like", "must", "please", "pretty", "ride", "soon", "that", "there", "they", "this",
    /* W71  */ "under", "want", "well", "went", "what", "white", "with", "away", "blue", "come",
    /* W81  */ "down", "find", "funny", "help", "here", "jump", "little", "look", "make", "play",
    /* W91  */ "said", "three", "where", "when", "yellow", "pretty", "dog", "cat", "bird", "apple",
    /* W101 */ "after", "again", "an", "any", "ask", "as", "by", "could", "every", "fly",
    /* W111 */ "from", "give", "going", "had", "has", "her", "him", "his", "how", "just",
    /* W121 */ "know", "let", "live", "may", "of", "old", "once", "open", "over", "put",
    /* W131 */ "round", "some", "stop", "take", "thank", "them", "then", "think", "walk", "were",
    /* W141 */ "when", "ball", "boy", "car", "duck", "foot", "feet", "hill", "ring", "top",
    /* W151 */ "always", "around", "because", "been", "before", "best", "both", "buy", "call", "cold",
    /* W161 */ "does", "don't", "fast", "first", "five", "found", "gave", "goes", "green", "its",
    /* W171 */ "made", "many", "off", "or", "pull", "read", "right", "sing", "sit", "sleep",
    /* W181 */ "tell", "their", "these", "those", "upon", "us", "use", "very", "wash", "which",
    /* W191 */ "why", "wish", "work", "would", "write", "your", "kitty", "man", "pig", "toy",
    /* W201 */ "about", "better", "bring", "carry", "clean", "cut", "done", "draw", "drink", "eight",
    /* W211 */ "fall", "far", "full", "got", "grow", "hold", "hot", "hurt", "if", "keep",
    /* W221 */ "kind", "laugh", "light", "long", "much", "myself", "never", "only", "own", "pick",
    /* W231 */ "seven", "shall", "show", "six", "small", "start", "ten", "today", "together", "try",
    /* W241 */ "warm", "father", "mother", "sister", "brother", "window", "door", "plant", "animal", "food",
    /* W251 */ "baby", "back", "ball", "black", "bear", "bed", "bell", "bird", "boat", "box",
    /* W261 */ "boy", "cake", "car", "cat", "coat", "corn", "cow", "day", "dog", "doll",
    /* W271 */ "door", "duck", "egg", "eye", "farm", "feet", "fire", "fish", "food", "game",
    /* W281 */ "girl", "hand", "head", "hill", "home", "leg", "man", "men", "milk", "name",
    /* W291 */ "nest", "pig", "ring", "seed", "shoe", "snow", "sun", "top", "toy", "way",
    /* W301 */ "apple", "birthday", "bread", "brother", "chair", "chicken", "children", "life", "farmer", "father",
    /* W311 */ "floor", "flower", "garden", "good-bye", "grass", "ground", "horse", "house", "kitty", "letter",
    /* W321 */ "money", "mother", "morning", "night", "paper", "party", "picture", "rabbit", "robin", "food",
    /* W331 */ "school", "sheep", "sister", "song", "squirrel", "stick", "street", "thing", "table", "time",
    /* W341 */ "tree", "watch", "water", "wind", "window", "wood", "animal", "earth", "plant", "people",
    /* W351 */ "Santa Claus", "Christmas",
};

// The visual game's words, slot by slot, in the same blocks.
const char* const kVisualWords[kWordSlots] = {
    /* W1   */ "apple", "and", "big", "ran", "a", "go", "I", "in", "he", "new",
    /* W11  */ "me", "my", "not", "red", "run", "cat", "saw", "on", "up", "we",
    /* W21  */ "two", "all", "eat", "one", "see", "ate", "say", "you", "who", "yes",
    /* W31  */ "no", "can", "out", "it", "dog", "bee", "our", "am", "get", "is",
    /* W41  */ "are", "be", "did", "to", "the", "now", "at", "but", "do", "so",
    /* W51  */ "she", "where", "when", "black", "brown", "three", "four", "good", "have", "into",
    /* W61  */ "look", "said", "please", "pretty", "ride", "soon", "that", "there", "they", "this",
    /* W71  */ "under", "play", "well", "went", "what", "white", "dog", "away", "blue", "yellow",
    /* W81  */ "down", "find", "funny", "little", "here", "jump", "help", "cat", "came", "want",
    /* W91  */ "must", "make", "too", "was", "come", "pretty", "with", "like", "bird", "apple",
    /* W101 */ "after", "again", "ball", "round", "ask", "boy", "when", "stop", "every", "fly",
    /* W111 */ "from", "give", "going", "had", "has", "her", "him", "he", "how", "car",
    /* W121 */ "them", "think", "live", "walk", "thank", "old", "once", "know", "over", "some",
    /* W131 */ "any", "put", "could", "take", "of", "open", "then", "let", "may", "were",
    /* W141 */ "by", "an", "as", "just", "duck", "foot", "feet", "hill", "ring", "top",
    /* W151 */ "always", "around", "kitty", "wash", "before", "best", "both", "buy", "call", "cold",
    /* W161 */ "man", "don't", "fast", "first", "five", "found", "gave", "goes", "green", "us",
    /* W171 */ "made", "many", "off", "tell", "pull", "read", "right", "sing", "sit", "sleep",
    /* W181 */ "or", "its", "these", "those", "upon", "their", "use", "very", "been", "which",
    /* W191 */ "why", "wish", "work", "would", "write", "your", "because", "does", "pig", "toy",
    /* W201 */ "about", "six", "if", "carry", "clean", "cut", "seven", "draw", "drink", "eight",
    /* W211 */ "fall", "far", "full", "got", "grow", "hold", "hot", "hurt", "small", "keep",
    /* W221 */ "kind", "laugh", "light", "long", "much", "myself", "never", "eleven", "ten", "pick",
    /* W231 */ "done", "shall", "show", "better", "bring", "start", "own", "today", "together", "try",
    /* W241 */ "warm", "father", "mother", "sister", "brother", "window", "door", "plant", "animal", "only",
    /* W251 */ "baby", "snow", "ball", "black", "bear", "bed", "bell", "bird", "boat", "box",
    /* W261 */ "boy", "cake", "car", "cat", "coat", "corn", "cow", "dog", "day", "doll",
    /* W271 */ "door", "duck", "egg", "eye", "sun", "feet", "fire", "fish", "food", "game",
    /* W281 */ "girl", "hand", "head", "hill", "home", "leg", "man", "men", "milk", "name",
    /* W291 */ "nest", "pig", "ring", "seed", "shoe", "back", "farm", "top", "toy", "way",
    /* W301 */ "apple", "birthday", "bread", "brother", "chair", "chicken", "children", "life", "wood", "father",
    /* W311 */ "plant", "flower", "garden", "people", "grass", "ground", "horse", "house", "kitty", "letter",
    /* W321 */ "money", "mother", "morning", "night", "paper", "party", "picture", "rabbit", "robin", "food",
    /* W331 */ "school", "sheep", "sister", "song", "squirrel", "stick", "street", "animal", "table", "time",
    /* W341 */ "tree", "watch", "water", "earth", "window", "farmer", "thing", "wind", "floor", "good-bye",
    /* W351 */ "Santa Claus", "Christmas",
};

// Copies one list into the shared W slots and replaces every slot from 1 to kWordSlots, so nothing
// of the list loaded before stays in those slots. The parameter is a reference to an array of
// exactly kWordSlots pointers. Only a list declared with that size can be passed; an array of
// another size does not compile here.
void Fill(const char* const (&words)[kWordSlots]) {
  // Slots count from 1, as the W1 to W352 labels in the lists show, so slot n reads entry n − 1.
  // Slot 1 takes words[0] and the last slot takes words[kWordSlots − 1]. W is written at indexes 1
  // to kWordSlots, and index 0 is never written here. With blocks of fifty, level 3 spans W101 to
  // W150, which are entries words[100] to words[149].
  for (int slot = 1; slot <= kWordSlots; ++slot) {
    // fromLatin1 turns each byte into one character, so the apostrophe in "don't", the hyphen in
    // "good-bye" and the space in "Santa Claus" reach the slot unchanged. Repeated words are
    // copied as they stand. The auditory list holds "pretty" at both W64 and W96, so those two
    // slots hold the same text.
    W[slot] = Text::fromLatin1(words[slot - 1]);
  }
}

}  // namespace

// Both loaders write the same W slots, so the words in use are those of whichever loader ran last.
// The lists share most words but not their order. W1 is "ran" after this call and "apple" after
// LoadVisualWords, and W36 is "did" here but "bee" in the visual list.
void LoadAuditoryWords() { Fill(kAuditoryWords); }

// The visual list keeps the same fifty-slot blocks, so a level covers the same slot numbers in
// both games, but the words in a block differ. W228 is "eleven" here where the auditory list has
// "only". The last two slots, "Santa Claus" and "Christmas", are the same after either loader.
void LoadVisualWords() { Fill(kVisualWords); }

}  // namespace LexidashModule
