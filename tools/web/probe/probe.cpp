// Web toolchain check: one SDL2 window showing Thai text shaped by HarfBuzz, an SVG picture
// and a visit counter kept in browser storage; a tap flips the background colour and plays a
// short tone. Its state is published to the page as window.gpProbe for the browser test.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/WebFs.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
const char* const kFontPath = "/usr/share/fonts/truetype/tlwg/Loma.ttf";
const char* const kSvgPath = "/probe/sprout.svg";

struct Probe {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* sprout = nullptr;
    SDL_Texture* greeting = nullptr;
    SDL_Texture* visitsText = nullptr;
    Mix_Chunk* tone = nullptr;
    std::vector<int16_t> toneSamples;
    int svgW = 0, svgH = 0;
    int taps = 0;
    int visits = 0;
    int frames = 0;
    bool harfbuzz = false;
    bool audio = false;
    std::string error;
};

// Renders one line of text into a texture (white, anti-aliased).
SDL_Texture* MakeText(Probe& p, TTF_Font* font, const std::string& text) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(p.renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// Reads the visit counter from the data folder, adds one, writes it back and asks for a flush.
int CountVisit() {
    char* base = SDL_GetPrefPath("Greenpatch", "probe");
    if (!base) return -1;
    std::string path = std::string(base) + "visits.txt";
    SDL_free(base);
    int visits = 0;
    {
        std::ifstream in(path);
        in >> visits;
    }
    ++visits;
    {
        std::ofstream out(path, std::ios::trunc);
        out << visits << '\n';
        if (!out) return -1;
    }
    gp::WebSyncFiles();
    return visits;
}

// A 0.15 s sine beep the tap plays: proves the audio path once the page has been touched.
void MakeTone(Probe& p) {
    const int rate = 44100;
    const int n = rate * 15 / 100;
    p.toneSamples.resize(static_cast<size_t>(n) * 2);
    for (int i = 0; i < n; ++i) {
        double env = 1.0 - static_cast<double>(i) / n;
        auto v = static_cast<int16_t>(9000.0 * env * std::sin(2.0 * M_PI * 660.0 * i / rate));
        p.toneSamples[2 * i] = v;
        p.toneSamples[2 * i + 1] = v;
    }
    p.tone = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.toneSamples.data()),
                               static_cast<Uint32>(p.toneSamples.size() * sizeof(int16_t)));
}

// Publishes the probe's state to the page as window.gpProbe for the browser test.
// clang-format off
EM_JS(void, PublishToPage, (int taps, int visits, int frames, int harfbuzz, int audio, int svgW,
                            int svgH, const char* error), {
    window.gpProbe = {
        taps: taps, visits: visits, frames: frames, harfbuzz: !!harfbuzz, audio: !!audio,
        svgW: svgW, svgH: svgH, error: UTF8ToString(error)
    };
});
// clang-format on

// Publishes the probe's current state.
void Publish(const Probe& p) {
    PublishToPage(p.taps, p.visits, p.frames, p.harfbuzz, p.audio, p.svgW, p.svgH, p.error.c_str());
}

// Draws one frame and handles the frame's input.
void Frame(void* arg) {
    Probe& p = *static_cast<Probe*>(arg);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Touch arrives as SDL_FINGERDOWN plus a synthesised mouse press; count the press only.
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            ++p.taps;
            if (p.tone) Mix_PlayChannel(-1, p.tone, 0);
        }
    }
    if (p.taps % 2 == 0) {
        SDL_SetRenderDrawColor(p.renderer, 0x3a, 0x7d, 0x44, 255);  // meadow green
    } else {
        SDL_SetRenderDrawColor(p.renderer, 0x2f, 0x5f, 0xa8, 255);  // lake blue
    }
    SDL_RenderClear(p.renderer);
    if (p.sprout) {
        SDL_Rect r{kWidth / 2 - 96, 120, 192, 192};
        SDL_RenderCopy(p.renderer, p.sprout, nullptr, &r);
    }
    int w = 0, h = 0;
    if (p.greeting && SDL_QueryTexture(p.greeting, nullptr, nullptr, &w, &h) == 0) {
        SDL_Rect r{(kWidth - w) / 2, 24, w, h};
        SDL_RenderCopy(p.renderer, p.greeting, nullptr, &r);
    }
    if (p.visitsText && SDL_QueryTexture(p.visitsText, nullptr, nullptr, &w, &h) == 0) {
        SDL_Rect r{(kWidth - w) / 2, 76, w, h};
        SDL_RenderCopy(p.renderer, p.visitsText, nullptr, &r);
    }
    SDL_RenderPresent(p.renderer);
    ++p.frames;
    Publish(p);
}

}  // namespace

// Sets up the window, text, picture and sound, then hands the frame loop to the browser.
int main(int, char**) {
    static Probe p;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    p.window = SDL_CreateWindow("Greenpatch probe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    p.renderer = p.window ? SDL_CreateRenderer(p.window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!p.renderer) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(p.renderer, kWidth, kHeight);

    if (TTF_Init() != 0) {
        p.error += std::string("TTF_Init: ") + TTF_GetError() + "; ";
    } else if (TTF_Font* font = TTF_OpenFont(kFontPath, 30)) {
        p.harfbuzz = TTF_SetFontScriptName(font, "Thai") == 0;
        p.greeting = MakeText(p, font, "สวัสดี ที่นี่ Greenpatch");
        p.visits = CountVisit();
        p.visitsText = MakeText(p, font, "เยี่ยมชม / visits: " + std::to_string(p.visits));
        TTF_CloseFont(font);
    } else {
        p.error += std::string("font: ") + TTF_GetError() + "; ";
    }

    if (SDL_Surface* s = IMG_Load(kSvgPath)) {
        p.svgW = s->w;
        p.svgH = s->h;
        p.sprout = SDL_CreateTextureFromSurface(p.renderer, s);
        SDL_FreeSurface(s);
    } else {
        p.error += std::string("svg: ") + IMG_GetError() + "; ";
    }

    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        p.audio = true;
        MakeTone(p);
    } else {
        p.error += std::string("audio: ") + Mix_GetError() + "; ";
    }

    gp::WebPublish("scene", "probe");
    emscripten_set_main_loop_arg(Frame, &p, 0, 1);
    return 0;
}
