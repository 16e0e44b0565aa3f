// The effect shapes; each is a function of the frame's phase around the anchor.
#include "EffectPainter.h"

#include "Symbols.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// Paints one animation frame by looking up the effect's name in a table and calling the matching
// shape function with an Fx. That bundle carries the canvas by reference, the anchor, the frame
// size and two clocks: loop suits motion that must join up again, once suits effects that play
// through and end. The functions keep no state between frames, so frames can be painted in any
// order. Sizes are mostly fractions of the frame, and later calls paint over earlier ones, so the
// order within a function is its layering.
struct Fx {
    Canvas& c;
    // Offsets from here use canvas directions: negative y is up.
    Point o;        // anchor
    float w, h;     // frame size
    float loop;     // 0 ≤ loop < 1
    float once;     // 0 … 1 inclusive
    int frame;
    Colour col;

    float r() const { return std::min(w, h) / 2; }
    // Stays at 255 until once reaches from, then falls in a straight line to 0 on the last frame.
    // With from = 0.4 and once = 0.7 it is 255 * 0.5, cut to 127. from must stay below 1, or the
    // division fails.
    uint8_t fadeOut(float from = 0.4f) const {
        return static_cast<uint8_t>(255 * std::clamp(1 - (once - from) / (1 - from), 0.0f, 1.0f));
    }
};

// Alternates outer and inner radius over points * 2 vertices, with the first tip at angle turn
// from the x axis. Four points give 8 vertices, 45 degrees apart.
std::vector<Point> star(Point o, float outer, float inner, int points, float turn = 0) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn + kPi * i / points;
        const float rr = i % 2 ? inner : outer;
        pts.push_back({o.x + rr * std::cos(a), o.y + rr * std::sin(a)});
    }
    return pts;
}

void bullet(const Fx& f) {
    // A short tracer along x, centred on the anchor; alternate frames flicker.
    f.c.fillEllipse(f.o, f.w * 0.3f, f.h * 0.08f, f.col.shade(-0.2f));
    f.c.fillEllipse(f.o + Point{f.w * 0.08f, 0}, f.w * 0.18f, f.h * 0.045f, f.frame % 2 ? kWhite : f.col.shade(0.5f));
}
void shell(const Fx& f) {
    f.c.fillEllipse(f.o, f.r() * 0.35f, f.r() * 0.35f, f.col);
    // The highlight makes one full circle per loop, which looks like a spin.
    const float a = 2 * kPi * f.loop;
    f.c.fillEllipse(f.o + Point{std::cos(a), std::sin(a)} * f.r() * 0.18f, f.r() * 0.1f, f.r() * 0.1f, f.col.shade(0.5f));
}
void muzzle(const Fx& f) {
    // Swells over the first two frames, then shrinks. In a four-frame effect the scales are 0.7,
    // 1, about 0.67 and 0.5.
    const float s = f.frame == 0 ? 0.7f : f.frame == 1 ? 1.0f : 0.5f + 0.5f * (1 - f.once);
    // At full scale the flash reaches from the anchor to the right edge of the frame.
    const float len = (f.w - f.o.x) * s;
    f.c.fillPolygon(std::vector<Point>{f.o + Point{0, -f.h * 0.15f}, f.o + Point{len, -f.h * 0.4f * s}, f.o + Point{len * 0.8f, 0},
                                       f.o + Point{len, f.h * 0.4f * s}, f.o + Point{0, f.h * 0.15f}},
                    f.col.withAlpha(f.fadeOut(0.3f)));
    f.c.fillEllipse(f.o + Point{len * 0.3f, 0}, len * 0.3f, f.h * 0.12f, kWhite.withAlpha(f.fadeOut(0.3f)));
}
void spark(const Fx& f) {
    const float s = 0.35f + 0.65f * f.once;
    f.c.fillPolygon(star(f.o, f.r() * 0.9f * s, f.r() * 0.25f * s, 6, f.once), f.col.withAlpha(f.fadeOut(0.5f)));
    f.c.fillPolygon(star(f.o, f.r() * 0.5f * s, f.r() * 0.15f * s, 4, 0.4f), Colour{255, 230, 90, f.fadeOut(0.5f)});
}
void blast(const Fx& f) {
    // The square root makes the burst open fast and then slow down: a quarter of the way through,
    // it is already at half size. At once = 0 the discs have no size and only the ring's stroke
    // shows, as a small dot. On the last frame each layer's alpha has reached 0.
    const float grow = std::sqrt(f.once);
    f.c.fillEllipse(f.o, f.r() * 0.9f * grow, f.r() * 0.75f * grow, Colour{90, 80, 70, f.fadeOut(0.5f)});
    f.c.fillEllipse(f.o, f.r() * 0.75f * grow, f.r() * 0.6f * grow, f.col.withAlpha(f.fadeOut(0.3f)));
    f.c.fillEllipse(f.o, f.r() * 0.4f * grow, f.r() * 0.35f * grow, Colour{255, 240, 150, f.fadeOut(0.15f)});
    f.c.strokeEllipse(f.o, f.r() * 0.95f * grow, f.r() * 0.8f * grow, 4, kWhite.withAlpha(f.fadeOut(0.2f)));
}
void net(const Fx& f) {
    // Fully open once the effect is 0.625 through (1 / 1.6), and held there.
    const float s = 0.2f + 0.8f * std::min(1.0f, f.once * 1.6f);
    const float hw = f.w * 0.45f * s, hh = f.h * 0.4f * s;
    // Below 255, strokeLine also leaves out the round caps.
    const Colour line = f.col.withAlpha(f.once > 0.85f ? 160 : 255);
    for (int k = 0; k <= 8; ++k) {
        const float x = -hw + 2 * hw * k / 8, y = -hh + 2 * hh * k / 8;
        // The lower end sits at 0.8 of the upper one's x, so the net narrows towards the bottom.
        f.c.strokeLine(f.o + Point{x, -hh}, f.o + Point{x * 0.8f, hh}, 2, line);
        f.c.strokeLine(f.o + Point{-hw, y}, f.o + Point{hw, y}, 2, line);
    }
}
void fireball(const Fx& f) {
    // Three whole cycles per loop, so the size matches again where the animation wraps. A
    // fractional count would make it jump.
    const float flicker = 1 + 0.15f * std::sin(2 * kPi * f.loop * 3);
    // The tail narrows towards negative x, so the ball reads as flying along positive x.
    f.c.fillPolygon(std::vector<Point>{f.o + Point{-f.r() * 0.9f, -f.r() * 0.2f}, f.o + Point{0, -f.r() * 0.45f},
                                       f.o + Point{0, f.r() * 0.45f}, f.o + Point{-f.r() * 0.9f, f.r() * 0.2f}},
                    f.col.withAlpha(180));
    f.c.fillEllipse(f.o, f.r() * 0.45f * flicker, f.r() * 0.45f * flicker, f.col);
    f.c.fillEllipse(f.o, f.r() * 0.22f, f.r() * 0.22f, Colour{255, 230, 120, 255});
}
void flames(const Fx& f) {
    const int tongues = 5;
    for (int k = 0; k < tongues; ++k) {
        // Spreads the five tongues from -0.3 to 0.3 of the width around the anchor, 0.15 apart.
        const float x = f.w * (0.2f + 0.6f * k / (tongues - 1)) - f.w / 2;
        // Height swings between 0.15 and 0.55 of the frame. The k * 1.7 shift keeps neighbouring
        // tongues out of step.
        const float hgt = f.h * (0.35f + 0.2f * std::sin(2 * kPi * f.loop * 2 + k * 1.7f));
        const float base = f.h * 0.45f;
        const Point b = f.o + Point{x, base};
        f.c.fillPolygon(std::vector<Point>{b + Point{-f.w * 0.1f, 0}, b + Point{0, -hgt}, b + Point{f.w * 0.1f, 0}}, f.col);
        f.c.fillPolygon(std::vector<Point>{b + Point{-f.w * 0.05f, 0}, b + Point{0, -hgt * 0.55f}, b + Point{f.w * 0.05f, 0}},
                        Colour{255, 220, 90, 255});
    }
}
void flash(const Fx& f) {
    // Starts at about 0.31, peaks near once = 0.36 and is back to nearly nothing from about 0.82,
    // where the min holds the angle at half a turn.
    const float s = std::sin(kPi * std::min(1.0f, f.once * 1.1f + 0.1f));
    f.c.fillEllipse(f.o, f.r() * 0.9f * s, f.r() * 0.9f * s, f.col.withAlpha(150));
    f.c.fillPolygon(star(f.o, f.r() * s, f.r() * 0.3f * s, 8, f.once), f.col);
    f.c.fillEllipse(f.o, f.r() * 0.3f * s, f.r() * 0.3f * s, kWhite);
}
void plane(const Fx& f) {
    const float bob = 3 * std::sin(2 * kPi * f.loop);
    const Point o = f.o + Point{0, bob};
    f.c.fillEllipse(o, f.w * 0.4f, f.h * 0.1f, f.col);
    f.c.fillPolygon(std::vector<Point>{o + Point{-f.w * 0.05f, 0}, o + Point{f.w * 0.1f, 0}, o + Point{-f.w * 0.12f, -f.h * 0.4f},
                                       o + Point{-f.w * 0.2f, -f.h * 0.4f}},
                    f.col.shade(-0.3f));
    f.c.fillPolygon(std::vector<Point>{o + Point{-f.w * 0.36f, 0}, o + Point{-f.w * 0.42f, -f.h * 0.2f}, o + Point{-f.w * 0.3f, 0}}, f.col.shade(-0.3f));
    // The cosine shortens and flips the blade twice per loop, which looks like a propeller seen
    // from the side.
    const float prop = f.h * 0.15f * std::cos(2 * kPi * f.loop * 2);
    f.c.strokeLine(o + Point{f.w * 0.41f, -prop}, o + Point{f.w * 0.41f, prop}, 3, kBlack);
    f.c.fillEllipse(o + Point{-f.w * 0.02f, f.h * 0.04f}, f.w * 0.04f, f.h * 0.03f, Colour{220, 40, 40, 255});
}
void fallingBomb(const Fx& f) {
    const float wobble = 0.15f * std::sin(2 * kPi * f.loop);
    // Body and fin share this transform, so they rock as one piece about the anchor, by up to 0.15
    // radians either way.
    const Transform t = Transform::rotationAbout(f.o, wobble);
    f.c.fillEllipse(f.o + Point{0, f.h * 0.1f}, f.w * 0.25f, f.h * 0.3f, f.col, t);
    f.c.fillRect(f.o.x - f.w * 0.3f, f.o.y - f.h * 0.38f, f.w * 0.6f, f.h * 0.1f, f.col.shade(-0.3f), t);
}
void dust(const Fx& f) {
    for (int k = 0; k < 7; ++k) {
        // Each puff runs a seventh of a loop ahead of the one before. It rises, grows and fades
        // with its phase, so it is almost invisible when it jumps back to the bottom.
        const float phase = std::fmod(f.loop + k / 7.0f, 1.0f);
        const float x = -f.w * 0.45f + f.w * 0.9f * k / 6;
        const float rr = f.h * (0.15f + 0.15f * phase);
        f.c.fillEllipse(f.o + Point{x, f.h * 0.3f - f.h * 0.3f * phase}, rr * 1.3f, rr, f.col.withAlpha(static_cast<uint8_t>(220 * (1 - phase))));
    }
}
void brawl(const Fx& f) {
    dust(f);
    for (int k = 0; k < 3; ++k) {
        // Three stars a third of a turn apart make two full turns over once, so the last frame
        // puts them where the first did.
        const float a = 2 * kPi * (f.once * 2 + k / 3.0f);
        f.c.fillPolygon(star(f.o + Point{std::cos(a) * f.w * 0.25f, std::sin(a) * f.h * 0.2f}, 16, 6, 5), Colour{255, 230, 90, 255});
    }
}
void arrow(const Fx& f, bool up) {
    // The up arrow climbs with once and ends at its full shift; the down arrow sinks with loop and
    // stops just short, ready to start again.
    const float bob = f.h * 0.08f * (up ? -f.once : f.loop);
    drawSymbol(f.c, up ? "arrow_up" : "arrow_down", f.o.x - f.r() * 0.5f, f.o.y - f.r() * 0.5f + bob, f.r(), f.col);
}
void fall(const Fx& f) {
    // Travels from 0.4 of the height above the anchor to nearly 0.4 below. The streak drawn next
    // has its tip at y and widens upwards, behind the fall.
    const float y = -f.h * 0.4f + f.h * 0.8f * f.loop;
    f.c.fillPolygon(std::vector<Point>{f.o + Point{-f.w * 0.12f, y - f.h * 0.3f}, f.o + Point{f.w * 0.12f, y - f.h * 0.3f}, f.o + Point{0, y}},
                    f.col.withAlpha(160));
    f.c.fillEllipse(f.o + Point{0, y}, f.w * 0.14f, f.w * 0.14f, f.col);
}
void shockwave(const Fx& f) {
    const float s = 0.2f + 0.8f * f.once;
    f.c.strokeEllipse(f.o, f.w * 0.45f * s, f.h * 0.25f * s, 8, f.col.withAlpha(f.fadeOut(0.3f)));
    f.c.strokeEllipse(f.o, f.w * 0.3f * s, f.h * 0.16f * s, 5, kWhite.withAlpha(f.fadeOut(0.2f)));
}
void warning(const Fx& f) {
    if (f.frame % 2 == 0) drawSymbol(f.c, "warning", f.o.x - f.r() * 0.9f, f.o.y - f.r() * 0.9f, f.r() * 1.8f, f.col);
    else drawSymbol(f.c, "warning", f.o.x - f.r() * 0.8f, f.o.y - f.r() * 0.8f, f.r() * 1.6f, f.col.shade(-0.3f));
}
void heal(const Fx& f) {
    for (int k = 0; k < 3; ++k) {
        const float x = (k - 1) * f.w * 0.25f;
        // The signs rise 0.6 of the height, staggered by 0.3 of the run, and wrap to the bottom.
        // The sign with k = 2 starts at phase 0.6 and wraps at once = 0.4. Their alpha depends on
        // once alone, so all three fade together.
        const float y = f.h * 0.3f - f.h * 0.6f * std::fmod(f.once + k * 0.3f, 1.0f);
        const Point p = f.o + Point{x, y};
        const float s = f.r() * 0.18f;
        const Colour c = f.col.withAlpha(f.fadeOut(0.6f));
        f.c.fillRect(p.x - s * 0.3f, p.y - s, s * 0.6f, s * 2, c);
        f.c.fillRect(p.x - s, p.y - s * 0.3f, s * 2, s * 0.6f, c);
    }
}
void marker(const Fx& f) {
    const float bob = f.h * 0.06f * std::sin(2 * kPi * f.loop);
    const float s = f.r() * 0.45f;
    const Point p = f.o + Point{0, bob};
    f.c.fillPolygon(std::vector<Point>{p + Point{0, -s}, p + Point{s * 0.7f, 0}, p + Point{0, s}, p + Point{-s * 0.7f, 0}}, f.col);
    f.c.fillPolygon(std::vector<Point>{p + Point{0, -s * 0.5f}, p + Point{s * 0.3f, 0}, p + Point{0, s * 0.5f}, p + Point{-s * 0.3f, 0}}, kWhite);
}
void ready(const Fx& f) {
    const float s = 1 - 0.6f * f.once;
    f.c.strokeEllipse(f.o, f.r() * 0.9f * s, f.r() * 0.9f * s, 6, f.col.withAlpha(f.fadeOut(0.6f)));
    // Opposite to the ring: as s drops from 1 to 0.4, this factor rises from 0.4 to 1, so the star
    // opens while the ring closes in.
    f.c.fillPolygon(star(f.o, f.r() * 0.5f * (1 - s + 0.4f), f.r() * 0.15f, 4, f.once * kPi), kWhite.withAlpha(f.fadeOut(0.5f)));
}
void sparkle(const Fx& f) {
    // Runs from 0.1 up to 1 at the middle and back to 0.1, so the sparkle never vanishes at either
    // end.
    const float s = std::sin(kPi * f.once) * 0.9f + 0.1f;
    f.c.fillPolygon(star(f.o, f.r() * 0.9f * s, f.r() * 0.12f, 4, kPi / 4 * f.once), f.col);
    f.c.fillEllipse(f.o, f.r() * 0.15f * s, f.r() * 0.15f * s, kWhite);
}
void lamp(const Fx& f) {
    // Swings between 0.5 and 1. The two glow discs follow it while the bright core keeps its size.
    const float pulse = 0.75f + 0.25f * std::sin(2 * kPi * f.loop);
    f.c.fillEllipse(f.o, f.r() * 0.9f * pulse, f.r() * 0.9f * pulse, f.col.withAlpha(90));
    f.c.fillEllipse(f.o, f.r() * 0.5f * pulse, f.r() * 0.5f * pulse, f.col.withAlpha(170));
    f.c.fillEllipse(f.o, f.r() * 0.25f, f.r() * 0.3f, Colour{255, 250, 220, 255});
}
void flag(const Fx& f) {
    const Point pole = f.o + Point{-f.w * 0.35f, f.h * 0.45f};
    f.c.strokeLine(pole, pole + Point{0, -f.h * 0.85f}, 4, Colour{110, 80, 50, 255});
    std::vector<Point> cloth;
    const Point top = pole + Point{0, -f.h * 0.85f};
    for (int k = 0; k <= 8; ++k) {
        const float x = f.w * 0.7f * k / 8;
        cloth.push_back(top + Point{x, f.h * 0.05f * std::sin(2 * kPi * (f.loop + k / 8.0f))});
    }
    // The lower edge is walked from right to left, so the outline closes without crossing itself.
    // It uses the same wave as the upper edge, which keeps the cloth 0.35 of the height tall
    // everywhere.
    for (int k = 8; k >= 0; --k) {
        const float x = f.w * 0.7f * k / 8;
        cloth.push_back(top + Point{x, f.h * 0.35f + f.h * 0.05f * std::sin(2 * kPi * (f.loop + k / 8.0f))});
    }
    f.c.fillPolygon(cloth, f.col);
}
void smoke(const Fx& f) {
    for (int k = 0; k < 4; ++k) {
        // Four puffs a quarter of a loop apart. Each grows from 0.12 towards 0.27 of the width as
        // it rises and thins out, which hides its restart at the bottom.
        const float phase = std::fmod(f.loop + k / 4.0f, 1.0f);
        const float rr = f.w * (0.12f + 0.15f * phase);
        f.c.fillEllipse(f.o + Point{f.w * 0.1f * std::sin(phase * 6), f.h * 0.4f - f.h * 0.8f * phase}, rr, rr,
                        f.col.withAlpha(static_cast<uint8_t>(200 * (1 - phase))));
    }
}
void bell(const Fx& f) {
    const float swing = 0.4f * std::sin(2 * kPi * f.loop);
    const Point pivot = f.o + Point{0, -f.h * 0.4f};
    // Bell and clapper turn about the same point near the top, so they swing together.
    const Transform t = Transform::rotationAbout(pivot, swing);
    f.c.fillPolygon(std::vector<Point>{pivot + Point{-f.w * 0.12f, f.h * 0.1f}, pivot + Point{f.w * 0.12f, f.h * 0.1f},
                                       pivot + Point{f.w * 0.3f, f.h * 0.65f}, pivot + Point{-f.w * 0.3f, f.h * 0.65f}},
                    f.col, t);
    f.c.fillEllipse(pivot + Point{0, f.h * 0.7f}, f.w * 0.07f, f.w * 0.07f, f.col.shade(-0.4f), t);
}

using EffectFn = std::function<void(const Fx&)>;

// Built on the first call and shared afterwards. arrow takes a second argument, so it is wrapped
// in two lambdas to fit EffectFn. A new effect needs an entry here, or paintEffectFrame rejects
// its name.
const std::map<std::string, EffectFn, std::less<>>& effects() {
    static const std::map<std::string, EffectFn, std::less<>> table{
        {"bullet", bullet}, {"shell", shell}, {"muzzle", muzzle}, {"spark", spark}, {"blast", blast}, {"net", net},
        {"fireball", fireball}, {"flames", flames}, {"flash", flash}, {"plane", plane}, {"falling_bomb", fallingBomb},
        {"dust", dust}, {"brawl", brawl}, {"arrow_up", [](const Fx& f) { arrow(f, true); }},
        {"arrow_down", [](const Fx& f) { arrow(f, false); }}, {"fall", fall}, {"shockwave", shockwave},
        {"warning", warning}, {"heal", heal}, {"marker", marker}, {"ready", ready}, {"sparkle", sparkle},
        {"lamp", lamp}, {"flag", flag}, {"smoke", smoke}, {"bell", bell}};
    return table;
}

}  // namespace

Canvas paintEffectFrame(const Animation& a, int frame) {
    const auto it = effects().find(a.effect);
    if (it == effects().end()) throw std::invalid_argument("unknown effect \"" + a.effect + "\" in " + a.name);
    Canvas canvas(a.width, a.height);
    // Divides by the frame count, so it never reaches 1: four frames give 0, 0.25, 0.5 and 0.75,
    // and the next step would be frame 0 again. frames must be at least 1.
    const float loop = static_cast<float>(frame) / a.frames;
    // Divides by one less, so the last frame lands on 1: four frames give 0, 1/3, 2/3 and 1. A
    // single frame takes 1 directly, which avoids dividing by zero and shows the effect's end
    // state.
    const float once = a.frames > 1 ? static_cast<float>(frame) / (a.frames - 1) : 1;
    it->second(Fx{canvas, {static_cast<float>(a.anchorX), static_cast<float>(a.anchorY)}, static_cast<float>(a.width),
                  static_cast<float>(a.height), loop, once, frame, a.colour});
    return canvas;
}

}  // namespace artgen
