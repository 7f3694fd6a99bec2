#pragma once
// Web GET requests for small text replies (the more-games list). Only HTTPS addresses are
// fetched, with a timeout; the transfer runs without blocking the game and its callback runs
// on the main thread from Poll(), which the application calls every frame. An address taken
// from a setting ("web" section of content/settings.json) that is empty makes no request.
#include <functional>
#include <string>

namespace gp {

struct WebResponse {
    bool ok = false;  // a reply with status 200..299 arrived
    long status = 0;  // the HTTP status, 0 when no reply came
    std::string body;
    std::string error;  // why it failed
};

class WebGet {
  public:
    using Callback = std::function<void(const WebResponse&)>;

    // Starts a GET. False (and no callback) when the address is empty, not https, or the
    // request could not be started.
    static bool Start(const std::string& url, Callback done, int timeoutSeconds = 10);
    // The same with the address read from settings.json's "web" section under `key`.
    static bool StartFromSetting(const std::string& key, Callback done, int timeoutSeconds = 10);
    // The address a setting holds ("" when absent).
    static std::string SettingAddress(const std::string& key);
    // Advances the transfers and runs the callbacks of those that finished.
    static void Poll();
    static size_t Pending();
    // Drops every transfer without calling back (shutting down).
    static void CancelAll();
    // Whether an address may be fetched: https, no spaces or control characters.
    static bool Allowed(const std::string& url);
};

}  // namespace gp
