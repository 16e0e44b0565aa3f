// How a figure stands in one frame of an act: the motion of each act (idle breathing, running
// legs, attack swing, hurt flash, death fall, ...) as joint angles and offsets.
#pragma once

#include "Colour.h"

#include <string_view>

namespace artgen {

// Lengths in figure units (a standing soldier is 100 tall), angles in radians. Limb angles are
// measured from hanging straight down, positive towards the facing side (right).
struct Pose {
    float dx = 0, dy = 0;  // body offset; dy > 0 lifts the body
    float lean = 0;        // torso tilt forward
    float tilt = 0;        // whole figure about the feet; negative falls backwards
    float slide = 0;       // whole figure moved forward before tilting, so a fall stays in the frame
    float legFront = 0, legBack = 0, kneeFront = 0, kneeBack = 0;
    float armFront = 0.2f, armBack = -0.15f, elbowFront = 0.3f, elbowBack = 0.2f;
    float breathe = 0;       // torso stretch
    float weaponSwing = 0;   // weapon angle relative to the forearm
    float recoil = 0;        // guns and machines kick back
    float flash = 0;         // 0..1 muzzle flash / strike highlight
    float throwPhase = -1;   // 0..1 flight of a thrown object after release, -1 none
    float glow = 0;          // 0..1 aura (skills, heals)
    float wheel = 0;         // wheel and track phase, radians
    float tintAmount = 0;
    Colour tint;
    float alpha = 1;
};

enum class WeaponClass { Melee, Gun, Thrower, Mortar, Support };

WeaponClass weaponClass(std::string_view weapon);

// Throws std::invalid_argument for an unknown motion.
Pose poseFor(std::string_view motion, int frame, int frames, WeaponClass weapon);

}  // namespace artgen
