/*
 * Styles a text element for the current language and sets its text. ApplyLanguage compares the
 * language last handled with the one in the save manager and looks up a style only when they
 * differ. The static Set functions are the entry for other code: they find or create the selector,
 * fill its style table and pass the text on to SetText. The font-style files are read once per
 * content folder and shared by all selectors through a static cache.
 */
#include "game/ui/LanguageSelector.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/core/SaveManager.h"
#include "game/ui/FontStyleAsset.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

void LanguageSelector::Describe(gp::Fields& f) {
    f("lang_style", lang_style);
}

void LanguageSelector::Awake() {
    if (!_text) _text = GetComponent<gp::Text>();
}

void LanguageSelector::OnEnable() {
    ApplyLanguage();
}

void LanguageSelector::ApplyLanguage() {
    if (!_text) _text = GetComponent<gp::Text>();
    SaveManager* save = SaveManager::Ins;
    if (!save || lang == save->lang) return;
    // Recorded before the lookup, so a language without a style is not looked up again on every
    // enable.
    lang = save->lang;
    auto it = lang_style.find(lang);
    if (it == lang_style.end()) return;  // no style for this language: keep the authored look
    currentStyle = it->second;
    if (_text) {
        _text->font = currentStyle.font;
        _text->fontSize = static_cast<float>(currentStyle.size);
    }
    ++stylesApplied_;
}

void LanguageSelector::SetText(const std::string& value) {
    // No element is cached if the text is set before Awake has run; ApplyLanguage finds it and
    // styles it in the same step.
    if (!_text) ApplyLanguage();
    _str = value;
    if (_text) _text->SetText(value);
}

void LanguageSelector::ApplyFontStyle() {
    for (const auto& [code, style] : FontStyleAssets(world().contentDir()))
        lang_style.emplace(code, style);  // entries set in the content win
}

void LanguageSelector::Set(gp::SceneObject* obj, const std::string& text) {
    if (!obj) return;
    LanguageSelector* sel = obj->GetComponent<LanguageSelector>();
    if (!sel) {
        if (!obj->GetComponent<gp::Text>()) {
            gp::Log::WarnOnce("langsel:" + obj->Path(),
                              "LanguageSelector: no text element on " + obj->Path());
            return;
        }
        // The cast cuts off the fraction, so half is added to round: 33.6 gives 34.
        const int authoredSize = static_cast<int>(obj->GetComponent<gp::Text>()->fontSize + 0.5f);
        sel = obj->AddComponent<LanguageSelector>();
        // The language's font, at the size the element was laid out with (a title stays big).
        for (const auto& [code, style] : FontStyleAssets(obj->world().contentDir()))
            sel->lang_style.emplace(code, TextStyle{style.font, authoredSize});
        // An active object has already been enabled under an empty style table: style it now.
        if (obj->activeInHierarchy()) {
            // Enabling has already recorded the current language, so without this reset
            // ApplyLanguage would return early and leave the element unstyled.
            sel->lang.clear();
            sel->ApplyLanguage();
        }
    }
    sel->SetText(text);
}

void LanguageSelector::Set(gp::Text* element, const std::string& text) {
    if (element) Set(&element->object(), text);
}

std::string LanguageSelector::CurrentLang() {
    return SaveManager::Ins ? SaveManager::Ins->lang : std::string("TH");
}

// Returns a reference to one of its arguments; when they are temporaries, it must be used or
// copied within the same expression.
const std::string& LanguageSelector::Pick(const std::string& th, const std::string& en) {
    return CurrentLang() == "TH" ? th : en;
}

const std::map<std::string, TextStyle>& LanguageSelector::FontStyleAssets(const std::string& contentDir) {
    static std::map<std::string, std::map<std::string, TextStyle>> cache;
    auto found = cache.find(contentDir);
    if (found != cache.end()) return found->second;
    // The entry exists before the folder is read, so a missing folder is cached as an empty table
    // and not tried again.
    std::map<std::string, TextStyle>& styles = cache[contentDir];
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = fs::path(contentDir) / "resources" / "FontStyle";
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        std::ifstream in(it->path());
        // With exceptions turned off, malformed JSON gives a discarded value, which is no object
        // and so ends in the warning below.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        const nlohmann::json* record = nullptr;
        if (j.is_object() && j.contains("components") && j["components"].is_array())
            for (const auto& c : j["components"])
                if (c.is_object() && c.value("type", "") == FontStyleAsset::kTypeName) record = &c;
        if (!record || !record->contains("font") || !(*record)["font"].is_string()) {
            gp::Log::Warn("content: " + it->path().string() + ": a font style needs a " +
                          FontStyleAsset::kTypeName + " component with a font");
            continue;
        }
        TextStyle style;
        style.font = (*record)["font"].get<std::string>();
        if (record->contains("size") && (*record)["size"].is_number())
            style.size = (*record)["size"].get<int>();
        // The file name is the language code: TH.json fills the entry "TH".
        styles[it->path().stem().string()] = style;
    }
    return styles;
}

}  // namespace game
