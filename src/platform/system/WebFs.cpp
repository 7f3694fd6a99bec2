#include "platform/system/WebFs.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace gp {

// Hands the write-out to the page's script (web/pre.js), which keeps at most one in flight.
void WebSyncFiles() {
#ifdef __EMSCRIPTEN__
    // clang-format off
    EM_ASM({
        if (typeof Module.gpSyncFiles === 'function') Module.gpSyncFiles();
    });
    // clang-format on
#endif
}

// Stores the value as text under window.gpGame; a null value removes the key.
void WebPublish(const char* key, const char* value) {
#ifdef __EMSCRIPTEN__
    if (!key) return;
    // clang-format off
    EM_ASM({
        var g = window.gpGame || (window.gpGame = {});
        var k = UTF8ToString($0);
        if ($1) g[k] = UTF8ToString($1);
        else delete g[k];
    }, key, value);
    // clang-format on
#else
    (void)key;
    (void)value;
#endif
}

}  // namespace gp
