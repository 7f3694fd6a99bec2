/*
 * Fetches small texts over https without blocking the game. Start checks the address and queues a
 * Transfer on a shared libcurl multi handle; nothing moves until Poll is called, which advances
 * the transfers, builds a WebResponse for each finished one and runs its callback on the calling
 * thread. Poll therefore has to be called regularly while Pending is above zero. libcurl is loaded
 * by the first request that passes the check. In the browser build Start refuses and the other
 * calls do nothing.
 */
#include "platform/system/WebGet.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/storage/Paths.h"
#include "platform/system/Log.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>

#include "platform/system/SharedLibrary.h"
#endif

namespace gp {

bool WebGet::Allowed(const std::string& url) {
    // The scheme alone is 8 characters, so at least one more must follow; 2048 characters still
    // pass and 2049 do not.
    if (url.rfind("https://", 0) != 0 || url.size() <= 8 || url.size() > 2048) return false;
    // Read as unsigned so that bytes from 0x80 up are not negative, which would make them fail the
    // control-character test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
    return true;
}

std::string WebGet::SettingAddress(const std::string& key) {
    std::ifstream in(Paths::ContentDir() + "/settings.json", std::ios::binary);
    if (!in) return "";
    // The false turns parse exceptions off: broken JSON gives a discarded value, which the next
    // line treats like a missing setting.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("web") || !j["web"].is_object()) return "";
    const auto& web = j["web"];
    return web.contains(key) && web[key].is_string() ? web[key].get<std::string>() : "";
}

bool WebGet::StartFromSetting(const std::string& key, Callback done, int timeoutSeconds) {
    std::string url = SettingAddress(key);
    if (url.empty()) return false;  // no address configured: no request at all
    // False covers both a missing address and a refused start; in neither case is the callback
    // run.
    return Start(url, std::move(done), timeoutSeconds);
}

#ifdef __EMSCRIPTEN__

bool WebGet::Start(const std::string& url, Callback, int) {
    Log::Info("web GET is not available in the browser build: " + url);
    return false;
}
void WebGet::Poll() {}
size_t WebGet::Pending() {
    return 0;
}
void WebGet::CancelAll() {}

#else

namespace {
// libcurl and the libraries it brings are opened with the first request, not at start-up: with
// no address configured the game never loads them.
struct CurlApi {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    bool ok = false;
};

const CurlApi& Curl() {
    // Runs once, and its outcome is kept: if loading fails, later requests fail quietly without
    // another try or warning. The chain stops at the first missing function, so the error names
    // that one.
    static const CurlApi api = [] {
        CurlApi a;
        static SharedLibrary lib("libcurl.so.4");
        a.ok = lib.ok() && lib.Bind(a.global_init, "curl_global_init") &&
               lib.Bind(a.global_cleanup, "curl_global_cleanup") && lib.Bind(a.multi_init, "curl_multi_init") &&
               lib.Bind(a.multi_cleanup, "curl_multi_cleanup") &&
               lib.Bind(a.multi_add_handle, "curl_multi_add_handle") &&
               lib.Bind(a.multi_remove_handle, "curl_multi_remove_handle") &&
               lib.Bind(a.multi_perform, "curl_multi_perform") &&
               lib.Bind(a.multi_info_read, "curl_multi_info_read") && lib.Bind(a.easy_init, "curl_easy_init") &&
               lib.Bind(a.easy_cleanup, "curl_easy_cleanup") && lib.Bind(a.easy_setopt, "curl_easy_setopt") &&
               lib.Bind(a.easy_getinfo, "curl_easy_getinfo") && lib.Bind(a.easy_strerror, "curl_easy_strerror");
        if (!a.ok) Log::Warn("web GET: libcurl cannot be loaded (" + lib.error() + ")");
        return a;
    }();
    return api;
}

struct Transfer {
    CURL* easy = nullptr;
    std::string body;
    WebGet::Callback done;
    bool tooBig = false;
};

// Owns the libcurl session. Global setup has to come before the multi handle, and teardown runs in
// reverse: easy handles are detached and freed, then the multi handle, then the global state.
// Transfers still open at that point end without their callbacks.
struct Multi {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer> > transfers;
    Multi() {
        Curl().global_init(CURL_GLOBAL_DEFAULT);
        multi = Curl().multi_init();
    }
    ~Multi() {
        for (auto& t : transfers) {
            Curl().multi_remove_handle(multi, t->easy);
            Curl().easy_cleanup(t->easy);
        }
        Curl().multi_cleanup(multi);
        Curl().global_cleanup();
    }
};

// Made by the first request; nullptr until then (polling an idle game costs nothing).
std::unique_ptr<Multi>& TheMulti() {
    static std::unique_ptr<Multi> m;
    return m;
}

constexpr size_t kMaxBody = 1u << 20;  // a text reply; anything larger is refused

// Called by libcurl for each piece of the body, so a reply is gathered over several calls.
// Returning a count other than the one offered makes libcurl fail the transfer.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Tested before appending, so the body never exceeds the limit; exactly 1,048,576 bytes are
    // still accepted.
    if (t->body.size() + n > kMaxBody) {
        t->tooBig = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}
}  // namespace

bool WebGet::Start(const std::string& url, Callback done, int timeoutSeconds) {
    if (url.empty()) return false;
    if (!Allowed(url)) {
        Log::Warn("web GET refused (only https addresses): " + url);
        return false;
    }
    const CurlApi& curl = Curl();
    if (!curl.ok) return false;
    if (!TheMulti()) TheMulti() = std::make_unique<Multi>();
    Multi& m = *TheMulti();
    if (!m.multi) return false;
    // Held by pointer because libcurl keeps the raw address below, which must stay valid when the
    // vector grows or shifts.
    auto t = std::make_unique<Transfer>();
    t->easy = curl.easy_init();
    if (!t->easy) return false;
    t->done = std::move(done);
    // Must be a long: easy_setopt is variadic and reads the timeout as one. Zero or a negative
    // value means 10 seconds.
    const long seconds = static_cast<long>(timeoutSeconds > 0 ? timeoutSeconds : 10);
    curl.easy_setopt(t->easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(t->easy, CURLOPT_PROTOCOLS_STR, "https");
    // Allowed saw only the first address, so the scheme limit is set for redirects as well.
    curl.easy_setopt(t->easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl.easy_setopt(t->easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(t->easy, CURLOPT_MAXREDIRS, 3L);
    curl.easy_setopt(t->easy, CURLOPT_TIMEOUT, seconds);
    curl.easy_setopt(t->easy, CURLOPT_CONNECTTIMEOUT, seconds);
    curl.easy_setopt(t->easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(t->easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(t->easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(t->easy, CURLOPT_USERAGENT, "Greenpatch/" GP_VERSION);
    curl.easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, Write);
    curl.easy_setopt(t->easy, CURLOPT_WRITEDATA, t.get());
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl.easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
    if (curl.multi_add_handle(m.multi, t->easy) != CURLM_OK) {
        // The handle is not in the list yet, so nothing else would free it. The callback is
        // dropped unused, as with every false return.
        curl.easy_cleanup(t->easy);
        return false;
    }
    m.transfers.push_back(std::move(t));
    return true;
}

void WebGet::Poll() {
    if (!TheMulti() || TheMulti()->transfers.empty()) return;
    Multi& m = *TheMulti();
    const CurlApi& curl = Curl();
    int running = 0;
    // Does only the work that is ready now and returns without waiting for the network.
    curl.multi_perform(m.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl.multi_info_read(m.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl.easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        WebResponse r;
        curl.easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r.status);
        if (msg->data.result == CURLE_OK) {
            // A completed exchange can still be a failure: status 404 gives ok false and the error
            // "HTTP status 404", yet keeps the body.
            r.ok = r.status >= 200 && r.status < 300;
            r.body = std::move(t->body);
            if (!r.ok) r.error = "HTTP status " + std::to_string(r.status);
        } else {
            // libcurl reports only a write error when Write aborts, so the flag supplies the real
            // reason. A partial body is not passed on.
            r.error = t->tooBig ? "reply too large" : curl.easy_strerror(msg->data.result);
        }
        curl.multi_remove_handle(m.multi, msg->easy_handle);
        curl.easy_cleanup(msg->easy_handle);
        // Moved out first, since the erase below destroys the Transfer. Running it last lets the
        // callback call Start or CancelAll, as the list is not being walked.
        Callback done = std::move(t->done);
        std::erase_if(m.transfers, [t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
        if (done) done(r);
    }
}

size_t WebGet::Pending() {
    // A transfer counts until Poll has collected it; inside its own callback it is already gone.
    return TheMulti() ? TheMulti()->transfers.size() : 0;
}

void WebGet::CancelAll() {
    if (!TheMulti()) return;
    Multi& m = *TheMulti();
    // Callbacks are discarded without being run. The multi handle stays, ready for the next Start.
    for (auto& t : m.transfers) {
        Curl().multi_remove_handle(m.multi, t->easy);
        Curl().easy_cleanup(t->easy);
    }
    m.transfers.clear();
}

#endif

}  // namespace gp
