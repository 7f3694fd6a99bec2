/*
 * Turns the items of a draw list into textured quads and triangle fans in screen pixels. Draw
 * settles the layout, the camera view and the light first, then visits the items in list order;
 * the drawing methods share that view, so none may run before it is set. Each takes a local
 * rectangle through the object's matrix (Corners), asks a cache for a texture of the size it will
 * cover on screen (PixelScale), and leaves the choice of SDL call to Quad, except for radial
 * fills. What turns out fully transparent is handed to a cache as deferred work, which WarmUp does
 * between frames.
 */
#include "platform/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/GlobalLight2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/scene/World.h"

namespace gp {

namespace {
// Rounds to the nearest step after clamping, so 0.5 gives 128 and a tint brighter than 1 ends at
// 255 instead of wrapping round.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

// The renderer and the two caches are borrowed and must outlive this; the white and dot textures
// are owned. The vectors are members so that their memory is reused from one call to the next.
struct SceneRenderer::Impl {
    SDL_Renderer* r;
    SpriteCache& sprites;
    TextRenderer& texts;
    SDL_Texture* white = nullptr;
    SDL_Texture* dot = nullptr;
    CameraView view;
    std::vector<DrawItem> items;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;

    Impl(SDL_Renderer* renderer, SpriteCache& s, TextRenderer& t) : r(renderer), sprites(s), texts(t) {
        SDL_Surface* w = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        if (w) {
            SDL_FillRect(w, nullptr, SDL_MapRGBA(w->format, 255, 255, 255, 255));
            white = SDL_CreateTextureFromSurface(r, w);
            SDL_FreeSurface(w);
        }
        // A soft round dot for particles without a sprite.
        const int n = 32;
        SDL_Surface* d = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
        if (d) {
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    // The pixel's centre on a scale of -1 to 1 across the picture: column 0 gives
                    // -0.97 and column 31 gives 0.97, so the dot is symmetrical.
                    float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                    float dist = std::sqrt(dx * dx + dy * dy);
                    // Opaque out to two thirds of the radius, then fading to nothing at the rim: a
                    // distance of 0.8 gives an alpha of 0.6. The picture's corners lie beyond 1
                    // and stay clear.
                    float a = std::clamp((1.0f - dist) * 3.0f, 0.0f, 1.0f);
                    // The pitch is in bytes and may include padding, so the row step in pixels is
                    // pitch / 4 and not n.
                    static_cast<Uint32*>(d->pixels)[y * (d->pitch / 4) + x] =
                        SDL_MapRGBA(d->format, 255, 255, 255, Byte(a));
                }
            dot = SDL_CreateTextureFromSurface(r, d);
            SDL_FreeSurface(d);
        }
        for (SDL_Texture* t : {white, dot})
            if (t) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            }
    }
    // Textures belong to their renderer, so this has to run while that renderer still exists.
    ~Impl() {
        if (white) SDL_DestroyTexture(white);
        if (dot) SDL_DestroyTexture(dot);
    }

    // Draws a texture (the part u0..u1, v0..v1; v = 0 at the top) into a quad given by its
    // world corners lower-left, upper-left, upper-right, lower-right.
    void Quad(SDL_Texture* tex, const Vec2 world[4], float u0, float v0, float u1, float v1, Color c) {
        // A texture that could not be made is skipped here, so callers of Quad need not check for
        // null.
        if (!tex || c.a <= 0) return;
        Vec2 s[4];
        for (int i = 0; i < 4; ++i) s[i] = view.WorldToScreen(world[i]);
        const float eps = 0.01f;
        // True when the left and right edges are vertical and the top and bottom ones horizontal
        // on screen. Mirrored quads and half turns pass as well; a quarter turn does not, because
        // corners 0 and 1 then differ in x.
        bool axisAligned = std::abs(s[0].x - s[1].x) < eps && std::abs(s[2].x - s[3].x) < eps &&
                           std::abs(s[0].y - s[3].y) < eps && std::abs(s[1].y - s[2].y) < eps;
        bool fullUv = u0 == 0 && v0 == 0 && u1 == 1 && v1 == 1;
        // A plain copy can take this case because the whole texture is used; a part of it or a
        // slanted quad needs the vertices below.
        if (axisAligned && fullUv) {
            float x0 = std::min(s[0].x, s[3].x), x1 = std::max(s[0].x, s[3].x);
            float y0 = std::min(s[1].y, s[0].y), y1 = std::max(s[1].y, s[0].y);
            if (x1 - x0 < 0.01f || y1 - y0 < 0.01f) return;
            int flip = SDL_FLIP_NONE;
            // The rectangle's minimum and maximum have lost the corner order, so mirroring is read
            // from the corners again. Screen y runs down: an upper-left corner below the
            // lower-left one means upside down. A half turn sets both flips, which gives the same
            // picture.
            if (s[3].x < s[0].x) flip |= SDL_FLIP_HORIZONTAL;
            if (s[1].y > s[0].y) flip |= SDL_FLIP_VERTICAL;
            SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
            SDL_SetTextureAlphaMod(tex, Byte(c.a));
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(r, tex, nullptr, &dst);
            else
                SDL_RenderCopyExF(r, tex, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        // The lower corners take v1 and the upper ones v0, as v = 0 is the top of the texture. The
        // two triangles share the diagonal from corner 0 to corner 2.
        SDL_Vertex v[4] = {{{s[0].x, s[0].y}, col, {u0, v1}},
                           {{s[1].x, s[1].y}, col, {u0, v0}},
                           {{s[2].x, s[2].y}, col, {u1, v0}},
                           {{s[3].x, s[3].y}, col, {u1, v1}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        // The tint travels in the vertex colours here, so the modulation a copy may have left on
        // this shared texture is set back to neutral.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_RenderGeometry(r, tex, v, 4, idx, 6);
    }

    // Pixels per local unit along the object's x and y axes.
    void PixelScale(const Affine& m, float& sx, float& sy) const {
        // The lengths of the matrix's two axis vectors, so rotation does not change them and
        // mirroring is lost. With a = 3, b = 4 and 10 pixels per unit, sx is 50.
        float ppu = view.pixelsPerUnit();
        sx = std::sqrt(m.a * m.a + m.b * m.b) * ppu;
        sy = std::sqrt(m.c * m.c + m.d * m.d) * ppu;
    }

    // The order (lower-left, upper-left, upper-right, lower-right for a positive size) is the one
    // Quad expects; its flip test and texture coordinates depend on it.
    void Corners(const Affine& m, const Rect& rc, Vec2 out[4]) const {
        out[0] = m.Apply({rc.x, rc.y});
        out[1] = m.Apply({rc.x, rc.y + rc.h});
        out[2] = m.Apply({rc.x + rc.w, rc.y + rc.h});
        out[3] = m.Apply({rc.x + rc.w, rc.y});
    }

    void DrawSprite(SpriteRenderer& sr, Color light) {
        if (sr.sprite.empty()) return;
        Affine m = sr.object().WorldMatrix();
        Rect rc = sr.LocalRect();
        float sx, sy;
        PixelScale(m, sx, sy);
        // The alphas multiply too, so the test below sees the final value after the sprite's tint
        // and the light.
        const Color color = Mul(sr.TintedColor(), light);
        if (color.a <= 0) {  // not seen this frame: rasterised after it, ready when it shows
            sprites.Defer(sr.sprite, std::abs(rc.w) * sx, std::abs(rc.h) * sy);
            return;
        }
        // The size asked for is the one on screen, which the cache rounds up to a bucket: 100
        // pixels use a 128 pixel picture, so a small zoom need not rasterise again. Defer above
        // gets the same figures, so that the picture it prepares is the one asked for here.
        auto tex = sprites.Get(sr.sprite, std::abs(rc.w) * sx, std::abs(rc.h) * sy);
        Vec2 c[4];
        Corners(m, rc, c);
        // Mirroring swaps the corners and leaves the texture coordinates whole, so Quad can still
        // use its plain copy.
        if (sr.flipX) {
            std::swap(c[0], c[3]);
            std::swap(c[1], c[2]);
        }
        if (sr.flipY) {
            std::swap(c[0], c[1]);
            std::swap(c[2], c[3]);
        }
        Quad(tex.texture, c, 0, 0, 1, 1, color);
    }

    void DrawParticles(ParticleSystem& ps, Color light) {
        // Stays the dot for a system without a sprite; otherwise it is replaced before each
        // particle is drawn.
        SDL_Texture* tex = dot;
        for (const auto& p : ps.particles()) {
            float size = ps.SizeOf(p);
            if (size <= 0) continue;
            float px = size * view.pixelsPerUnit();
            const Color color = Mul(ps.ColorOf(p), light);
            if (color.a <= 0) {
                // Particles that fall into the same size bucket share one deferred entry, so a
                // cloud of unseen ones queues little work.
                if (!ps.sprite.empty()) sprites.Defer(ps.sprite, px, px);
                continue;
            }
            if (!ps.sprite.empty()) tex = sprites.Get(ps.sprite, px, px).texture;
            // The size is in the matrix, so the rectangle below is a unit square centred on the
            // particle and turns about its middle.
            Affine m = Affine::TRS(p.position, p.rotation, {size, size});
            Vec2 c[4];
            Corners(m, {-0.5f, -0.5f, 1, 1}, c);
            Quad(tex, c, 0, 0, 1, 1, color);
        }
    }

    // The boundary point of the rectangle in direction `deg` from its centre.
    static Vec2 RayToRect(const Rect& rc, float deg) {
        float a = deg * 3.14159265f / 180.0f;
        Vec2 d{std::cos(a), std::sin(a)};
        float hw = rc.w * 0.5f, hh = rc.h * 0.5f;
        // How far along the ray the left or right side lies, and below that the top or bottom; the
        // nearer one is hit first. A direction almost parallel to a side gets a huge distance
        // instead of a division by zero. For a 100 x 50 rectangle at 45 degrees, tx is 70.7 and ty
        // 35.4, so the point is on the top edge, 25 right of the centre.
        float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
        float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
        float t = std::min(tx, ty);
        return {rc.x + hw + d.x * t, rc.y + hh + d.y * t};
    }

    // Builds a fan of triangles from the centre to points on the rectangle's edge, covering the
    // filled part of the turn.
    void DrawRadial(SDL_Texture* tex, const Affine& m, const Rect& rc, const Image& img, Color c) {
        float amount = std::clamp(img.fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        static const float origins[4] = {270, 0, 90, 180};  // bottom, right, top, left
        float start = origins[std::clamp(img.fillOrigin, 0, 3)];
        // Angles grow anticlockwise because local y points up, so a clockwise fill sweeps by a
        // negative angle.
        float sweep = 360.0f * amount * (img.fillClockwise ? -1.0f : 1.0f);
        // One step covers at most 5 degrees, and there are at least 4: a quarter fill sweeps 90
        // degrees in 18 steps.
        int steps = std::max(4, static_cast<int>(std::ceil(std::abs(sweep) / 5.0f)));
        SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        auto vertex = [&](Vec2 local) {
            Vec2 s = view.WorldToScreen(m.Apply(local));
            // Texture coordinates follow the point's place in the full rectangle, so filling
            // uncovers the picture without moving or stretching it. A rectangle with no width or
            // height gets 0 instead of a division by zero.
            float u = rc.w != 0 ? (local.x - rc.x) / rc.w : 0;
            float v = rc.h != 0 ? 1 - (local.y - rc.y) / rc.h : 0;
            return SDL_Vertex{{s.x, s.y}, col, {u, v}};
        };
        verts.clear();
        indices.clear();
        verts.push_back(vertex({rc.x + rc.w * 0.5f, rc.y + rc.h * 0.5f}));
        // Both ends of the sweep need a point, so there are steps + 1 of them after the centre.
        // For 18 steps that makes 20 vertices, and the last triangle below uses 0, 18 and 19.
        for (int i = 0; i <= steps; ++i) verts.push_back(vertex(RayToRect(rc, start + sweep * i / steps)));
        for (int i = 1; i <= steps; ++i) {
            indices.push_back(0);
            indices.push_back(i);
            indices.push_back(i + 1);
        }
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_RenderGeometry(r, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    // The tint a button in its current state gives the graphic it drives.
    static Color ButtonTint(const Graphic& g) {
        for (const SceneObject* o = &g.object(); o; o = o->parent()) {
            // The search starts at the graphic's own object and ends at the nearest enabled
            // button, even when that button drives another graphic, so an outer button never tints
            // what lies inside an inner one. Disabled buttons are passed over.
            if (auto* b = o->GetComponent<Button>(); b && b->enabled()) {
                if (b->TargetGraphic() == &g) return b->StateTint();
                return {};
            }
        }
        return {};
    }

    void DrawImage(Image& img, float groupAlpha) {
        Affine m = img.object().WorldMatrix();
        Rect rc = img.DrawRect();
        float sx, sy;
        PixelScale(m, sx, sy);
        // An image set to sliced but lacking a border or a sprite is drawn as one stretched quad.
        const bool sliced = img.type == ImageType::Sliced && img.sliceBorder > 0 && !img.sprite.empty();
        Color c = Mul(img.color, ButtonTint(img));
        // The group's fading touches alpha only and comes before the test, so an image in a
        // faded-out group is deferred like one that is transparent itself.
        c.a *= groupAlpha;
        if (c.a <= 0) {
            // Not seen this frame (faded out, or about to fade in): rasterised after the frame.
            if (sliced) {
                float w, h;
                // Has to be the size DrawSliced asks for; with the rectangle's size the prepared
                // picture would not be the one looked up later.
                SlicedTextureSize(img, sx, sy, w, h);
                sprites.Defer(img.sprite, w, h);
            } else if (!img.sprite.empty()) {
                sprites.Defer(img.sprite, std::abs(rc.w) * sx, std::abs(rc.h) * sy);
            }
            return;
        }
        if (sliced) {
            DrawSliced(img, m, rc, sx, sy, c);
            return;
        }
        // An image without a sprite is a plain rectangle in its own colour, which tinted white
        // gives.
        SDL_Texture* tex = white;
        if (!img.sprite.empty())
            tex = sprites.Get(img.sprite, std::abs(rc.w) * sx, std::abs(rc.h) * sy).texture;
        if (img.type == ImageType::Filled && img.fillAmount < 1.0f) {
            float t = std::clamp(img.fillAmount, 0.0f, 1.0f);
            if (img.fillMethod == FillMethod::Radial360) {
                DrawRadial(tex, m, rc, img, c);
                return;
            }
            // The rectangle and the texture range are cut by the same fraction, so the picture is
            // uncovered rather than squeezed.
            Rect part = rc;
            float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
            if (img.fillMethod == FillMethod::Horizontal) {
                part.w = rc.w * t;
                if (img.fillOrigin == 1) {
                    // Filling from the right keeps the right edge fixed: at 0.25 of a width of 200
                    // the part starts 150 in and shows u from 0.75 to 1.
                    part.x = rc.x + rc.w - part.w;
                    u0 = 1 - t;
                } else {
                    u1 = t;
                }
            } else {
                part.h = rc.h * t;
                // Origin 1 fills from the top, where v starts at 0; otherwise the bottom is kept,
                // which is the end of the v range. At 0.25 these show v from 0 to 0.25 and from
                // 0.75 to 1.
                if (img.fillOrigin == 1) {
                    part.y = rc.y + rc.h - part.h;
                    v1 = t;
                } else {
                    v0 = 1 - t;
                }
            }
            if (t <= 0) return;
            Vec2 corners[4];
            Corners(m, part, corners);
            Quad(tex, corners, u0, v0, u1, v1, c);
            return;
        }
        Vec2 corners[4];
        Corners(m, rc, corners);
        Quad(tex, corners, 0, 0, 1, 1, c);
    }

    // The picture of a sliced image is drawn at the scale its corners appear at, so they stay sharp.
    void SlicedTextureSize(const Image& img, float sx, float sy, float& w, float& h) {
        const SpriteInfo& info = sprites.Info(img.sprite);
        // A multiplier of zero or less counts as 1, here and in DrawSliced, which must agree for
        // texture and corners to match.
        float mult = img.pixelsPerUnitMultiplier > 0 ? img.pixelsPerUnitMultiplier : 1.0f;
        // A picture 64 wide with a multiplier of 2 at 1.5 pixels per unit is asked for at 192
        // pixels, however wide the image itself is.
        w = info.width * mult * sx;
        h = info.height * mult * sy;
    }

    // Nine pieces: corners at their own size, edges stretched one way, the middle both ways.
    void DrawSliced(const Image& img, const Affine& m, const Rect& rc, float sx, float sy, Color c) {
        const SpriteInfo& info = sprites.Info(img.sprite);
        float mult = img.pixelsPerUnitMultiplier > 0 ? img.pixelsPerUnitMultiplier : 1.0f;
        float tw, th;
        SlicedTextureSize(img, sx, sy, tw, th);
        auto tex = sprites.Get(img.sprite, tw, th);
        float b = img.sliceBorder;
        // The border as a fraction of the texture: 16 of 64 gives 0.25. The cap of one half keeps
        // opposite borders from overlapping, and the lower bound of 1 avoids dividing by a size of
        // zero.
        float bu = std::min(0.5f, b / std::max(1.0f, info.width)),
              bv = std::min(0.5f, b / std::max(1.0f, info.height));
        // In a rectangle too small for both borders, each shrinks to half of it: a border of 16 in
        // a width of 20 becomes 10, and the middle column, now of no width, is skipped below.
        float bw = std::min(b * mult, std::abs(rc.w) * 0.5f), bh = std::min(b * mult, std::abs(rc.h) * 0.5f);
        float xs[4] = {rc.x, rc.x + bw, rc.x + rc.w - bw, rc.x + rc.w};
        float ys[4] = {rc.y, rc.y + bh, rc.y + rc.h - bh, rc.y + rc.h};
        float us[4] = {0, bu, 1 - bu, 1};
        float vs[4] = {1, 1 - bv, bv, 0};  // v runs down the texture, y runs up
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
                Vec2 corners[4];
                Corners(m, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, corners);
                // Row 0 is the bottom one, with v from 1 - bv to 1, so the later entry of vs is
                // its top.
                Quad(tex.texture, corners, us[i], vs[j + 1], us[i + 1], vs[j], c);
            }
    }

    void DrawText(Text& t, float groupAlpha) {
        if (t.text.empty()) return;
        auto* rt = t.rectTransform();
        // Without a rectangle of its own, the text gets a 200 x 50 box centred on its object.
        Rect rc = rt ? rt->rect() : Rect{-100, -25, 200, 50};
        Affine m = t.object().WorldMatrix();
        float sx, sy;
        PixelScale(m, sx, sy);
        // Both scales are divided by further down, so an object shrunk to nothing has to stop
        // here.
        if (sx < 1e-4f || sy < 1e-4f) return;
        TextStyle style;
        style.family = t.font;
        // Glyphs are made at their height on screen, not scaled up afterwards: a font size of 14
        // at 1.5 pixels per unit gives 21.
        style.pixelSize = static_cast<int>(std::lround(t.fontSize * sy));
        if (style.pixelSize < 2) return;
        style.bold = t.bold;
        // The alignment counts along rows of three from the top left, so 5 is column 2, row 1:
        // right, at middle height.
        int col = static_cast<int>(t.alignment) % 3;
        int row = static_cast<int>(t.alignment) / 3;
        style.align = col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
        // The text is laid out in pixels, so the box width is converted too, rounded down to stay
        // inside the box and kept at 1 or more.
        style.wrapWidth = t.wrap ? std::max(1, static_cast<int>(std::floor(rc.w * sx))) : 0;
        style.lineSpacing = t.lineSpacing;
        Color colr = Mul(t.color, ButtonTint(t));
        colr.a *= groupAlpha;
        if (colr.a <= 0) {  // not seen this frame: rendered after it
            texts.Defer(t.text, style);
            return;
        }
        TextTexture tex = texts.Get(t.text, style);
        if (!tex.texture) return;
        // Back from pixels to local units, since the text is placed inside the box before the
        // matrix is applied.
        float w = tex.width / sx, h = tex.height / sy;
        float x = col == 0 ? rc.x : col == 1 ? rc.x + (rc.w - w) * 0.5f : rc.x + rc.w - w;
        float y = row == 0 ? rc.y + rc.h - h : row == 1 ? rc.y + (rc.h - h) * 0.5f : rc.y;
        // Whole pixels keep the glyphs sharp when nothing is rotated or scaled oddly.
        Vec2 origin = view.WorldToScreen(m.Apply({x, y + h}));
        // The text's upper-left corner moves to the nearest whole pixel, and all four corners get
        // that same shift in world units, so the size stays exact. A corner at 100.4 moves left by
        // 0.4 pixels.
        Vec2 snapped{std::round(origin.x), std::round(origin.y)};
        Vec2 delta = view.ScreenToWorld(snapped) - view.ScreenToWorld(origin);
        Vec2 c[4];
        Corners(m, {x, y, w, h}, c);
        for (auto& p : c) p += delta;
        Quad(tex.texture, c, 0, 0, 1, 1, colr);
    }
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& texts)
    : impl_(new Impl(renderer, sprites, texts)) {}

SceneRenderer::~SceneRenderer() {
    delete impl_;
}

// Sprites go first and texts get the time left over, which can be negative, as the sprite cache
// checks the clock only between pictures.
size_t SceneRenderer::WarmUp(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    size_t waiting = impl_->sprites.WarmUp(seconds);
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return waiting + impl_->texts.WarmUp(seconds - spent);
}

void SceneRenderer::Draw(World& world) {
    Impl& d = *impl_;
    // The caches begin the frame before the scene check, so sceneFrame_ is the number stamped on
    // what this very Draw fetches.
    d.sprites.NewFrame();
    d.texts.NewFrame();
    // A scene first drawn in frame 100 is settled in frame 103: large textures last used before
    // frame 100 are dropped, once per scene change. The wait lets pictures both scenes use be
    // drawn again and so kept.
    if (world.sceneName() != scene_) {
        scene_ = world.sceneName();
        sceneFrame_ = d.sprites.frame();
        sceneSettled_ = false;
    } else if (!sceneSettled_ && d.sprites.frame() >= sceneFrame_ + kSceneSettleFrames) {
        // By now the new scene has drawn what it shows; the last one's large pictures can go.
        d.sprites.DropUnusedSince(sceneFrame_, SpriteCache::kLargeTexture);
        sceneSettled_ = true;
    }
    // The drawing below reads the rectangles of images and texts, so the layout has to be finished
    // first.
    UiLayout::Run(world);
    d.view = Camera::MainView(world);
    // Used when the world has no main camera.
    Color bg{0.53f, 0.75f, 0.92f, 1.0f};
    if (Camera* cam = Camera::Main(world)) bg = cam->backgroundColor;
    SDL_SetRenderDrawBlendMode(d.r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.r, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(d.r);
    Color light = GlobalLight2D::Current(world);
    DrawList::Build(world, d.items);
    drawn_ = 0;
    bool clipping = false;
    for (const DrawItem& it : d.items) {
        if (it.clipped) {
            // Rounded outwards so that pixels partly inside are kept: from 10.4 to 20.2 gives x =
            // 10 and a width of 11.
            SDL_Rect clip{static_cast<int>(std::floor(it.clipX0)), static_cast<int>(std::floor(it.clipY0)),
                          static_cast<int>(std::ceil(it.clipX1 - std::floor(it.clipX0))),
                          static_cast<int>(std::ceil(it.clipY1 - std::floor(it.clipY0)))};
            // Nothing of the item can show. The clip already set stays, and the next item replaces
            // or clears it.
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(d.r, &clip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(d.r, nullptr);
            clipping = false;
        }
        switch (it.kind) {
            case DrawItem::Kind::Sprite: {
                auto& sr = *static_cast<SpriteRenderer*>(it.component);
                // The light reaches a sprite only if it is not marked unlit and its layer is one
                // the global light covers; particles have just the layer test.
                d.DrawSprite(sr, !sr.unlit && GlobalLight2D::Lights(sr.sortingLayer) ? light : Color{});
                break;
            }
            case DrawItem::Kind::Particles: {
                auto& ps = *static_cast<ParticleSystem*>(it.component);
                d.DrawParticles(ps, GlobalLight2D::Lights(ps.sortingLayer) ? light : Color{});
                break;
            }
            case DrawItem::Kind::Graphic:
                if (auto* img = dynamic_cast<Image*>(it.component))
                    d.DrawImage(*img, it.groupAlpha);
                else if (auto* txt = dynamic_cast<Text*>(it.component))
                    d.DrawText(*txt, it.groupAlpha);
                break;
        }
        // Counts list items: a particle system adds one however many particles it has, and an item
        // deferred for being transparent counts as well.
        ++drawn_;
    }
    // The clip belongs to the renderer and would otherwise cut whatever is drawn next with it.
    if (clipping) SDL_RenderSetClipRect(d.r, nullptr);
}

}  // namespace gp
