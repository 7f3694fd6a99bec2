#pragma once
// The system clipboard, through which the backup text leaves and enters the game. The game
// talks to the Clipboard interface; an in-memory clipboard serves by default (headless runs and
// tests) and the SDL backend installs SdlClipboard when a window exists.
#include <memory>
#include <string>

namespace gp {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // The clipboard's text, "" when it holds none.
    virtual std::string GetText() = 0;
    // Replaces the clipboard's text.
    virtual void SetText(const std::string& text) = 0;

    // The clipboard in use: the one installed last, else an in-memory one.
    static Clipboard& Current();
    // Installs a clipboard (none goes back to the in-memory one).
    static void Install(std::unique_ptr<Clipboard> clipboard);
};

// A clipboard that only lives in this process.
class MemoryClipboard : public Clipboard {
  public:
    std::string GetText() override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

  private:
    std::string text_;
};

// The desktop's (or browser's) clipboard through SDL; needs SDL's video subsystem.
class SdlClipboard : public Clipboard {
  public:
    std::string GetText() override;
    void SetText(const std::string& text) override;
};

}  // namespace gp
