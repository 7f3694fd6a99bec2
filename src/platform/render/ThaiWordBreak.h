#pragma once
// Where a line may break inside a run of Thai: Thai writes no spaces between words, so the
// boundaries come from libthai's dictionary-based word breaker. Positions are byte offsets
// into the UTF-8 text, each the start of a word after the first; a text without Thai, or one
// libthai finds no boundary in, gives none.
#include <string>
#include <vector>

namespace gp {

class ThaiWordBreak {
  public:
    static std::vector<size_t> Breaks(const std::string& utf8);
    // Splits at those breaks; the pieces joined give the text back.
    static std::vector<std::string> Words(const std::string& utf8);
    // The dictionary file to use (the web build ships its own copy); "" = libthai's default.
    static void SetDictionary(const std::string& path);
    // Whether the breaker could be opened (its dictionary was found).
    static bool Available();
};

}  // namespace gp
