// Motions as functions of the frame's phase.
#include "Pose.h"

#include "Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// Computes how a figure stands in one frame of a named act. poseFor turns the frame number into
// two phases, one for motions that repeat and one for motions that run to an end, and starts from
// a default Pose. Each act then sets only the fields it moves, so the rest keep their defaults.
// Attacks are split further by weapon class. This easing helper clamps its input, so a stage of a
// motion stays at 0 before its start and at 1 after its end, and stages can simply be added up.
float smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// Everything that moves follows one sine cycle, so the last frame leads back into the first. In an
// 8-frame sheet, frame 2 has phase 0.25 and the full stretch of 1.6.
void idle(Pose& p, float loop) {
    p.breathe = 1.6f * std::sin(2 * kPi * loop);
    p.dy = 0.6f * std::sin(2 * kPi * loop);
    p.armFront = 0.25f + 0.06f * std::sin(2 * kPi * loop);
    p.legFront = 0.06f;
    p.legBack = -0.06f;
}

void run(Pose& p, float loop) {
    const float s = std::sin(2 * kPi * loop);
    p.legFront = 0.6f * s;
    p.legBack = -0.6f * s;
    // A knee bends only while its own leg is behind the body, so the two never bend together.
    p.kneeFront = 0.9f * std::max(0.0f, -s);
    p.kneeBack = 0.9f * std::max(0.0f, s);
    p.armFront = 0.5f - 0.45f * s;
    p.armBack = 0.45f * s - 0.1f;
    // The body bobs twice a cycle: highest as the legs pass each other, lowest when they are
    // furthest apart.
    p.dy = 3 * std::fabs(std::cos(2 * kPi * loop));
    p.lean = 0.18f;
    p.wheel = 2 * kPi * loop;
}

void attack(Pose& p, float once, WeaponClass weapon) {
    switch (weapon) {
    case WeaponClass::Melee: {
        // Wind up behind the head, strike across, recover.
        const float up = smooth(once / 0.4f), down = smooth((once - 0.4f) / 0.25f), back = smooth((once - 0.75f) / 0.25f);
        // The weights cancel, so the arm ends where it began: 0.25 at rest, 2.65 at phase 0.4,
        // -0.25 at 0.65 and 0.25 again at 1.
        p.armFront = 0.25f + 2.4f * up - 2.9f * down + 0.5f * back;
        p.elbowFront = 0.2f;
        p.weaponSwing = 0.6f * up - 0.9f * down;
        p.lean = -0.12f * up + 0.3f * down - 0.18f * back;
        p.dx = 8 * down - 8 * back;
        p.legFront = 0.35f * down;
        p.legBack = -0.3f * down;
        p.flash = once >= 0.45f && once < 0.75f ? 1.0f : 0.0f;
        break;
    }
    case WeaponClass::Gun: {
        // The shot is a window of phase, not a fixed frame: with 8 frames it covers frames 3 and
        // 4. A very short sheet can step over it, as 2 frames give only phases 0 and 1.
        const bool shot = once >= 0.35f && once < 0.6f;
        p.armFront = 1.45f;
        p.elbowFront = 0.0f;
        p.armBack = 1.2f;
        p.elbowBack = 0.4f;
        p.recoil = shot ? 4.0f : 0.0f;
        p.flash = shot ? 1.0f : 0.0f;
        p.lean = shot ? -0.08f : 0.02f;
        p.legFront = 0.2f;
        p.legBack = -0.2f;
        break;
    }
    case WeaponClass::Thrower: {
        const float up = smooth(once / 0.45f), out = smooth((once - 0.45f) / 0.2f);
        p.armFront = 0.2f + 2.6f * up - 1.2f * out;
        p.lean = -0.15f * up + 0.25f * out;
        p.legFront = 0.3f * out;
        // The object leaves at 0.55, while the arm is still swinging forward, and its flight
        // reaches 1 on the last frame.
        p.throwPhase = once >= 0.55f ? (once - 0.55f) / 0.45f : -1;
        break;
    }
    case WeaponClass::Mortar: {
        const bool shot = once >= 0.4f && once < 0.65f;
        p.armFront = 0.9f;
        p.armBack = 0.7f;
        p.kneeFront = 0.6f;
        p.kneeBack = 0.8f;
        p.legFront = 0.4f;
        p.dy = -6;
        p.recoil = shot ? 3.0f : 0.0f;
        p.flash = shot ? 1.0f : 0.0f;
        // The flight starts shortly after the flash; at phase 0.725 it is half done.
        p.throwPhase = once >= 0.45f ? (once - 0.45f) / 0.55f : -1;
        break;
    }
    case WeaponClass::Support: {
        // Half a sine wave: zero on the first and last frame, full in the middle.
        const float lift = std::sin(kPi * once);
        p.armFront = 0.3f + 2.2f * lift;
        p.armBack = -0.1f + 0.8f * lift;
        p.glow = lift;
        p.dy = 2 * lift;
        break;
    }
    }
}

}  // namespace

// Unlisted names, misspelt ones included, fall through to Melee without an error, unlike an
// unknown motion in poseFor.
WeaponClass weaponClass(std::string_view weapon) {
    if (weapon == "rifle" || weapon == "mg" || weapon == "sniper" || weapon == "pistol" || weapon == "flamer")
        return WeaponClass::Gun;
    if (weapon == "grenade" || weapon == "bomb" || weapon == "gas") return WeaponClass::Thrower;
    if (weapon == "mortar" || weapon == "cannon") return WeaponClass::Mortar;
    if (weapon == "medkit" || weapon == "bugle" || weapon == "flag" || weapon == "none") return WeaponClass::Support;
    return WeaponClass::Melee;
}

Pose poseFor(std::string_view motion, int frame, int frames, WeaponClass weapon) {
    // The phase stops short of 1, because frame 0 follows and would otherwise be shown twice. The
    // frame count must be at least 1.
    const float loop = static_cast<float>(frame) / frames;                           // loops: 0 ≤ t < 1
    const float once = frames > 1 ? static_cast<float>(frame) / (frames - 1) : 1;   // one-shots end on 1
    Pose p;
    if (motion == "idle") {
        idle(p, loop);
    } else if (motion == "run") {
        run(p, loop);
    } else if (motion == "attack") {
        attack(p, once, weapon);
    } else if (motion == "attack2") {
        // The second attack uses the gun pose whatever weapon was passed in.
        attack(p, once, WeaponClass::Gun);
    } else if (motion == "hurt") {
        // A white flash, then red, while knocked back.
        p.tint = frame == 0 ? kWhite : Colour{255, 40, 40, 255};
        // Only frames 0 and 1 are tinted; from frame 2 the amount is 0 and the red has no effect.
        p.tintAmount = frame == 0 ? 0.75f : frame == 1 ? 0.5f : 0.0f;
        p.dx = -6 * (1 - once);
        p.lean = -0.3f * (1 - once * 0.5f);
        p.armFront = 0.9f;
        p.armBack = 0.7f;
    } else if (motion == "fall") {
        // The tilt ends just short of a quarter turn backwards (about 1.57), with the slide moving
        // the figure the other way.
        p.tilt = -1.5f * smooth(once);
        p.slide = 45 * smooth(once);
        p.armFront = 1.2f * once;
        p.armBack = 1.6f * once;
        p.legFront = 0.3f * once;
        p.alpha = 1 - 0.3f * once;
    } else if (motion == "skill") {
        // The factor 1.5 brings the arms to full height at two thirds of the act, and the clamp in
        // smooth holds them there.
        p.armFront = p.armBack = 2.8f * smooth(once * 1.5f);
        p.glow = std::sin(kPi * once);
        p.flash = once > 0.6f ? 1.0f : 0.0f;
        p.dy = 4 * std::sin(kPi * once);
    } else if (motion == "win") {
        p.armFront = p.armBack = 2.9f;
        // Two hops, touching the ground at phases 0, 0.5 and 1.
        p.dy = 8 * std::fabs(std::sin(2 * kPi * once));
    } else if (motion == "cheer") {
        p.armFront = 2.5f + 0.4f * std::sin(4 * kPi * once);
        p.armBack = -0.1f;
    } else if (motion == "jump") {
        p.dy = 40 * std::sin(kPi * once);
        p.kneeFront = p.kneeBack = 1.3f * std::sin(kPi * once);
        p.legFront = 0.6f * std::sin(kPi * once);
        p.armFront = p.armBack = 2.0f * std::sin(kPi * once);
    } else if (motion == "fly") {
        p.tilt = -2.5f * once;
        p.dy = 30 * once;
        p.slide = 20 * once;
        p.armFront = p.armBack = 2.5f;
        p.alpha = 1 - 0.5f * once;
        p.flash = frame == 0 ? 1.0f : 0.0f;
    } else if (motion == "dance") {
        // The multipliers 3, 4 and 5 are whole numbers of cycles, so the limbs move out of step
        // yet all join up when the sheet repeats.
        p.lean = 0.25f * std::sin(2 * kPi * loop * 3);
        p.armFront = 2.0f + 0.8f * std::sin(2 * kPi * loop * 5);
        p.armBack = 1.4f + 0.8f * std::cos(2 * kPi * loop * 4);
        p.dy = 2 * std::fabs(std::sin(2 * kPi * loop * 3));
        p.weaponSwing = 0.8f * std::sin(2 * kPi * loop * 5);
    } else {
        throw std::invalid_argument("unknown motion \"" + std::string(motion) + "\"");
    }
    return p;
}

}  // namespace artgen
