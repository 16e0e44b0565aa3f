// Frame set-up for unit figures and the humanoid silhouette with its weapons.
#include "FigurePainter.h"

#include "FigureParts.h"

#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

// Paints one frame of a unit by layering flat shapes from back to front. paintFigureFrame turns
// the motion and frame number into a Pose, builds the unit-to-pixel transform, bundles them with
// the canvas into a FigureFrame and picks a drawing routine by body name. For people that is
// drawHuman, which derives the joints from the pose and calls drawHeadgear and drawWeapon between
// its body layers. The order of calls is the depth order, so moving a call changes what covers
// what. Tint and fade come last, on the finished pixels.
constexpr Colour kSkin{236, 196, 160, 255};
constexpr Colour kSteel{210, 214, 222, 255};
constexpr Colour kWood{120, 84, 48, 255};
constexpr Colour kGunMetal{60, 60, 66, 255};
// An anchor 130 pixels below the top gives one pixel per unit. A standing figure takes 100 units,
// which leaves 30 above the head.
constexpr float kUnitsTall = 130;  // figure units from the feet to the frame's top edge

struct Limb {
    Point joint, bend, end;
};

// `bend` is relative to the upper part. From (0, 0) with angle 0, bend pi/2 and lengths 18 and 17,
// the middle joint is (0, 18) and the end (17, 18): upper arm hanging, forearm forward.
Limb limb(Point joint, float angle, float bend, float upper, float lower) {
    const Point mid = joint + limbDirection(angle) * upper;
    return {joint, mid, mid + limbDirection(angle + bend) * lower};
}

void drawLimb(const FigureFrame& f, const Limb& l, float width, Colour c) {
    f.line(l.joint, l.bend, width, c);
    f.line(l.bend, l.end, width * 0.9f, c);
}

// The weapon in the front hand, along `direction` (radians, 0 = down, positive forward).
void drawWeapon(const FigureFrame& f, Point hand, float direction) {
    const std::string& w = f.figure.weapon;
    const Point d = limbDirection(direction);
    const Point aim = limbDirection(kPi / 2 - 0.05f);  // guns point ahead whatever the arm does
    if (w == "blade" || w == "sword" || w == "katana") {
        const float len = w == "katana" ? 40.0f : w == "sword" ? 36.0f : 28.0f;
        f.line(hand - d * 5, hand, 4, kWood);
        // {-d.y, d.x} is d turned by a right angle, which keeps the guard square to the blade
        // through a swing.
        f.line(hand + Point{-d.y, d.x} * 5, hand - Point{-d.y, d.x} * 5, 3, kGunMetal);
        f.line(hand, hand + d * len, 5, f.pose.flash > 0 ? kWhite : kSteel);
    } else if (w == "hammer") {
        f.line(hand - d * 6, hand + d * 30, 4, kWood);
        const Point h = hand + d * 30;
        // The head spans 25 to 37 units along the handle, whose tip is at 30, and 10 units to
        // either side.
        f.poly({h + Point{-d.y, d.x} * 10 - d * 5, h - Point{-d.y, d.x} * 10 - d * 5, h - Point{-d.y, d.x} * 10 + d * 7,
                h + Point{-d.y, d.x} * 10 + d * 7},
               kGunMetal);
    } else if (w == "shield") {
        f.rect(hand.x - 2, hand.y - 26, 14, 44, f.dark());
        f.rect(hand.x + 1, hand.y - 23, 8, 38, f.body().shade(0.35f));
        f.line(hand, hand + d * 22, 3, kSteel);
    } else if (w == "rifle" || w == "sniper" || w == "mg" || w == "pistol" || w == "flamer") {
        const float len = w == "sniper" ? 46.0f : w == "pistol" ? 12.0f : w == "mg" ? 36.0f : 34.0f;
        const float back = w == "pistol" ? 0.0f : 14.0f;
        // `aim` dips 0.05 radians below the horizontal, so the sniper's 46-unit barrel drops about
        // 2.3 units.
        const Point muzzle = hand + aim * len;
        f.line(hand - aim * back, muzzle, w == "mg" ? 6.0f : 4.0f, w == "flamer" ? kSteel.shade(-0.3f) : kGunMetal);
        if (w == "mg") f.rect(hand.x - 4, hand.y, 10, 8, kGunMetal);
        if (w != "pistol" && w != "flamer") f.line(hand - aim * back, hand - aim * back + Point{0, 6}, 5, kWood);
        if (f.pose.flash > 0) {
            if (w == "flamer") {
                f.poly({muzzle + Point{0, -3}, muzzle + Point{38, -10}, muzzle + Point{44, 4}, muzzle + Point{0, 3}},
                       Colour{255, 120, 30, 230});
                // The paler core must follow the outer flame, which would otherwise cover it.
                f.poly({muzzle + Point{0, -2}, muzzle + Point{26, -4}, muzzle + Point{26, 3}, muzzle + Point{0, 2}},
                       Colour{255, 230, 120, 255});
            } else {
                f.flash(muzzle + aim * 4, w == "mg" ? 9.0f : 7.0f);
            }
        }
    } else if (w == "grenade" || w == "bomb" || w == "gas") {
        const Colour shell = w == "gas" ? Colour{150, 170, 60, 255} : Colour{70, 80, 50, 255};
        // A negative throwPhase means still in the hand. From 0 to 1 the shell flies an arc
        // relative to the hand: (0, 0) at the start, (25, -50) at one half, (50, -20) at the end.
        if (f.pose.throwPhase < 0) {
            f.disc(hand, 5, shell);
        } else {
            const float t = f.pose.throwPhase;
            f.disc({hand.x + 50 * t, hand.y - 40 * std::sin(kPi * t) - 20 * t}, 5, shell);
        }
    } else if (w == "mortar" || w == "cannon") {
        // The tube stands on the ground ahead of the figure and ignores the hand. The angle 2.4
        // points up and forward: 34 units along it rise about 25 and advance about 23.
        const Point base{22 + f.pose.dx, -4};
        const Point top = base + Point{std::sin(2.4f), std::cos(2.4f)} * 34;
        // Recoil shifts the lower end back while the mouth stays put, so the flash and the shell
        // still start at `top`.
        f.line(base + Point{-3, 0} * f.pose.recoil, top, 8, kGunMetal);
        f.line(base, base + Point{-8, 4}, 3, kGunMetal);
        if (f.pose.flash > 0) f.flash(top + Point{4, -4}, 9);
        if (f.pose.throwPhase >= 0) f.disc(top + Point{40, -50} * f.pose.throwPhase, 5, kGunMetal);
    } else if (w == "medkit") {
        f.rect(hand.x - 7, hand.y - 4, 14, 11, kWhite);
        // Both bars of the cross are centred 1.5 units below the hand, which is also the middle of
        // the white box.
        f.rect(hand.x - 1.5f, hand.y - 2.5f, 3, 8, Colour{220, 30, 30, 255});
        f.rect(hand.x - 4.5f, hand.y, 9, 3, Colour{220, 30, 30, 255});
    } else if (w == "bugle") {
        f.poly({hand + Point{-2, -2}, hand + Point{20, -5}, hand + Point{26, -11}, hand + Point{26, 5}, hand + Point{20, 1},
                hand + Point{-2, 2}},
               Colour{230, 190, 60, 255});
    } else if (w == "flag") {
        const Point top = hand + d * 46;
        f.line(hand - d * 10, top, 3, kWood);
        // With the pole straight up, d is (0, -1) and n is (1, 0), so the negative multiples of n
        // make the cloth trail behind the pole.
        const Point n{-d.y, d.x};
        f.poly({top, top + n * -24 + d * -4, top + n * -22 + d * -14, top + d * -14}, Colour{230, 40, 40, 255});
    } else if (w == "fan") {
        std::vector<Point> pts{hand};
        for (int k = 0; k <= 8; ++k) {
            // Nine points from 0.9 radians before the direction to 0.9 after it; with the hand as
            // first point they close into a sector.
            const float a = direction - 0.9f + 1.8f * k / 8;
            pts.push_back(hand + limbDirection(a) * 16);
        }
        f.poly(pts, Colour{250, 120, 170, 255});
    } else if (w != "fists" && w != "none") {
        // A new weapon name needs a branch above, even if it draws nothing, or painting its figure
        // fails here.
        throw std::invalid_argument("unknown weapon \"" + w + "\"");
    }
}

void drawHeadgear(const FigureFrame& f, Point head, float r, float lean) {
    const std::string& body = f.figure.body;
    const bool enemy = f.figure.side == "enemy";
    // With no lean this is (0, -1). A positive lean gives a negative x, so the head and its
    // headgear move backward.
    const Point up = limbDirection(kPi + lean);
    // The ninja, master and geisha branches return early, so the side does not change their
    // headgear.
    if (body == "ninja") {
        f.disc(head, r * 1.05f, f.dark());
        f.rect(head.x - r * 0.1f, head.y - r * 0.3f, r * 1.0f, r * 0.35f, kSkin);
        f.disc(head + Point{r * 0.55f, -r * 0.12f}, r * 0.14f, kBlack);
        return;
    }
    if (body == "master") {
        f.disc(head + up * r * 1.1f, r * 0.35f, kBlack);
        return;
    }
    if (body == "geisha") {
        f.oval(head + up * r * 0.6f - Point{r * 0.35f, 0}, r * 0.85f, r * 0.55f, kBlack);
        f.disc(head + up * r * 1.2f - Point{r * 0.3f, 0}, r * 0.5f, kBlack);
        f.line(head + up * r * 1.1f - Point{r, 0}, head + up * r * 1.2f + Point{r * 0.6f, 0}, 1.5f, Colour{230, 190, 60, 255});
        return;
    }
    if (enemy) {
        // Peaked cap with neck flaps, visor forward.
        f.oval(head + up * r * 0.45f, r * 1.05f, r * 0.6f, f.body().shade(-0.2f));
        f.line(head + up * r * 0.3f + Point{r * 0.4f, 0}, head + up * r * 0.3f + Point{r * 1.5f, 0}, 3, f.dark());
        f.rect(head.x - r * 1.05f, head.y - r * 0.2f, r * 0.5f, r * 0.9f, f.body().shade(-0.2f));
    } else {
        f.oval(head + up * r * 0.45f, r * 1.15f, r * 0.75f, f.body().shade(-0.4f));
        f.line(head + up * r * 0.1f - Point{r * 1.2f, 0}, head + up * r * 0.1f + Point{r * 1.2f, 0}, 2.5f, f.body().shade(-0.55f));
    }
    // Drawn after the cap or helmet so that the band lies on top of it.
    if (body == "hero") f.line(head + up * r * 0.15f - Point{r, 0}, head + up * r * 0.15f + Point{r, 0}, 3, Colour{250, 210, 60, 255});
}

}  // namespace

// Sixteen corners alternate between the full radius and 0.45 of it, which makes an eight-pointed
// star around a white core.
void FigureFrame::flash(Point p, float r) const {
    std::vector<Point> pts;
    for (int i = 0; i < 16; ++i) {
        const float a = kPi * i / 8;
        const float rr = i % 2 ? r * 0.45f : r;
        pts.push_back({p.x + rr * std::cos(a), p.y + rr * std::sin(a)});
    }
    poly(pts, Colour{255, 220, 90, 255});
    disc(p, r * 0.35f, kWhite);
}

void FigureFrame::wheel(Point centre, float r) const {
    disc(centre, r, Colour{30, 30, 30, 255});
    disc(centre, r * 0.55f, Colour{140, 140, 140, 255});
    for (int k = 0; k < 3; ++k) {
        // A spoke is a whole diameter, so three of them 60 degrees apart look the same after a
        // turn of pi/3. A pose that advances by exactly that much per frame would seem to stand
        // still.
        const float a = pose.wheel + kPi * k / 3;
        line(centre + Point{std::cos(a), std::sin(a)} * r * 0.5f, centre - Point{std::cos(a), std::sin(a)} * r * 0.5f, 2,
             Colour{60, 60, 60, 255});
    }
}

void drawHuman(const FigureFrame& f) {
    const Pose& p = f.pose;
    const std::string& body = f.figure.body;
    // Joints are stacked from the hip. Unposed, the hip is at -46, the shoulder at -76 and the
    // head's centre at -90, so a head of radius 10 ends at -100. A positive dy lifts them
    // together.
    const Point hip{p.dx, -46 - p.dy};
    const Point up = limbDirection(kPi + p.lean);
    const Point shoulder = hip + up * (30 + p.breathe);
    const Point head = shoulder + up * 14;
    const float headR = 10;
    const float torsoW = body == "master" ? 24.0f : 22.0f;

    // Cape or scarf behind the body: heroes wear a red scarf, bosses a dark cape.
    if (f.large) f.poly({shoulder + Point{-4, 0}, shoulder + Point{-26, 38 + p.dy}, hip + Point{-14, 8}}, Colour{120, 20, 20, 255});
    // The scarf's tip borrows the wheel angle as its flutter phase and moves between 0 and 8 units
    // below the shoulder.
    if (body == "hero") f.poly({shoulder + Point{-2, -4}, shoulder + Point{-24, 4 + 4 * std::sin(p.wheel)}, shoulder + Point{-20, 12}}, Colour{220, 40, 40, 255});
    if (f.figure.weapon == "flamer" || f.figure.weapon == "gas")
        f.oval(shoulder + Point{-12, 14}, 7, 13, f.figure.weapon == "gas" ? Colour{150, 170, 60, 255} : Colour{200, 60, 40, 255});
    if (f.figure.weapon == "bomb") f.oval(shoulder + Point{-12, 12}, 10, 14, Colour{60, 60, 60, 255});

    // The far arm comes before the torso, which hides its shoulder; the near arm follows after the
    // head.
    const Limb backArm = limb(shoulder + Point{-3, 2}, p.armBack, p.elbowBack, 18, 17);
    drawLimb(f, backArm, 8, f.back());
    if (body == "geisha") {
        // Kimono: a long skirt instead of legs.
        const float stride = 10 * (p.legFront - p.legBack);
        // The hem stays at y 0, so a positive dy stretches the skirt instead of lifting it. With
        // the legs at 0.3 and -0.3 the stride is 6: the front hem moves 6 units forward and the
        // rear one 3 back.
        f.poly({hip + Point{-12, -2}, hip + Point{12, -2}, {hip.x + 18 + 6 * p.lean + stride, 0}, {hip.x - 20 + 6 * p.lean - stride * 0.5f, 0}}, f.body());
        f.rect(hip.x - 12, hip.y - 6, 24, 8, Colour{250, 210, 70, 255});
    } else {
        // Legs reach 3 units short of the ground; the boot's thickness closes the gap.
        const Limb backLeg = limb(hip, p.legBack, -p.kneeBack, 21.5f, 21.5f);
        drawLimb(f, backLeg, 10, f.back());
        f.line(backLeg.end, backLeg.end + Point{8, 0}, 6, f.dark());
        // The knee value is negated so that a positive one folds the shin backward, whereas a
        // positive elbow folds the forearm forward.
        const Limb frontLeg = limb(hip, p.legFront, -p.kneeFront, 21.5f, 21.5f);
        drawLimb(f, frontLeg, 10, f.body().shade(-0.1f));
        f.line(frontLeg.end, frontLeg.end + Point{8, 0}, 6, f.dark());
    }
    f.line(hip, shoulder, torsoW, f.body());
    if (body == "master") f.line(hip + up * 4 - Point{11, 0}, hip + up * 4 + Point{11, 0}, 5, Colour{200, 40, 40, 255});
    if (f.large) f.line(shoulder + Point{-9, 2}, shoulder + Point{9, 2}, 5, Colour{240, 200, 60, 255});
    f.line(shoulder, head, 7, kSkin.shade(-0.1f));
    f.disc(head, headR, kSkin);
    f.disc(head + Point{5, -1}, 1.6f, kBlack);
    drawHeadgear(f, head, headR, p.lean);
    if (f.figure.weapon == "gas") f.oval(head + Point{6, 4}, 4, 3, Colour{80, 90, 40, 255});

    const Limb frontArm = limb(shoulder + Point{3, 2}, p.armFront, p.elbowFront, 18, 17);
    const float forearm = p.armFront + p.elbowFront;
    // Drawn before the arm so that the hand covers the grip. The melee offset of 0.6 pi (108
    // degrees) makes a weapon in a hanging arm point forward and slightly up instead of at the
    // ground.
    drawWeapon(f, frontArm.end + Point{-p.recoil, 0}, forearm + p.weaponSwing + (weaponClass(f.figure.weapon) == WeaponClass::Melee ? kPi * 0.6f : 0));
    // Recoil fades along the arm: none at the shoulder, half at the elbow, full at the hand. The
    // weapon and the hand's disc use the same full offset, or they would come apart.
    drawLimb(f, Limb{frontArm.joint, frontArm.bend + Point{-p.recoil * 0.5f, 0}, frontArm.end + Point{-p.recoil, 0}}, 8, f.body().shade(0.12f));
    f.disc(frontArm.end + Point{-p.recoil, 0}, body == "master" ? 5.5f : 4.0f, kSkin);
    // Glow sets both size and opacity: 0.5 gives radius 47 and alpha 110, 1 gives 54 and 220. The
    // product must fit in eight bits, so glow should stay within 0 to 1.
    if (p.glow > 0) f.ring({hip.x, hip.y - 8}, 40 + 14 * p.glow, 3, (f.figure.weapon == "medkit" ? Colour{80, 240, 120, 255} : Colour{255, 220, 80, 255}).withAlpha(static_cast<uint8_t>(220 * p.glow)));
}

Canvas paintFigureFrame(const Figure& figure, const Animation& animation, int frame) {
    Canvas canvas(animation.width, animation.height);
    const Pose pose = poseFor(animation.motion, frame, animation.frames, weaponClass(figure.weapon));
    // An anchor at y 260 gives 2 pixels per unit. Without a positive anchorY the frame height
    // stands in, which keeps the scale above zero.
    const float scale = (animation.anchorY > 0 ? animation.anchorY : animation.height) / kUnitsTall;
    // For the feet to land on the anchor, the last step listed has to act on a point first: tilt
    // around the feet, slide in figure units, scale, then move to the anchor.
    const Transform units = Transform::translate(static_cast<float>(animation.anchorX), static_cast<float>(animation.anchorY))
                                .then(Transform::scaling(scale, scale))
                                .then(Transform::translate(pose.slide, 0))
                                .then(Transform::rotation(pose.tilt));
    // The FigureFrame holds references to the canvas, figure and pose, so it must not outlive this
    // call. Bunkers and watchtowers are exempt from the boss look at any size.
    const FigureFrame f{canvas, units, figure, pose, figure.side == "enemy" && animation.height >= 256 && figure.body != "bunker" && figure.body != "watchtower"};
    const std::string& body = figure.body;
    // Names not listed in these branches fall through to drawStructure, so a new kind of person,
    // mount or vehicle must be added here.
    if (body == "soldier" || body == "hero" || body == "ninja" || body == "master" || body == "geisha") {
        drawHuman(f);
    } else if (body == "horse" || body == "rider") {
        drawMount(f);
    } else if (body == "car" || body == "tank") {
        drawVehicle(f);
    } else {
        drawStructure(f);
    }
    // Done on the whole picture, so a fading figure fades as one and its overlapping parts do not
    // show through each other.
    if (pose.tintAmount > 0) canvas.tint(pose.tint, pose.tintAmount);
    if (pose.alpha < 1) canvas.fade(pose.alpha);
    return canvas;
}

}  // namespace artgen
