#pragma once
// A system library opened when it is first needed rather than at start-up (the sound mixer and
// the web client pull in dozens of libraries that the first frame never uses). On the web the
// libraries are linked in whole and this is not used.
#include <string>

namespace gp {

class SharedLibrary {
  public:
    // Opens the library by its file name ("libcurl.so.4"); ok() tells whether it was found.
    explicit SharedLibrary(const char* fileName);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool ok() const { return handle_ != nullptr; }
    // Why the library or the last symbol could not be had.
    const std::string& error() const { return error_; }

    // Points `fn` at the library's function `name`; false (and `fn` null) when it is missing.
    template <class F>
    bool Bind(F*& fn, const char* name) {
        fn = reinterpret_cast<F*>(Symbol(name));
        return fn != nullptr;
    }

  private:
    void* Symbol(const char* name);
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace gp
