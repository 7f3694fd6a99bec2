#include "platform/system/Clipboard.h"

#include <SDL.h>

#include "platform/system/Log.h"

namespace gp {
namespace {
std::unique_ptr<Clipboard>& Installed() {
    static std::unique_ptr<Clipboard> clipboard = std::make_unique<MemoryClipboard>();
    return clipboard;
}
}  // namespace

Clipboard& Clipboard::Current() {
    return *Installed();
}

void Clipboard::Install(std::unique_ptr<Clipboard> clipboard) {
    Installed() = clipboard ? std::move(clipboard) : std::make_unique<MemoryClipboard>();
}

std::string SdlClipboard::GetText() {
    char* text = SDL_GetClipboardText();
    if (!text) return "";
    std::string result = text;
    SDL_free(text);
    return result;
}

void SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warn(std::string("clipboard: ") + SDL_GetError());
}

}  // namespace gp
