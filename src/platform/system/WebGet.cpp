#include "platform/system/WebGet.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/storage/Paths.h"
#include "platform/system/Log.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

namespace gp {

bool WebGet::Allowed(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() <= 8 || url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
    return true;
}

std::string WebGet::SettingAddress(const std::string& key) {
    std::ifstream in(Paths::ContentDir() + "/settings.json", std::ios::binary);
    if (!in) return "";
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("web") || !j["web"].is_object()) return "";
    const auto& web = j["web"];
    return web.contains(key) && web[key].is_string() ? web[key].get<std::string>() : "";
}

bool WebGet::StartFromSetting(const std::string& key, Callback done, int timeoutSeconds) {
    std::string url = SettingAddress(key);
    if (url.empty()) return false;  // no address configured: no request at all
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
struct Transfer {
    CURL* easy = nullptr;
    std::string body;
    WebGet::Callback done;
    bool tooBig = false;
};

struct Multi {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer> > transfers;
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Multi() {
        for (auto& t : transfers) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
};

Multi& Get() {
    static Multi m;
    return m;
}

constexpr size_t kMaxBody = 1u << 20;  // a text reply; anything larger is refused

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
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
    Multi& m = Get();
    if (!m.multi) return false;
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) return false;
    t->done = std::move(done);
    curl_easy_setopt(t->easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(t->easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(t->easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(t->easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(t->easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(t->easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds > 0 ? timeoutSeconds : 10));
    curl_easy_setopt(t->easy, CURLOPT_CONNECTTIMEOUT,
                     static_cast<long>(timeoutSeconds > 0 ? timeoutSeconds : 10));
    curl_easy_setopt(t->easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t->easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(t->easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(t->easy, CURLOPT_USERAGENT, "Greenpatch/" GP_VERSION);
    curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(t->easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(m.multi, t->easy) != CURLM_OK) {
        curl_easy_cleanup(t->easy);
        return false;
    }
    m.transfers.push_back(std::move(t));
    return true;
}

void WebGet::Poll() {
    Multi& m = Get();
    if (m.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(m.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        WebResponse r;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r.status);
        if (msg->data.result == CURLE_OK) {
            r.ok = r.status >= 200 && r.status < 300;
            r.body = std::move(t->body);
            if (!r.ok) r.error = "HTTP status " + std::to_string(r.status);
        } else {
            r.error = t->tooBig ? "reply too large" : curl_easy_strerror(msg->data.result);
        }
        curl_multi_remove_handle(m.multi, msg->easy_handle);
        curl_easy_cleanup(msg->easy_handle);
        Callback done = std::move(t->done);
        std::erase_if(m.transfers, [t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
        if (done) done(r);
    }
}

size_t WebGet::Pending() {
    return Get().transfers.size();
}

void WebGet::CancelAll() {
    Multi& m = Get();
    for (auto& t : m.transfers) {
        curl_multi_remove_handle(m.multi, t->easy);
        curl_easy_cleanup(t->easy);
    }
    m.transfers.clear();
}

#endif

}  // namespace gp
