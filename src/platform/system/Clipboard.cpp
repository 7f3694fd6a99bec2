/*
 * Keeps one process-wide Clipboard and carries text between it and the system. Current and Install
 * share a function-local static that starts as a MemoryClipboard and is never null. SdlClipboard
 * goes through the page's script in a browser build and through SDL elsewhere.
 */
#include "platform/system/Clipboard.h"

#include <SDL.h>

#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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
    // Null becomes a fresh, empty MemoryClipboard, so Current can dereference without a check. The
    // replaced clipboard is destroyed here, and references obtained from Current end with it.
    Installed() = clipboard ? std::move(clipboard) : std::make_unique<MemoryClipboard>();
}

std::string SdlClipboard::GetText() {
#ifdef __EMSCRIPTEN__
    // SDL has no clipboard in the browser: the page keeps the last text copied or pasted.
    int size = EM_ASM_INT({ return lengthBytesUTF8(Module.gpClipboardRead ? (Module.gpClipboardRead() || "") : "") + 1; });
    // The size counts UTF-8 bytes plus the terminator: a single two-byte letter gives 3, and the
    // resize below cuts it back to 2.
    std::string fromPage(static_cast<size_t>(size), '\0');
    EM_ASM({ stringToUTF8(Module.gpClipboardRead ? (Module.gpClipboardRead() || "") : "", $0, $1); },
           fromPage.data(), size);
    fromPage.resize(std::strlen(fromPage.c_str()));
    return fromPage;
#endif
    char* text = SDL_GetClipboardText();
    if (!text) return "";
    std::string result = text;
    SDL_free(text);
    return result;
}

void SdlClipboard::SetText(const std::string& text) {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.gpClipboardWrite) Module.gpClipboardWrite(UTF8ToString($0)); }, text.c_str());
    return;
#endif
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warn(std::string("clipboard: ") + SDL_GetError());
}

}  // namespace gp
