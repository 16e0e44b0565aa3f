// Mounts (cavalry horse, motorbike), vehicles (armoured car, tank) and fixed structures
// (bunker, watchtower, wall, sentry and cannon towers, trap, support post) in figure units.
#include "FigureParts.h"

#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

// Builds each machine from simple shapes around an origin on the ground, with heights as negative
// y. The three draw functions at the end choose a body by name; structures are resized first, and
// mounts add a rider through drawHuman. Movement comes only from the pose: dx and dy shift mounts
// and vehicles, wheel drives the gait and exhaust, recoil and flash the guns, glow and breathe the
// structures. Shapes are painted in call order, so moving a call changes what covers what.
constexpr Colour kGunMetal{60, 60, 66, 255};
constexpr Colour kWood{120, 84, 48, 255};
constexpr Colour kSandbag{176, 156, 110, 255};

// The rider sits on the mount: the human drawn higher with bent legs.
void drawRider(const FigureFrame& f, float seatHeight, float lean) {
    Pose seated = f.pose;
    seated.dy = seatHeight - 46 + f.pose.dy * 0.3f;
    seated.legFront = 1.1f;
    seated.kneeFront = 1.4f;
    seated.legBack = 0.9f;
    seated.kneeBack = 1.3f;
    seated.lean = lean;
    // Puts the front arm forward only when the pose is not using it. A firing frame, or an arm
    // already at 0.5 or more, keeps its own angle.
    if (f.pose.flash == 0 && f.pose.armFront < 0.5f) seated.armFront = 1.0f;
    drawHuman(FigureFrame{f.canvas, f.units, f.figure, seated, f.large});
}

void horse(const FigureFrame& f) {
    const Pose& p = f.pose;
    const Colour coat{120, 80, 50, 255};
    const float bob = p.dy * 0.5f;
    const float s = std::sin(p.wheel);
    for (int k = 0; k < 4; ++k) {
        // Legs 0 and 1 stand at 22 and 28, legs 2 and 3 at -26 and -20.
        const float x = k < 2 ? 22.0f + 6 * k : -26.0f + 6 * (k - 2);
        // Odd and even legs swing in opposite directions, so each pair scissors. The odd ones are
        // also darker, which sets them apart as the far side. Both leg segments are 17 long,
        // matching the hip height of 34.
        const float swing = (k % 2 ? s : -s) * 0.5f;
        const Point hipPt{x + p.dx, -34 - bob};
        const Point knee = hipPt + limbDirection(swing) * 17;
        f.line(hipPt, knee, 6, k % 2 ? coat.shade(-0.3f) : coat);
        f.line(knee, knee + limbDirection(swing * 0.3f - 0.2f) * 17, 5, k % 2 ? coat.shade(-0.3f) : coat);
    }
    // The body goes over the legs to hide their upper ends.
    f.oval({p.dx, -44 - bob}, 34, 13, coat);
    f.line({p.dx + 26, -48 - bob}, {p.dx + 40, -66 - bob}, 11, coat);
    f.oval({p.dx + 46, -66 - bob}, 10, 6, coat);
    f.line({p.dx - 32, -48 - bob}, {p.dx - 44, -30 - bob + 4 * s}, 4, Colour{40, 30, 20, 255});
    // The seat rises with the horse, and drawRider adds its own 0.3 of dy. With dy 4 the horse
    // rises by 2 and the rider by 3.2, so he bounces a little in the saddle.
    drawRider(f, 56 + bob, 0.1f);
}

void motorbike(const FigureFrame& f) {
    const Pose& p = f.pose;
    // A centre height equal to the radius rests the wheel on the ground line; the car and the tank
    // follow the same rule.
    f.wheel({p.dx - 28, -13}, 13);
    f.wheel({p.dx + 30, -13}, 13);
    f.poly({{p.dx - 28, -16}, {p.dx - 10, -34}, {p.dx + 20, -32}, {p.dx + 30, -16}, {p.dx + 8, -20}}, f.body().shade(-0.2f));
    f.line({p.dx + 20, -32}, {p.dx + 26, -46}, 3, kGunMetal);
    f.rect(p.dx - 12, -30, 20, 10, kGunMetal);
    // Exhaust shows only while the wheel phase is not zero. The second puff is further back,
    // larger and fainter: radius 7 and alpha 120 against 5 and 180.
    if (p.wheel != 0) {
        for (int k = 0; k < 2; ++k)
            f.disc({p.dx - 44 - 10 * k - 6 * std::sin(p.wheel), -16.0f - 4.0f * k}, 5.0f + 2 * k, Colour{170, 170, 170, static_cast<uint8_t>(180 - 60 * k)});
    }
    drawRider(f, 38, 0.35f);
}

void car(const FigureFrame& f) {
    const Pose& p = f.pose;
    // Recoil is taken from the x of the whole car, so hull, gun, flash and wheels all jump back
    // together.
    const float x = p.dx - p.recoil, y = -p.dy * 0.3f;
    f.poly({{x - 52, y - 16}, {x - 48, y - 46}, {x + 30, y - 46}, {x + 50, y - 30}, {x + 52, y - 16}}, f.body());
    f.rect(x - 40, y - 42, 24, 10, f.dark());
    f.rect(x - 18, y - 60, 26, 14, f.body().shade(-0.2f));
    f.line({x + 8, y - 54}, {x + 40, y - 54}, 5, kGunMetal);
    if (p.flash > 0) f.flash({x + 46, y - 54}, 8);
    f.wheel({x - 30, y - 12}, 12);
    f.wheel({x + 30, y - 12}, 12);
}

void tank(const FigureFrame& f) {
    const Pose& p = f.pose;
    const float x = p.dx, y = -p.dy * 0.2f;
    f.poly({{x - 58, y - 22}, {x + 58, y - 22}, {x + 50, y}, {x - 50, y}}, Colour{50, 50, 50, 255});
    for (int k = 0; k < 5; ++k) f.wheel({x - 40 + 20.0f * k, y - 10}, 8);
    f.poly({{x - 50, y - 22}, {x - 44, y - 42}, {x + 40, y - 42}, {x + 52, y - 22}}, f.body());
    f.poly({{x - 24, y - 42}, {x - 20, y - 62}, {x + 14, y - 62}, {x + 20, y - 42}}, f.body().shade(-0.15f));
    // On the tank only the barrel recoils. Both ends move by the same amount, so it keeps its
    // length, and the flash subtracts the same recoil to stay at the muzzle.
    f.line({x + 14 - p.recoil, y - 54}, {x + 62 - p.recoil, y - 56}, 7, f.dark());
    if (p.flash > 0) f.flash({x + 68 - p.recoil, y - 56}, 12);
    f.disc({x - 4, y - 52}, 4, f.dark());
}

void bunker(const FigureFrame& f) {
    const Pose& p = f.pose;
    std::vector<Point> dome{{-62, 0}};
    for (int k = 0; k <= 16; ++k) {
        // Runs from pi to two pi, where the sine is negative and so points up. The points go from
        // (-62, 0) over (0, -46) to (62, 0), half an ellipse standing on the ground.
        const float a = kPi + kPi * k / 16;
        dome.push_back({62 * std::cos(a), 46 * std::sin(a)});
    }
    f.poly(dome, f.body());
    // Alternate rows are staggered: the first has four bags at -42, -14, 14 and 42, the second
    // three at -32, -4 and 24.
    for (int row = 0; row < 3; ++row)
        for (int k = -3 + row % 2; k <= 3; k += 2)
            f.oval({k * 14.0f - 4 * (row % 2), -6.0f - row * 12}, 9, 5, kSandbag.shade(-0.1f * row));
    f.rect(-10, -40, 36, 8, Colour{20, 20, 20, 255});
    f.line({18 - p.recoil, -36}, {54 - p.recoil, -36}, 5, kGunMetal);
    if (p.flash > 0) f.flash({60 - p.recoil, -36}, 9);
}

void watchtower(const FigureFrame& f) {
    const Pose& p = f.pose;
    f.line({-30, 0}, {-18, -86}, 6, kWood);
    f.line({30, 0}, {18, -86}, 6, kWood);
    f.line({-27, -20}, {25, -60}, 3, kWood);
    f.line({27, -20}, {-25, -60}, 3, kWood);
    // The cabin reaches down to -84 and the legs up to -86, so their ends disappear behind it.
    f.rect(-30, -112, 60, 28, f.body());
    f.poly({{-38, -112}, {0, -128}, {38, -112}}, f.dark());
    f.rect(-12, -104, 24, 10, Colour{20, 20, 20, 255});
    f.line({0 - p.recoil, -100}, {40 - p.recoil, -108}, 7, kGunMetal);
    if (p.flash > 0) f.flash({46 - p.recoil, -109}, 11);
}

void wall(const FigureFrame& f) {
    const Pose& p = f.pose;
    f.rect(-40, -112, 80, 112, f.body());
    // Four battlements, 14 wide at steps of 22, leave gaps of 8 and end exactly at the wall's
    // right edge: -40 + 66 + 14 = 40.
    for (int k = 0; k < 4; ++k) f.rect(-40 + k * 22.0f, -124, 14, 12, f.body());
    for (int row = 0; row < 9; ++row) {
        f.rect(-40, -12.0f * row - 1, 80, 1.5f, f.dark());
        // Odd rows shift their upright joints by 10, half a brick, for a normal brick bond.
        for (int k = 0; k < 4; ++k) f.rect(-40 + k * 20.0f + (row % 2) * 10, -12.0f * (row + 1), 1.5f, 12, f.dark());
    }
    // Flag on top waves with the idle phase.
    f.line({0, -124}, {0, -150}, 2, kWood);
    f.poly({{0, -150}, {16, -146 + 3 * p.breathe}, {0, -140}}, Colour{220, 40, 40, 255});
}

// Both kinds share the masonry and roof. Only the weapon differs, and with it the muzzle position
// and the size of the flash.
void tower(const FigureFrame& f, bool cannon) {
    const Pose& p = f.pose;
    f.poly({{-20, 0}, {-14, -96}, {14, -96}, {20, 0}}, f.body());
    for (int row = 1; row < 8; ++row) f.rect(-18, -12.0f * row, 36, 1.5f, f.dark());
    f.rect(-24, -118, 48, 22, f.body().shade(-0.15f));
    f.poly({{-28, -118}, {0, -130}, {28, -118}}, f.dark());
    if (cannon) {
        f.disc({-2, -106}, 9, kGunMetal);
        f.line({0 - p.recoil, -108}, {30 - p.recoil, -116}, 8, kGunMetal);
        if (p.flash > 0) f.flash({35 - p.recoil, -117}, 10);
    } else {
        f.disc({2, -112}, 5, Colour{236, 196, 160, 255});
        f.line({2 - p.recoil, -106}, {28 - p.recoil, -106}, 3, kGunMetal);
        if (p.flash > 0) f.flash({31 - p.recoil, -106}, 6);
    }
}

void trap(const FigureFrame& f) {
    const Pose& p = f.pose;
    // Jaws close while the trap strikes (the support class lifts them with glow).
    const float close = p.glow;
    f.oval({0, -3}, 40, 6, Colour{60, 50, 40, 255});
    for (int side = -1; side <= 1; side += 2) {
        // Each jaw is a fan from upright out to this angle. Glow 0 gives 1.2 radians and glow 1
        // gives 0.1, so the outer tip moves from about (30, -11) to (3, -23), mirrored for the
        // other side.
        const float a = side * (1.2f - 1.1f * close);
        std::vector<Point> jaw{{0, -4}};
        for (int k = 0; k <= 6; ++k) {
            // Switching between two radii along the edge cuts the teeth.
            const float r = k % 2 ? 26.0f : 32.0f;
            const float ang = a * k / 6;
            jaw.push_back({side * r * std::sin(std::fabs(ang)) * 1.0f, -4 - r * std::cos(ang) * 0.6f});
        }
        f.poly(jaw, f.body());
    }
    // The spark appears only near the end of the strike, at the height where the closed tips meet.
    if (close > 0.8f) f.flash({0, -22}, 10);
}

void post(const FigureFrame& f) {
    const Pose& p = f.pose;
    f.poly({{-32, 0}, {0, -44}, {32, 0}}, f.body());
    f.poly({{-8, 0}, {0, -30}, {8, 0}}, f.dark());
    f.line({20, 0}, {20, -110}, 3, kWood);
    f.rect(20, -110, 28, 18, kWhite);
    f.rect(31, -107, 6, 12, Colour{220, 30, 30, 255});
    f.rect(28, -104, 12, 6, Colour{220, 30, 30, 255});
    // The ring grows and brightens together: glow 0.5 gives radius 40 and alpha 115. Glow must
    // stay below about 1.1, or the alpha no longer fits in uint8_t.
    if (p.glow > 0) f.ring({0, -30}, 30 + 20 * p.glow, 4, Colour{80, 240, 120, static_cast<uint8_t>(230 * p.glow)});
}

// Structures are drawn in units of their own; this fits each to its frame (traps lie flat and
// small, the wall and its flag fill most of the tall frame).
FigureFrame scaled(const FigureFrame& f, float factor) {
    return FigureFrame{f.canvas, f.units.then(Transform::scaling(factor, factor)), f.figure, f.pose, f.large};
}

}  // namespace

// Any body other than "horse" is drawn as a motorbike, and drawVehicle likewise falls back to the
// car. Only drawStructure rejects unknown names, so a new mount or vehicle needs its own branch
// here.
void drawMount(const FigureFrame& f) {
    if (f.figure.body == "horse") horse(f);
    else motorbike(f);
}

void drawVehicle(const FigureFrame& f) {
    if (f.figure.body == "tank") tank(f);
    else car(f);
}

void drawStructure(const FigureFrame& frame) {
    const std::string& b = frame.figure.body;
    // An unknown body gets factor 1 here and is rejected by the chain below, so a new structure
    // has to be added there and, if it needs resizing, here as well.
    const FigureFrame f = scaled(frame, b == "trap" ? 0.7f : b == "wall" ? 0.82f : b == "sentry" || b == "cannon_tower" ? 0.95f : 1.0f);
    if (b == "bunker") bunker(f);
    else if (b == "watchtower") watchtower(f);
    else if (b == "wall") wall(f);
    else if (b == "sentry") tower(f, false);
    else if (b == "cannon_tower") tower(f, true);
    else if (b == "trap") trap(f);
    else if (b == "post") post(f);
    else throw std::invalid_argument("unknown body \"" + b + "\"");
}

}  // namespace artgen
