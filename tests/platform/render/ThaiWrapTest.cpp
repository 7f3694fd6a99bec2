// Thai lines break between words: every Thai text of the game's content, wrapped at several
// widths, starts each line at the start of a word (after a space, or at a boundary of the
// dictionary-based word breaker), never inside one. English wrapping is unchanged, and a word
// wider than a line still breaks between letter clusters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/render/RenderFixture.h"
#include "platform/render/ThaiWordBreak.h"

namespace {

using ThaiWrap = gptest::RenderFixture;

// Every "TH" text of the content tables (messages, items, villagers' lines and quests).
void CollectThai(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "TH" && it.value().is_string()) out.push_back(it.value().get<std::string>());
            else CollectThai(it.value(), out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) CollectThai(v, out);
    }
}

std::vector<std::string> ContentThai() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(GP_SOURCE_CONTENT_DIR) + "/db")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_discarded()) CollectThai(j, out);
    }
    return out;
}

// Checks that the lines of `para` each start at a word start; returns the first offender.
std::string FirstLineStartingInsideAWord(const std::string& para, const std::vector<std::string>& lines) {
    const std::vector<size_t> breaks = gp::ThaiWordBreak::Breaks(para);
    const std::set<size_t> starts(breaks.begin(), breaks.end());
    size_t pos = 0;
    for (const std::string& line : lines) {
        while (pos < para.size() && para[pos] == ' ') ++pos;
        if (para.compare(pos, line.size(), line) != 0) return "lines do not give the text back at: " + line;
        bool wordStart = pos == 0 || para[pos - 1] == ' ' || starts.count(pos) > 0;
        if (!wordStart) return line;
        pos += line.size();
    }
    return "";
}

TEST_F(ThaiWrap, TheBreakerFindsTheWordsOfASentence) {
    ASSERT_TRUE(gp::ThaiWordBreak::Available()) << "libthai's dictionary (Debian libthai-data)";
    std::vector<std::string> words = gp::ThaiWordBreak::Words("ราคานี้ถูกมาก");
    EXPECT_EQ(words, (std::vector<std::string>{"ราคา", "นี้", "ถูก", "มาก"}));
    EXPECT_TRUE(gp::ThaiWordBreak::Breaks("hello world").empty()) << "no Thai, no breaks";
    EXPECT_TRUE(gp::ThaiWordBreak::Breaks("").empty());
}

TEST_F(ThaiWrap, NoLineOfTheContentsThaiStartsInsideAWord) {
    const std::vector<std::string> texts_ = ContentThai();
    ASSERT_GT(texts_.size(), 20u) << "the content's Thai texts";
    gp::TextStyle style;
    style.family = "Loma";
    style.pixelSize = 30;
    int wrapped = 0;
    for (int width : {220, 330, 480}) {
        style.wrapWidth = width;
        for (const std::string& text : texts_) {
            size_t start = 0;
            std::vector<std::string> lines = texts->Wrap(text, style);
            // Paragraph by paragraph: explicit line breaks stay where they are.
            std::vector<std::string> paras;
            while (true) {
                size_t nl = text.find('\n', start);
                paras.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
                if (nl == std::string::npos) break;
                start = nl + 1;
            }
            size_t li = 0;
            for (const std::string& para : paras) {
                std::vector<std::string> own = texts->Wrap(para, style);
                li += own.size();
                if (own.size() > 1) ++wrapped;
                EXPECT_EQ(FirstLineStartingInsideAWord(para, own), "") << "width " << width << ": " << para;
            }
            EXPECT_EQ(li, lines.size()) << text;
        }
    }
    EXPECT_GT(wrapped, 20) << "the widths make real wraps";
}

TEST_F(ThaiWrap, AWordIsNeverCutAcrossTwoLines) {
    gp::TextStyle style;
    style.family = "Loma";
    style.pixelSize = 30;
    // Width chosen so that the old letter-cluster rule cut "ถูก" in two.
    for (int width = 120; width <= 260; width += 10) {
        style.wrapWidth = width;
        std::vector<std::string> lines = texts->Wrap("ผักของเราสดและราคาถูกมากนะจ๊ะ ลองชิมดูสิ", style);
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::string& prev = lines[i - 1];
            bool cut = prev.size() >= 6 && prev.compare(prev.size() - 6, 6, "ถู") == 0 &&
                       lines[i].rfind("ก", 0) == 0;
            EXPECT_FALSE(cut) << width << ": \"" << prev << "\" / \"" << lines[i] << "\"";
        }
    }
}

TEST_F(ThaiWrap, AWordWiderThanTheLineStillBreaksBetweenLetters) {
    gp::TextStyle style;
    style.family = "Loma";
    style.pixelSize = 30;
    style.wrapWidth = 40;
    std::vector<std::string> lines = texts->Wrap("สวัสดี", style);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto& l : lines) joined += l;
    EXPECT_EQ(joined, "สวัสดี");
}

TEST_F(ThaiWrap, EnglishWrapsAtSpacesAsBefore) {
    gp::TextStyle style;
    style.family = "Loma";
    style.pixelSize = 30;
    style.wrapWidth = 200;
    std::vector<std::string> lines = texts->Wrap("one two three four five six seven", style);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const auto& l : lines) joined += (joined.empty() ? "" : " ") + l;
    EXPECT_EQ(joined, "one two three four five six seven");
    for (const auto& l : lines) EXPECT_EQ(l.find("  "), std::string::npos);
}

}  // namespace
