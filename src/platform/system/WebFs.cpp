#include "platform/system/WebFs.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace gp {

// Hands the write-out to the page's script (web/pre.js), which keeps at most one in flight.
void WebSyncFiles() {
#ifdef __EMSCRIPTEN__
  EM_ASM({
    if (typeof Module.gpSyncFiles === 'function') Module.gpSyncFiles();
  });
#endif
}

}  // namespace gp
