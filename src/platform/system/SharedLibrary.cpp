#include "platform/system/SharedLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace gp {

#ifndef __EMSCRIPTEN__
SharedLibrary::SharedLibrary(const char* fileName) {
    handle_ = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : std::string("cannot open ") + fileName;
    }
}

SharedLibrary::~SharedLibrary() {
    // Kept loaded: the library may have started threads (the mixer's audio thread) or left
    // handlers behind that must not lose their code.
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    dlerror();
    void* p = dlsym(handle_, name);
    if (!p) {
        const char* why = dlerror();
        error_ = why ? why : std::string("no symbol ") + name;
    }
    return p;
}
#else
SharedLibrary::SharedLibrary(const char* fileName) : error_(std::string("no shared libraries here: ") + fileName) {}
SharedLibrary::~SharedLibrary() = default;
void* SharedLibrary::Symbol(const char*) {
    return nullptr;
}
#endif

}  // namespace gp
