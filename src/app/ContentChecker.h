#pragma once
// The content check (greenpatch --check-content): builds every scene and every template
// without running them, checks the fonts and settings, and runs the checks the game adds for
// its tables. Each problem is one line "file: where: message".
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"

namespace gp {

class ContentChecker {
  public:
    using Check = std::function<void(std::vector<ContentError>&)>;
    // Adds a check run after the scenes and templates (the game's tables).
    static void AddCheck(Check check);
    static void ClearChecks();
    // Every problem in the content folder, each once.
    static std::vector<ContentError> Run(const std::string& contentDir);
    // Prints the problems and a closing line; 0 when clean, 1 otherwise.
    static int RunAndPrint(const std::string& contentDir, std::ostream& out);
};

}  // namespace gp
