#!/usr/bin/env python3
"""Writes the content pack's tables (content/tables/<Table>.json) from the rosters, schedules and
formulas below. The committed JSON is the source of truth that krdpack builds; rerun this script
after changing a roster or a formula, and commit both.

    content/tables/generate.py [--out OUT_DIR | --mini OUT_DIR]

--out writes the tables into another folder (the check that the committed JSON is what this
script writes compares the two). --mini writes the small fixture set for headless flow tests (a subset of the same pack), with
variants/Endless.json, an endless entry of one enemy kind."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- sounds
UI_SOUNDS = ["ui_click", "ui_start", "ui_upgrade", "ui_refused", "ui_war_open", "ui_pop", "ui_coin",
             "ui_list", "ui_close", "ui_victory", "ui_defeat"]
FX_SOUNDS = ["fx_hit", "fx_pick_silver", "fx_pick_point", "fx_pick_star", "fx_drop",
             "sk_net", "sk_call", "sk_airstrike", "sk_firebomb", "sk_burst", "sk_assault", "sk_brawl", "sk_roar",
             "vo_soldier1", "vo_soldier2", "vo_soldier3", "vo_soldier4", "vo_soldier5",
             "vo_hero9004", "vo_hero9005", "vo_hero9002",
             "fx_sword", "fx_rifle", "fx_pistol", "fx_throw", "fx_boom_s", "fx_cannon", "fx_mg", "fx_heal",
             "fx_horn", "fx_fire", "fx_gas", "fx_engine", "fx_fuse", "fx_bell", "fx_kick", "fx_wall", "fx_trap",
             "fx_roar", "fx_death", "fx_arrow"]
SOUND_NAMES = {"ui_click": "点击", "ui_start": "开始", "ui_upgrade": "升级", "ui_refused": "拒绝",
               "ui_war_open": "新战役", "ui_pop": "弹出", "ui_coin": "金币", "ui_list": "列表", "ui_close": "关闭",
               "ui_victory": "胜利", "ui_defeat": "失败"}


def sound_file(name):
    return "sound/%s.wav" % name


def sounds():
    rows = []
    for i, name in enumerate(UI_SOUNDS):
        rows.append({"id": 1000001 + i, "name": SOUND_NAMES.get(name, name), "file": sound_file(name)})
    for i, name in enumerate(FX_SOUNDS):
        rows.append({"id": 2000000 + i, "name": name, "file": sound_file(name)})
    rows.append({"id": 9001, "name": "战狼开场", "file": sound_file("vo_hero9001")})
    rows.append({"id": 9003, "name": "桩子出场", "file": sound_file("vo_hero9003")})
    return rows


# ---------------------------------------------------------------- units
# Player units: id, art, name, role, style, unlock, top, cost, cooldown, hp, atk, interval, speed, range,
# honour step g, silver base, growth, extra values.
PLAYER = [
    (1001, 101, "民兵", 1, "melee", 0, 10, 20, 3, 120, 20, 1000, 60, 40, 10, 100, 1.35, {}),
    (1002, 102, "步枪手", 1, "linear", 20, 10, 30, 4, 90, 18, 1400, 55, 380, 10, 120, 1.35, {}),
    (1003, 103, "卫生员", 3, "healer", 60, 10, 35, 8, 100, 0, 2000, 50, 200, 10, 150, 1.35, {"v4": 25}),
    (1004, 104, "盾卫", 2, "melee", 110, 10, 40, 10, 400, 12, 1200, 40, 40, 10, 180, 1.35, {}),
    (1005, 105, "掷弹手", 1, "curve", 280, 10, 50, 8, 100, 35, 2200, 45, 450, 10, 260, 1.35, {"area": 80}),
    (1006, 106, "号手", 3, "buffer", 470, 10, 45, 12, 110, 0, 3000, 50, 250, 10, 320, 1.35, {"v13": 12006}),
    (1007, 107, "机枪手", 1, "mg", 820, 10, 60, 10, 150, 28, 900, 40, 420, 10, 450, 1.35, {"area": -450}),
    (1008, 156, "国术大师", 1, "master", 1150, 10, 80, 25, 500, 150, 2000, 4, 300, 12, 600, 1.35, {}),
    (9001, 1, "战狼", 1, "hero", 0, 15, 0, 0, 600, 30, 800, 220, 120, 8, 200, 1.3, {}),
    (9002, 2, "王爱", 1, "linear", 190, 10, 90, 0, 500, 40, 1200, 60, 420, 12, 300, 1.35, {}),
    (9003, 3, "桩子", 2, "melee", 550, 10, 100, 0, 1500, 45, 1200, 50, 50, 12, 400, 1.35, {}),
    (9004, 4, "冬儿", 3, "healer", 1030, 10, 90, 0, 600, 0, 1500, 60, 260, 12, 500, 1.35, {"v4": 80}),
    (9005, 5, "胡队长", 1, "curve", 1420, 10, 100, 0, 700, 90, 2500, 45, 600, 12, 600, 1.35, {"area": 120}),
]
GUERRILLA = (1090, 108, "游击队员", 150, 22, 1000, 60, 40)

# Fortifications: id, art, name, unlock, top, hp, hp step, atk, interval, range, style, g, silver base.
FORTS = [
    (3000, 120, "城墙", 0, 10, 1500, 500, 0, 0, 0, "wall", 10, 150),
    (3010, 121, "哨塔", 80, 5, 300, 0, 20, 1200, 550, "linear", 25, 250),
    (3020, 122, "炮台", 230, 5, 400, 0, 40, 3000, 1300, "curve", 25, 350),
    (3030, 123, "陷阱", 400, 5, 300, 0, 40, 4000, 200, "trap", 25, 400),
    (3040, 124, "支援站", 730, 5, 300, 0, 50, 6000, 100000, "support", 25, 500),
]
SUPPORT_HEAL = [50, 80, 100, 150, 200]

# Enemies: id, art, name, style, hp, atk, interval, speed, range, extra.
ENEMIES = [
    (2001, 201, "步兵", "melee", 60, 10, 1200, 50, 40, {}),
    (2002, 202, "步枪兵", "linear", 45, 9, 1600, 45, 350, {}),
    (2003, 203, "掷弹兵", "curve", 50, 16, 2500, 40, 420, {"area": 80}),
    (2004, 204, "骑兵", "melee", 90, 14, 1000, 110, 50, {}),
    (2005, 205, "军曹", "sergeant", 120, 0, 4000, 45, 250, {"v13": 12005}),
    (2006, 206, "卫生兵", "healer", 60, 0, 2500, 45, 250, {"v4": 25}),
    (2007, 207, "机枪碉堡", "mg", 400, 12, 900, 0, 450, {"area": -450, "building": 1}),  # reach >= range
    (2008, 208, "炮楼", "curve", 600, 25, 3000, 0, 700, {"area": 100, "building": 1}),
    (2009, 209, "迫击炮手", "curve", 55, 22, 3500, 35, 650, {"area": 120}),
    (2010, 210, "忍者", "ninja", 80, 22, 900, 120, 50, {}),
    (2011, 211, "火焰兵", "flame", 100, 8, 1500, 40, 150, {"v13": 12011}),
    (2012, 212, "毒气兵", "gas", 70, 6, 3000, 40, 400, {"v13": 12012}),
    (2013, 213, "装甲车", "linear", 500, 18, 1200, 35, 380, {}),
    (2014, 214, "坦克", "tank", 700, 20, 3000, 25, 550, {"area": 150}),
    (2015, 215, "狙击手", "sniper", 50, 20, 3500, 35, 700, {}),
    (2016, 216, "精锐卫兵", "melee", 300, 25, 1100, 45, 50, {}),
    (2017, 150, "敢死队", "bomber", 60, 150, 1000, 70, 150, {}),
    (2018, 151, "摩托兵", "rider", 120, 80, 1000, 150, 400, {}),
    (2019, 157, "艺伎", "geisha", 200, 0, 1000, 40, 300, {"v13": 12019}),
    (2024, 224, "北条", "melee", 600, 30, 1200, 40, 60, {"boss": 1}),
    (2025, 225, "南原大尉", "pistol", 1500, 45, 1200, 40, 400, {"boss": 1}),
    (2026, 226, "百地平藏", "ninja", 3000, 70, 900, 90, 60, {"boss": 1}),
    (2027, 227, "青木", "artillery", 4000, 40, 2000, 30, 500, {"boss": 1, "area": 150}),
]
ENEMY_LEVELS = 15

# Weapon sounds bound to attack animations, by style.
STYLE_SOUND = {"melee": "fx_sword", "hero": "fx_sword", "linear": "fx_rifle", "mg": "fx_mg", "curve": "fx_throw",
               "healer": "fx_heal", "buffer": "fx_horn", "sergeant": "fx_horn", "ninja": "fx_sword",
               "flame": "fx_fire", "gas": "fx_gas", "tank": "fx_cannon", "sniper": "fx_rifle", "pistol": "fx_pistol",
               "artillery": "fx_cannon", "support": "fx_heal", "trap": "fx_trap", "master": "fx_kick"}
SHOOTING = {"linear": 0, "mg": 0, "sniper": 0, "pistol": 0, "curve": 1, "gas": 1, "tank": 1, "artillery": 1}


def scaled(value, level, step):
    return int(round(value * (1 + step * (level - 1))))


def round10(value):
    return int(round(value / 10.0)) * 10


# ---------------------------------------------------------------- textures, characters, events
class Art:
    def __init__(self):
        self.textures = []
        self.characters = []
        self.events = []
        self.bullets = []

    def texture(self, tid, anim, sheet, frames, anchor, owner, sound=""):
        self.textures.append({"id": tid, "anim": anim, "sheet": sheet, "frames": frames, "anchorX": anchor[0],
                              "anchorY": anchor[1], "owner": owner, "sound": sound_file(sound) if sound else ""})
        return tid

    def event(self, eid, etype, delay=0, **fields):
        row = {"id": eid, "type": etype, "delay": delay}
        row.update(fields)
        self.events.append(row)
        return eid


def frame_anchor(size):
    return (size[0] // 2, size[1] - 12)


def unit_art(art, cid, name, owner, style, size, bar, building=0):
    """Acts 1-4 of a normal unit, its projectile textures and its act-3 chain."""
    sheet = "role/p%03d" % cid
    anchor = frame_anchor(size)
    base = cid * 100
    sound = STYLE_SOUND.get(style, "fx_hit")
    idle = art.texture(base + 1, "p%03d_idle" % cid, sheet, 6, anchor, owner)
    stands = style in ("wall", "linear_tower", "curve_tower", "trap", "support") or building
    run = idle if stands else art.texture(base + 2, "p%03d_run" % cid, sheet, 8, anchor, owner)
    attack_frames = 8
    acts = {1: (idle, 0), 2: (run, 0)}
    if style == "wall":
        acts[3] = (idle, 0)
        acts[4] = (art.texture(base + 4, "p%03d_hurt" % cid, sheet, 3, anchor, owner, "fx_wall"), 0)
    else:
        attack = art.texture(base + 3, "p%03d_attack" % cid, sheet, attack_frames, anchor, owner, sound)
        chain = base + 31
        if style == "ninja":
            # A random branch: five strikes with three animations.
            names = ["p%03d_attack" % cid, "p%03d_attack_b" % cid, "p%03d_attack_c" % cid,
                     "p%03d_attack" % cid, "p%03d_attack_b" % cid]
            art.texture(base + 5, names[1], sheet, attack_frames, anchor, owner, sound)
            art.texture(base + 6, names[2], sheet, attack_frames, anchor, owner, sound)
            branches = {}
            for k in range(5):
                branches["p%d" % (k + 1)] = art.event(base + 32 + k, 1, 5)
                branches["t%d" % (k + 1)] = names[k]
            art.event(chain, 7, 0, t6="70,40,20,10", **branches)
        elif style == "trap":
            art.event(chain, 6, 0)
        elif style == "sergeant":
            art.event(chain, 8, 5)
        elif style == "tank":
            smoke = art.texture(base + 22, "e%03d_muzzle" % cid, sheet, 4, (32, 32), owner)
            art.event(chain, 1, 5, sibling=art.event(base + 32, 4, 5, p1=smoke, p2=60, p3=40, p4=1))
        elif style == "artillery":
            art.event(chain, 1, 5, sibling=art.event(base + 32, 5, 5, t1=sound_file("fx_roar")))
        else:
            art.event(chain, 1, 5)
        acts[3] = (attack, chain)
        if style not in ("healer", "buffer", "sergeant", "linear_tower", "curve_tower", "trap", "support"):
            acts[4] = (art.texture(base + 4, "p%03d_hurt" % cid, sheet, 3, anchor, owner), 0)
    character(art, cid, name, acts, bar, building)


def character(art, cid, name, acts, bar, building=0):
    row = {"id": cid, "name": name, "building": building, "barHeight": bar}
    for act, (tex, event) in acts.items():
        row["tex%d" % act] = tex
        if event:
            row["event%d" % act] = event
    art.characters.append(row)


def bullet(art, shooter, cid, kind, area, speed, owner):
    base = cid * 100
    sheet = "role/p%03d" % cid
    prefix = "p" if cid < 100 else "e"  # heroes' shots live with their art set, clear of the e00N effects
    shot = art.texture(base + 21, "%s%03d_bullet" % (prefix, cid), sheet, 4, (32, 32), owner)
    row = {"shooter": shooter, "kind": kind, "area": area, "speed": speed, "projectile": shot,
           "originX": 50, "originY": 70}
    if kind == 0:
        row.update({"muzzle": art.texture(base + 22, "%s%03d_muzzle" % (prefix, cid), sheet, 3, (32, 32), owner),
                    "muzzleX": 60, "muzzleY": 70})
    else:
        row.update({"hit": art.texture(base + 23, "%s%03d_hit" % (prefix, cid), sheet, 6, (64, 64), owner)})
    art.bullets.append(row)


# Shared and skill effects: name, texture id, sheet, frames, owner, sound.
EFFECTS = [
    ("e001_fire", 90011, "effect/e001", 8, 10001), ("e001_bomb", 90012, "effect/e001", 9, 10001),
    ("e002_", 90021, "effect/e002", 10, 10002),
    ("e003_fire", 90031, "effect/e003", 11, -1), ("e003_bomb", 90032, "effect/e003", 7, 10005),
    ("e004_bomb", 90041, "effect/e004", 10, 10003),
    ("e005_fire", 90051, "effect/e005", 4, 10007), ("e005_bullet", 90052, "effect/e005", 4, 10007),
    ("e005_bomb", 90053, "effect/e005", 8, 10007),
    ("e007_yanwu", 90071, "effect/e007", 6, 10004), ("e009_luandou", 90091, "effect/e009", 12, 10004),
    ("e011_yun", 90111, "effect/e011", 6, -1), ("e011_fire", 90112, "effect/e011", 4, 10006),
    ("e011_bomb", 90113, "effect/e011", 9, 10006),
    ("e021_moto", 90211, "effect/e021", 8, 2018), ("e023_jiaxue", 90231, "effect/e023", 9, -1),
    ("e025_yiji", 90251, "effect/e025", 6, 2019), ("e027_atk", 90271, "effect/e027", 6, -1),
    ("e028_shouji", 90281, "effect/e028", 4, -1), ("e032_cd", 90321, "effect/e032", 13, -1),
    ("e033_jn", 90331, "effect/e033", 14, -1), ("shengli", 90341, "effect/shengli", 10, -1),
    ("e999_boma", 99991, "effect/e999", 5, 2017), ("e999_bomb", 99992, "effect/e999", 9, 2017),
]
EFFECT_SIZE = (192, 192)


def build_art():
    art = Art()
    for name, tid, sheet, frames, owner in EFFECTS:
        art.texture(tid, name, sheet, frames, (EFFECT_SIZE[0] // 2, EFFECT_SIZE[1] // 2), owner)

    # The hero: melee, a pistol shot (act 7), the burst (act 8) and four spare acts (8-11).
    hero = frame_anchor((192, 192))
    sheet = "role/p001"
    idle = art.texture(101, "p001_idle", sheet, 6, hero, -1)
    run = art.texture(102, "p001_run", sheet, 8, hero, -1)
    attack = art.texture(103, "p001_attack", sheet, 6, hero, -1, "fx_sword")
    hurt = art.texture(104, "p001_hurt", sheet, 3, hero, -1)
    attack2 = art.texture(107, "p001_attack2", sheet, 6, hero, -1, "fx_pistol")
    skill = art.texture(108, "p001_skill", sheet, 8, hero, -1, "sk_burst")
    shot = art.texture(121, "p001_bullet", sheet, 4, (32, 32), -1)
    muzzle = art.texture(122, "p001_muzzle", sheet, 3, (32, 32), -1)
    for tid, name in zip((8, 9, 10, 11), ("p001_win", "p001_cheer", "p001_fall", "p001_jump")):
        art.texture(tid, name, sheet, 6, hero, -1)
    art.event(131, 1, 2)
    art.event(171, 2, 3, p1=50, p2=70, p3=shot, p4=muzzle)
    character(art, 1, "战狼", {1: (idle, 0), 2: (run, 0), 3: (attack, 131), 4: (hurt, 0), 7: (attack2, 171),
                               8: (skill, 0)}, 170)

    for (uid, cid, name, _role, style, *_rest) in PLAYER:
        if uid == 9001:
            continue
        extra = _rest[-1]
        if style == "master":
            master_art(art)
            continue
        size = (192, 192) if uid >= 9000 else (160, 160)
        unit_art(art, cid, name, uid, style, size, size[1] - 20)
        if style in SHOOTING:
            bullet(art, uid, cid, SHOOTING[style], extra.get("area", 0), 1800 if SHOOTING[style] == 0 else 550, uid)
    unit_art(art, GUERRILLA[1], GUERRILLA[2], GUERRILLA[0], "melee", (160, 160), 140)

    for (fid, cid, name, _unlock, _top, _hp, _step, _atk, _interval, _range, style, *_rest) in FORTS:
        size = (256, 384) if style == "wall" else (192, 384)
        kind = {"linear": "linear_tower", "curve": "curve_tower"}.get(style, style)
        unit_art(art, cid, name, fid, kind, size, size[1] - 40)
        if style == "linear":
            bullet(art, fid, cid, 0, 0, 1800, fid)
        elif style == "curve":
            bullet(art, fid, cid, 1, 100, 600, fid)

    for (eid, cid, name, style, *_rest) in ENEMIES:
        extra = _rest[-1]
        if style in ("bomber", "rider", "geisha"):
            special_art(art, eid, cid, name, style)
            continue
        big = extra.get("boss") or extra.get("building")
        size = (256, 256) if big else (160, 160)
        unit_art(art, cid, name, eid, style, size, size[1] - 20, extra.get("building", 0))
        if style in SHOOTING:
            speed = 2500 if style == "sniper" else (1800 if SHOOTING[style] == 0 else 550)
            bullet(art, eid, cid, SHOOTING[style], extra.get("area", 0), speed, eid)

    # The assault runners of skill 10004 (texture only).
    art.texture(18002, "p180_run", "role/p180", 8, frame_anchor((160, 160)), 10004)
    return art


def master_art(art):
    sheet, anchor = "role/p156", frame_anchor((192, 192))
    idle = art.texture(15601, "p156_idle", sheet, 7, anchor, 1008)
    run = art.texture(15602, "p156_run", sheet, 8, anchor, 1008)
    attack = art.texture(15603, "p156_attack", sheet, 22, anchor, 1008, "fx_kick")
    art.texture(15611, "p156_tiaojin", sheet, 9, anchor, 1008)
    art.texture(15612, "p156_tiaochu", sheet, 9, anchor, 1008)
    character(art, 156, "国术大师", {1: (idle, 0), 2: (run, 0), 3: (attack, 0)}, 170)


def special_art(art, eid, cid, name, style):
    sheet, anchor = "role/p%03d" % cid, frame_anchor((160, 160))
    idle = art.texture(cid * 100 + 1, "p%03d_idle" % cid, sheet, 6, anchor, eid)
    run = art.texture(cid * 100 + 2, "p%03d_run" % cid, sheet, 8, anchor, eid,
                      {"bomber": "fx_fuse", "rider": "fx_engine", "geisha": "fx_bell"}[style])
    if style == "bomber":
        art.texture(15011, "p150_fly", sheet, 12, anchor, eid)
    elif style == "rider":
        art.texture(15111, "p151_moto", sheet, 4, anchor, eid)
        art.texture(15112, "p151_escape", sheet, 4, anchor, eid)
    else:
        art.texture(15711, "p157_tiaowu", sheet, 35, anchor, eid)
    character(art, cid, name, {1: (idle, 0), 2: (run, 0), 3: (run, 0)}, 140)


# ---------------------------------------------------------------- upgrades
SKILLS = [
    # id, name, unlock, P1 range, other parameters as (P, level-1 value, level-5 value)
    (10001, "爆裂箭", 0, (12, 8), [(3, 120, 300), (4, 600, 800)], 300),
    (10002, "飞天神网", 40, (30, 20), [(4, 500, 700), (5, 2, 6), (3, 2, 6)], 400),
    (10003, "请求支援", 150, (25, 15), [(3, 1, 5), (6, 1090, 1090)], 500),
    (10005, "燃烧弹", 340, (30, 20), [(3, 15, 40), (4, 200, 300), (7, 5000, 8000)], 600),
    (10006, "战神怒吼", 640, (35, 25), [(3, 20, 40), (4, 800, 1200), (7, 6000, 10000), (9, 20, 40)], 700),
    (10004, "突击队", 920, (40, 30), [(3, 150, 400), (4, 150, 250)], 900),
    (10007, "空中打击", 1280, (60, 40), [(3, 800, 2500), (4, 200, 300)], 1200),
]
SKILL_SOUND_NOTE = "技能"
UNIT_SKILLS = [
    (12005, "军曹鼓舞", lambda L: {"p4": -250, "p7": 6000, "p9": 20 + 2 * (L - 1)}),
    (12006, "号手鼓舞", lambda L: {"p4": -250, "p7": 8000, "p9": 20 + 2 * (L - 1)}),
    (12011, "火焰灼烧", lambda L: {"p4": -150, "p7": 3000, "p8": -8 - (L - 1)}),
    (12012, "毒气削弱", lambda L: {"p4": 120, "p7": 5000, "p9": -15 - (L - 1)}),
    (12019, "艺伎之舞", lambda L: {"p1": 8, "p4": 400, "p10": 4, "p7": 6000, "p9": 25}),
]
LEVEL_DIGITS = "一二三四五六七八九十"


def level_name(level):
    if level <= 10:
        return "%s级" % LEVEL_DIGITS[level - 1]
    return "十%s级" % LEVEL_DIGITS[level - 11]


def lerp(a, b, level, top=5):
    return int(round(a + (b - a) * (level - 1) / float(top - 1)))


def honour_rows(unlock, g, top, base, growth):
    rows = []
    for level in range(1, top + 1):
        silver = round10(base * growth ** (level - 1)) if level < top else 0
        rows.append({"level": level, "levelName": level_name(level), "honour": unlock + g * (level - 1) * level // 2,
                     "silver": silver, "gold": 0})
    return rows


def level_up():
    entries = []
    for (uid, _cid, name, role, _style, unlock, top, _cost, _cd, *_r, g, base, growth, _extra) in PLAYER:
        entries.append({"id": uid, "name": name, "role": role, "icon": "icon/%d" % uid,
                        "levels": honour_rows(unlock, g, top, base, growth)})
    for (fid, _cid, name, unlock, top, *_r, g, base) in FORTS:
        entries.append({"id": fid, "name": name, "role": 2, "icon": "icon/%d" % fid,
                        "levels": honour_rows(unlock, g, top, base, 1.35)})
    for (sid, name, unlock, _p1, _params, base) in SKILLS:
        entries.append({"id": sid, "name": name, "role": 1, "icon": "icon/%d" % sid,
                        "levels": honour_rows(unlock, 25, 5, base, 1.35)})
    entries.append({"id": 10008, "name": "战争点数", "role": 1, "icon": "icon/10008",
                    "levels": honour_rows(0, 15, 8, 250, 1.35)})
    entries.sort(key=lambda e: e["levels"][0]["honour"])
    return entries


def up_character():
    entries = []
    for (uid, cid, name, _role, style, _unlock, top, cost, cd, hp, atk, interval, speed, rng, *_r, extra) in PLAYER:
        levels = []
        for level in range(1, top + 1):
            if uid == 9001:
                # The hero fights at the front of every battle, and its fall ends the battle: its health
                # grows by a quarter of its first level's a level, ahead of the enemies' +15 %.
                lhp, latk = hp + 150 * (level - 1), atk + 4 * (level - 1)
            else:
                lhp, latk = scaled(hp, level, 0.12), scaled(atk, level, 0.12)
            row = {"level": level, "levelName": "%s %s" % (name, level_name(level)), "v1": cid, "v2": cd,
                   "v3": lhp, "v5": latk, "v6": interval, "v7": speed, "v8": rng, "v10": cost}
            if "v4" in extra:
                row["v4"] = scaled(extra["v4"], level, 0.12)
            if "v13" in extra:
                row["v13"] = extra["v13"]
            levels.append(row)
        entries.append({"id": uid, "name": name, "areaMode": 0, "levels": levels})
    gid, gcid, gname, ghp, gatk, gint, gspeed, grange = GUERRILLA
    entries.append({"id": gid, "name": gname, "levels": [
        {"level": L, "levelName": "%s %s" % (gname, level_name(L)), "v1": gcid, "v3": scaled(ghp, L, 0.12),
         "v5": scaled(gatk, L, 0.12), "v6": gint, "v7": gspeed, "v8": grange} for L in range(1, 6)]})
    for (fid, cid, name, _unlock, top, hp, step, atk, interval, rng, style, *_r) in FORTS:
        levels = []
        for level in range(1, top + 1):
            row = {"level": level, "levelName": "%s %s" % (name, level_name(level)), "v1": cid,
                   "v3": hp + step * (level - 1) if step else scaled(hp, level, 0.12), "v6": interval, "v8": rng}
            if style == "support":
                row.update({"v4": 1, "v5": SUPPORT_HEAL[level - 1]})
            elif atk:
                row["v5"] = scaled(atk, level, 0.12)
            levels.append(row)
        entries.append({"id": fid, "name": name, "levels": levels})
    for (eid, cid, name, style, hp, atk, interval, speed, rng, extra) in ENEMIES:
        step = 0.2 if extra.get("boss") else 0.15
        levels = []
        for level in range(1, ENEMY_LEVELS + 1):
            row = {"level": level, "levelName": "%s %s" % (name, level_name(level)), "v1": cid,
                   "v3": scaled(hp, level, step), "v5": scaled(atk, level, step), "v6": interval, "v7": speed,
                   "v8": rng}
            if "v4" in extra:
                row["v4"] = scaled(extra["v4"], level, step)
            if "v13" in extra:
                row["v13"] = extra["v13"]
            levels.append(row)
        entries.append({"id": eid, "name": name, "areaMode": 1 if style == "flame" else 0, "levels": levels})
    return entries


def up_skill():
    entries = []
    for (sid, name, _unlock, (cd1, cd5), params, _base) in SKILLS:
        levels = []
        for level in range(1, 6):
            row = {"level": level, "levelName": "%s %s" % (name, level_name(level)), "p1": lerp(cd1, cd5, level)}
            for (p, a, b) in params:
                row["p%d" % p] = lerp(a, b, level)
            levels.append(row)
        entries.append({"id": sid, "name": name, "levels": levels})
    entries.append({"id": 10008, "name": "战争点数", "levels": [
        {"level": L, "levelName": "战争点数 %s" % level_name(L), "p10": lerp(5, 12, L, 8),
         "p3": lerp(5, 12, L, 8), "p11": lerp(100, 240, L, 8)} for L in range(1, 9)]})
    entries.append({"id": 10009, "name": "生命恢复", "levels": [{"level": 1, "levelName": "生命恢复", "p2": 50}]})
    for (sid, name, params) in UNIT_SKILLS:
        levels = []
        for level in range(1, ENEMY_LEVELS + 1):
            row = {"level": level, "levelName": "%s %s" % (name, level_name(level))}
            row.update(params(level))
            levels.append(row)
        entries.append({"id": sid, "name": name, "levels": levels})
    return entries


# ---------------------------------------------------------------- campaign
# n: (kind, night, end x, groups, enemies, (lowest, highest), begin story, end story, new enemy / boss, extra)
CAMPAIGN = {
    1: ("N", 0, 0, 6, 18, (1, 2), 0, 0, None), 2: ("N", 0, 3600, 5, 16, (1, 2), 21, 0, 2002),
    3: ("N", 0, 3600, 5, 17, (1, 2), 0, 0, None), 4: ("N", 0, 0, 5, 18, (1, 2), 0, 0, 2004),
    5: ("B", 0, 0, 5, 20, (1, 2), 51, 0, (2024, 1)), 6: ("A", 0, 0, 3, 13, (2, 3), 0, 0, 2007, 120),
    7: ("N", 1, 0, 5, 21, (2, 3), 0, 0, 2003), 8: ("W", 0, 0, 5, 22, (2, 3), 0, 0, None, "骑兵冲锋！", 2004),
    9: ("N", 0, 0, 5, 23, (2, 3), 0, 0, None), 10: ("B", 0, 0, 6, 25, (2, 3), 101, 102, (2024, 3)),
    11: ("N", 0, 0, 6, 25, (3, 4), 111, 0, 2005), 12: ("N", 0, 4000, 6, 26, (3, 4), 0, 0, 2006),
    13: ("N", 1, 0, 6, 27, (3, 4), 0, 0, 2017), 14: ("A", 0, 0, 3, 17, (3, 4), 0, 0, 2008, 110),
    15: ("B", 0, 0, 6, 30, (4, 5), 151, 0, (2025, 3)), 16: ("N", 0, 0, 6, 30, (4, 5), 0, 0, 2009),
    17: ("N", 1, 0, 6, 31, (4, 5), 0, 0, 2018), 18: ("A", 0, 0, 3, 19, (5, 6), 0, 0, None, 120),
    19: ("W", 0, 0, 6, 33, (5, 6), 0, 0, None, "敢死队来袭！", 2017), 20: ("B", 0, 0, 7, 35, (5, 6), 201, 202, (2025, 6)),
    21: ("N", 0, 0, 7, 35, (6, 7), 211, 0, 2010), 22: ("N", 1, 0, 7, 36, (6, 7), 0, 0, None),
    23: ("N", 0, 0, 7, 37, (6, 7), 0, 0, 2011), 24: ("A", 0, 0, 3, 22, (6, 7), 0, 0, None, 130),
    25: ("N", 0, 0, 7, 39, (7, 8), 251, 0, 2019), 26: ("N", 1, 0, 7, 40, (7, 8), 0, 0, None),
    27: ("N", 0, 0, 7, 41, (7, 8), 0, 0, 2013), 28: ("B", 0, 0, 7, 43, (7, 8), 281, 0, (2026, 7)),
    29: ("A", 0, 0, 3, 24, (8, 9), 0, 0, None, 140), 30: ("N", 0, 0, 8, 44, (8, 9), 0, 0, 2012),
    31: ("W", 1, 0, 8, 45, (8, 9), 0, 0, None, "摩托兵突袭！", 2018), 32: ("N", 0, 0, 8, 46, (8, 9), 0, 0, None),
    33: ("A", 0, 0, 3, 26, (9, 10), 0, 0, None, 150), 34: ("N", 0, 4200, 8, 48, (9, 10), 0, 0, None),
    35: ("B", 0, 0, 8, 50, (9, 10), 351, 352, (2026, 10)), 36: ("N", 0, 0, 8, 50, (9, 10), 361, 0, 2014),
    37: ("N", 1, 0, 8, 51, (9, 10), 0, 0, None), 38: ("N", 0, 0, 8, 52, (9, 10), 0, 0, 2015),
    39: ("A", 0, 0, 3, 29, (9, 10), 0, 0, None, 150), 40: ("N", 0, 0, 9, 54, (10, 11), 0, 0, 2016),
    41: ("N", 0, 0, 9, 55, (10, 11), 0, 0, None), 42: ("N", 1, 0, 9, 56, (10, 11), 0, 0, None),
    43: ("B", 0, 0, 9, 58, (10, 11), 431, 0, (2027, 10)), 44: ("A", 0, 0, 3, 32, (11, 12), 0, 0, None, 160),
    45: ("W", 0, 0, 9, 59, (11, 12), 0, 0, None, "坦克部队逼近！", 2014), 46: ("N", 0, 0, 9, 60, (11, 12), 0, 0, None),
    47: ("N", 1, 0, 9, 61, (11, 12), 0, 0, None), 48: ("A", 0, 0, 3, 34, (12, 13), 0, 0, None, 170),
    49: ("N", 0, 0, 9, 63, (12, 13), 0, 0, None), 50: ("B", 0, 0, 10, 65, (12, 13), 501, 502, (2027, 11)),
}
WAR_NAMES = ["第一战役 烽火初燃", "第二战役 铁血山河", "第三战役 暗夜疾风", "第四战役 决战黎明"]
PLACES = ["八里庄", "柳树沟", "石桥镇", "王家屯", "黑松岭", "演武场", "野狼谷", "白河渡", "青石关", "北条营寨",
          "龙王庙", "芦苇荡", "月牙湖", "鹰嘴崖", "南原司令部", "赵家集", "红土坡", "铁路桥", "马家店", "断魂坡",
          "竹林寺", "老君山", "枫叶村", "西山口", "落雁滩", "双龙岗", "东平城", "百地秘所", "古城墙", "火车站",
          "盐场", "大王庄", "凤凰岭", "黄河岸", "千佛洞", "长城脚下", "雁门关", "燕子坞", "太行道", "紫金山",
          "飞虎岭", "卧牛村", "青木总部", "铁甲堡", "钢铁厂", "观音桥", "烈士陵", "卢沟桥", "平型关", "最终决战"]
BOSS_NAMES = {2024: "北条", 2025: "南原大尉", 2026: "百地平藏", 2027: "青木"}
BUILDINGS = (2007, 2008)
SPECIALS = (2017, 2018, 2019)
BOSSES = (2024, 2025, 2026, 2027)
START_POINTS = {1: 60, 2: 80, 3: 100, 4: 100}
RUSH_NAMES = ["占天守一", "占天守二", "占天守三", "占天守四", "占天守五", "占天守六", "占天守七", "占天守八",
              "占天守九", "占天守十"]


def war_of(n):
    return 1 if n <= 10 else 2 if n <= 20 else 3 if n <= 35 else 4


def roster_until(n):
    """Enemy kinds (no bosses) introduced by level n."""
    kinds = [2001]
    for m in range(1, n + 1):
        new = CAMPAIGN[m][8]
        if isinstance(new, int) and new not in kinds:
            kinds.append(new)
    return kinds


def split(total, parts):
    base, rest = divmod(total, parts)
    return [base + (1 if k >= parts - rest else 0) for k in range(parts)]


def star_slots(enemies, count=4):
    """Indexes of four enemies spread over the second half of the level."""
    half = len(enemies) // 2
    span = len(enemies) - half
    return [half + (k * span) // count for k in range(count)]


def place_stars(groups):
    flat = [e for g in groups for e in g["enemies"] if not e.get("boss")]
    for star_type, index in zip((3, 4, 5, 6), star_slots(flat)):
        flat[index]["starType"] = star_type
        flat[index]["starAmount"] = 1


def level_one():
    waves = [(2000, [2001, 2001]), (14000, [2001, 2001, 2001]), (24000, [2001, 2001]),
             (36000, [2001, 2001, 2002]), (48000, [2001, 2001, 2001, 2002]), (62000, [2001, 2001, 2001, 2002, 2002])]
    groups = [{"id": t, "enemies": [{"unit": u, "level": 1} for u in units]} for t, units in waves]
    groups[3]["enemies"][2].update({"starType": 3, "starAmount": 1})
    groups[4]["enemies"][0].update({"starType": 4, "starAmount": 1})
    groups[4]["enemies"][3].update({"starType": 5, "starAmount": 1})
    groups[5]["enemies"][4].update({"starType": 6, "starAmount": 1})
    return groups


def campaign_groups(n):
    plan = CAMPAIGN[n]
    kind, _night, _endx, group_count, enemy_count, (low, high) = plan[:6]
    kinds = [k for k in roster_until(n) if k not in BUILDINGS]
    new = plan[8] if isinstance(plan[8], int) else None
    boss = plan[8] if isinstance(plan[8], tuple) else None
    if kind == "A":
        return attack_groups(n, enemy_count, (low, high))
    if boss:
        enemy_count -= 1
    times = [3000 + k * max(7000, 12000 - 100 * n) for k in range(group_count)]
    sizes = split(enemy_count, group_count)
    groups = []
    pick = 0
    for g, (t, size) in enumerate(zip(times, sizes)):
        enemies = []
        last = g == group_count - 1
        for i in range(size):
            pool = [k for k in kinds if not (last and k in SPECIALS)]
            # The stride must be prime to the pool's size, or every pick lands on one kind.
            stride = 7 if len(pool) % 7 else 5
            unit = pool[(pick * stride + n) % len(pool)]
            # A newly introduced kind shows up in every group after the first.
            if new and i == 0 and g > 0 and not (last and new in SPECIALS):
                unit = new
            pick += 1
            enemies.append({"unit": unit, "level": low if (pick % 3) else high})
        groups.append({"id": t, "enemies": enemies})
    if kind == "W":
        warned, lead = plan[9], plan[10]
        wave = groups[group_count // 2]
        for e in wave["enemies"][:3]:
            e["unit"] = lead
        wave["enemies"][0].update({"warning": warned, "coming": 1})
    if boss:
        unit, level = boss
        groups[-1]["enemies"].append({"unit": unit, "level": level, "boss": 1, "warning": "%s来袭！" % BOSS_NAMES[unit],
                                      "coming": 1})
    place_stars(groups)
    return groups


def attack_groups(n, enemy_count, levels):
    low, high = levels
    kinds = [k for k in roster_until(n) if k not in SPECIALS and k not in BUILDINGS]
    buildings = [b for b in BUILDINGS if b in roster_until(n)]
    sizes = split(enemy_count, 3)
    groups = []
    pick = 0
    for g, (t, size) in enumerate(zip((1000, 15000, 35000), sizes)):
        enemies = []
        for i in range(size):
            if i < 2 and buildings:
                unit = buildings[(g + i) % len(buildings)]
                enemies.append({"unit": unit, "level": high, "x": 2600 + 300 * (3 * i + g), "y": 200 + 40 * ((i + g) % 5)})
            else:
                enemies.append({"unit": kinds[(pick * 5 + n) % len(kinds)], "level": low if pick % 2 else high})
            pick += 1
        groups.append({"id": t, "enemies": enemies})
    place_stars(groups)
    return groups


def distinct_units(groups):
    seen = []
    for g in groups:
        for e in g["enemies"]:
            if e["unit"] not in seen:
                seen.append(e["unit"])
    return seen


def campaign_level(n):
    plan = CAMPAIGN[n]
    kind, night, endx = plan[0], plan[1], plan[2]
    groups = level_one() if n == 1 else campaign_groups(n)
    count = sum(len(g["enemies"]) for g in groups)
    units = distinct_units(groups)
    # Level 1's drops are fixed by the tutorial's design: its waves hold 19 enemies.
    silver, points = (180, 54) if n == 1 else (10 * count, 3 * count)
    level = {"id": n, "name": "Attack" if kind == "A" else PLACES[n - 1], "night": night,
             "silver": silver, "points": points, "startPoints": START_POINTS[war_of(n)],
             "rewards": [{"key": 1, "amount": 300 + 60 * (n - 1)}], "show": units[:9], "preload": units,
             "groups": groups}
    if kind == "A":
        level["attackTime"] = plan[9]
    if endx:
        level["mapEndX"] = endx
    if plan[6]:
        level["beginStory"] = plan[6]
    if plan[7]:
        level["endStory"] = plan[7]
    return level


RUSH = [
    # scene, night, f15, f14, enemies, levels, roster added, reward, ms between the five groups
    (1, 0, 200, 120, 20, (3, 4), [2001, 2002, 2004], 500, 10000),
    (1, 0, 220, 130, 22, (4, 4), [2003], 600, 10000),
    (2, 0, 240, 140, 24, (4, 5), [2005, 2017], 700, 10000),
    (2, 1, 260, 150, 26, (5, 5), [2006, 2018], 800, 10000),
    (3, 0, 280, 160, 28, (5, 6), [2009], 900, 10000),
    (3, 1, 300, 170, 30, (6, 7), [2010, 2019], 1000, 10000),
    (4, 0, 320, 180, 32, (7, 8), [2011, 2013], 1100, 10000),
    (4, 1, 340, 190, 34, (8, 9), [2012], 1200, 10000),
    (2, 0, 360, 200, 36, (8, 10), [2014], 1300, 12500),
    (4, 1, 450, 240, 38, (8, 9), [2015], 1500, 15000),
]
# The last stage ends on a boss in its last group.
RUSH_BOSS = (2025, 5)


def rush_levels():
    levels = []
    roster = []
    for index, (scene, night, start, points, count, (low, high), added, reward, gap) in enumerate(RUSH):
        roster += added
        sizes = split(count, 5)
        groups = []
        pick = 0
        for g, size in enumerate(sizes):
            pool = [k for k in roster if not (g == 4 and k in SPECIALS)]
            enemies = []
            for _ in range(size):
                # Walks the whole pool in turn (from a stage's own offset), so every kind takes the field.
                enemies.append({"unit": pool[(pick + index) % len(pool)], "level": low if pick % 2 else high})
                pick += 1
            groups.append({"id": 3000 + g * gap, "enemies": enemies})
        if index == len(RUSH) - 1:
            boss, level = RUSH_BOSS
            groups[-1]["enemies"].append({"unit": boss, "level": level, "boss": 1,
                                          "warning": "%s来袭！" % BOSS_NAMES[boss], "coming": 1})
        place_stars(groups)
        units = distinct_units(groups)
        total = sum(len(g["enemies"]) for g in groups)
        levels.append({"id": index + 1, "name": RUSH_NAMES[index], "scene": scene, "night": night,
                       "silver": 10 * total, "points": points, "startPoints": start,
                       "rewards": [{"key": 1, "amount": reward}], "show": units[:9], "preload": units,
                       "groups": groups})
    return levels


def battles():
    result = []
    for war in range(1, 5):
        numbers = [n for n in range(1, 51) if war_of(n) == war]
        result.append({"id": war, "name": WAR_NAMES[war - 1], "levels": [campaign_level(n) for n in numbers]})
    result.append({"id": 10, "name": "关卡突袭", "levels": rush_levels()})
    return result


def endless():
    steps = [(0, 60, 1, 2, 1, 2, 10, 6), (60, 150, 2, 4, 2, 3, 9, 7), (150, 270, 4, 6, 2, 4, 8, 8),
             (270, 420, 6, 9, 3, 4, 8, 9), (420, 600, 8, 12, 3, 5, 7, 10), (600, 99999, 11, 15, 4, 6, 6, 12)]
    weighted = [(2001, 30, 15), (2002, 20, 15), (2003, 10, 15), (2004, 10, 15), (2006, 5, 12), (2009, 6, 15),
                (2010, 6, 15), (2011, 5, 15), (2013, 4, 14), (2014, 2, 13), (2017, 4, 10), (2018, 3, 10),
                (2019, 2, 10)]
    return [{"id": 1, "name": "无尽模式", "steps": [
        {"marker": k + 1, "drop": drop, "start": start, "end": end, "minLevel": lo, "maxLevel": hi,
         "minCount": few, "maxCount": most, "interval": interval}
        for k, (start, end, lo, hi, few, most, interval, drop) in enumerate(steps)],
        "enemies": [{"unit": u, "weight": w, "cap": c} for (u, w, c) in weighted]}]


# ---------------------------------------------------------------- stories and texts
def node(node_type, role="", words="", value=100, **fields):
    row = {"type": node_type, "role": role, "words": words, "value": value}
    row.update(fields)
    return row


def entry_story():
    return [
        node("singleword", "", "一九三八年秋，八里庄。\\n敌军的炮声打破了村庄的宁静。", 3500),
        node("left_head", "role_zhanlang", "乡亲们快撤！我来挡住他们！", 3000),
        node("right_head", "role_wangai", "战狼，敌人太多了，\\n我们得守住村口的城墙。", 3500),
        # A word change names the half of the box it writes to: the left speaker talks in the right half.
        node("right_word_change", "role_zhanlang", "民兵们已经集合，\\n只要城墙不倒，村子就在！", 3500),
        node("left_word_change", "role_wangai", "我去后方组织乡亲撤离，\\n你一定要活着回来。", 3500),
        node("right_word_change", "role_zhanlang", "放心吧。弟兄们，准备迎战！", 3000),
        node("left_head_remove", "role_zhanlang", "", 2500),
        node("right_head_remove", "role_wangai", "", 2500),
        node("singleword", "", "从这一天起，战狼带领民兵，\\n踏上了保家卫国的征程。", 4000),
    ]


def head(side, role, words):
    return node("%s_head" % side, role, words)


LEVEL_STORIES = {
    21: [node("left_role_in", unit=1001, roleNumber=1, x1=-100, y=280, x2=260, value=60),
         node("left_role_in", unit=1001, roleNumber=2, x1=-100, y=320, x2=180, value=60),
         head("right", "role_wangai", "敌人的步枪兵能远距离射击，\\n别让他们靠近城墙！"),
         head("left", "role_zhanlang", "明白，让民兵冲上去贴身肉搏！")],
    51: [head("right", "role_beitiao", "哼，一群泥腿子，\\n也敢挡皇军的路？"),
         head("left", "role_zhanlang", "北条，这里就是你的葬身之地！")],
    101: [node("right_role_in", unit=2024, roleNumber=1, x1=1100, y=280, x2=700, value=80),
          head("right", "role_beitiao", "八里庄的民兵……\\n今天一个也别想跑！"),
          head("left", "role_zhanlang", "北条，你的末日到了！")],
    102: [node("role_stand", unit=2024, roleNumber=1, x1=700, y=280, x2=700, value=40),
          head("right", "role_beitiao", "可恶……撤退！全体撤退！"),
          node("right_role_out", unit=2024, roleNumber=1, x1=700, y=280, x2=1124, value=80),
          head("left", "role_zhanlang", "乡亲们，我们守住了！")],
    111: [head("right", "role_huduizhang", "战狼，上级派我来支援你们。\\n敌人的军曹会鼓舞士气，先打掉他！"),
          head("left", "role_zhanlang", "来得正好，胡队长！")],
    151: [head("right", "role_nanyuan", "我是南原大尉。\\n你们的好运到此为止了。"),
          head("left", "role_zhanlang", "少废话，放马过来！")],
    201: [head("right", "role_nanyuan", "我的部队战无不胜，\\n你们还不投降？"),
          head("left", "role_zhanlang", "中国人从不投降！")],
    202: [head("right", "role_nanyuan", "不可能……我怎么会输……"),
          head("left", "role_donger", "战狼哥，我们赢了！")],
    211: [head("right", "role_huduizhang", "前方有忍者出没，\\n他们的攻击变化莫测，千万小心。"),
          head("left", "role_zhanlang", "兵来将挡，水来土掩！")],
    251: [head("right", "role_meizhizi", "呵呵，战狼先生，\\n来欣赏我的舞蹈吧……"),
          head("left", "role_zhanlang", "别被她迷惑，集中火力！")],
    281: [head("right", "role_yihe", "我乃百地平藏，\\n忍者之道，无影无踪。"),
          head("left", "role_zhanlang", "装神弄鬼，看我破你的忍术！")],
    351: [head("right", "role_yihe", "上次是我大意了，\\n这次你必死无疑！"),
          head("left", "role_zhanlang", "手下败将，还敢言勇？")],
    352: [head("right", "role_yihe", "忍者……竟然败了……"),
          head("left", "role_zhuangzi", "痛快！下一个该轮到谁了？")],
    361: [head("right", "role_wangfugui", "战狼，敌人的坦克部队开过来了，\\n我弄到了情报！"),
          head("left", "role_zhanlang", "王富贵，干得好！弟兄们，准备反坦克！")],
    431: [head("right", "role_qingmu", "我是青木。\\n这片土地终将属于我们。"),
          head("left", "role_zhanlang", "痴心妄想！")],
    501: [head("right", "role_qingmu", "最后的决战了，战狼。\\n让我看看你的本事！"),
          head("left", "role_zhanlang", "为了死去的乡亲，决一死战！")],
    502: [head("right", "role_qingmu", "我……输了……"),
          head("left", "role_zhanlang", "胜利属于人民！")],
    -1: [head("right", "role_junguan", "胜败乃兵家常事！\\n升级部队后再来挑战吧。")],
}

TEACHING = {
    1: "欢迎来到根据地！\\n点击屏幕继续。", 2: "点击右下角的出征按钮，\\n开始第一场战斗。", 3: "选择第一战役。",
    4: "点击第一关，进入战斗！", 5: "打得漂亮！\\n现在去兵营升级士兵。", 6: "点击兵营。", 7: "点击卡片查看详细属性。",
    8: "再次点击卡片翻回正面。", 9: "点击升级按钮，\\n花费银元提升等级。", 10: "士兵变强了！\\n继续你的征程吧。",
    101: "选择一名士兵带入战斗。", 102: "选择一个技能带入战斗。", 201: "战斗开始！\\n点击屏幕继续。",
    202: "按住屏幕左侧或右侧，\\n让战狼左右移动。", 203: "敌人来了！\\n点击屏幕准备迎战。",
    204: "战狼会自动攻击附近的敌人，\\n消灭第一波敌人！", 205: "点击右下角的技能按钮，\\n释放技能！",
    206: "点击左下角的士兵按钮，\\n派出士兵！", 207: "你已掌握作战要领！\\n走近掉落的星星即可拾取。",
}

ITEMS = [{"id": 1, "name": "银元", "text": "用于升级部队和技能", "value": 1},
         {"id": 2, "name": "金币", "text": "用于购买道具和复活", "value": 1},
         {"id": 3, "name": "荣誉", "text": "提升荣誉解锁新兵种", "value": 10}]

HONOR_TIPS = [{"id": 1, "t1": "每获得一颗星，荣誉增加10点。", "t2": "荣誉达到要求即可解锁新的兵种和技能。"},
              {"id": 2, "t1": "拾取战场上掉落的彩色星星，\\n可以获得额外的星级。", "t2": "星星只在战狼身边才能拾取。"},
              {"id": 3, "t1": "升级城墙能让防线更加坚固。", "t2": "城墙被攻破，战斗就会失败。"}]

STORE = [{"id": 1, "name": "gold60", "text": "60金币", "value1": 60, "value2": 6, "text2": "CNY"}]


# ---------------------------------------------------------------- output
def pack():
    art = build_art()
    return {
        "Character": {"rows": art.characters},
        "Event": {"rows": sorted(art.events, key=lambda r: r["id"])},
        "Texture": {"rows": sorted(art.textures, key=lambda r: r["id"])},
        "Sound": {"rows": sounds()},
        "Bullet": {"rows": art.bullets},
        "LevelUpInfo": {"entries": level_up()},
        "UpCharacter": {"entries": up_character()},
        "UpSkill": {"entries": up_skill()},
        "BattleAndLevel": {"battles": battles()},
        "Endless": {"entries": endless()},
        "EntryStory": {"rows": entry_story()},
        "LevelStory": {"stories": [{"id": sid, "nodes": nodes} for sid, nodes in LEVEL_STORIES.items()]},
        "TeachingMsg": {"rows": [{"id": i, "text1": "教学%d" % i, "text2": t} for i, t in TEACHING.items()]},
        "Item": {"rows": ITEMS},
        "HonorTips": {"rows": HONOR_TIPS},
        "AppStoreProduct": {"rows": STORE},
    }


def dump(value, indent=0):
    """JSON with one line per object or list that holds no nested containers."""
    if not isinstance(value, (dict, list)):
        return json.dumps(value, ensure_ascii=False)
    flat = not any(isinstance(v, (dict, list)) for v in (value.values() if isinstance(value, dict) else value))
    if flat:
        return json.dumps(value, ensure_ascii=False)
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = ["%s%s: %s" % (pad, json.dumps(k, ensure_ascii=False), dump(v, indent + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dump(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(tables, folder):
    os.makedirs(folder, exist_ok=True)
    for name, table in tables.items():
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as out:
            out.write(dump(table) + "\n")


# ---------------------------------------------------------------- the mini fixture set
MINI_ITEMS = {1001, 9001, 10001, 10008, 3000}
MINI_UNITS = {1001, 9001, 3000, 2001, 2002, 2024}
MINI_SKILLS = {10001, 10008, 10009}
MINI_STORIES = {-1, 21}
SILENT = "sound/silent.wav"


def mini_unit(unit):
    if unit in MINI_UNITS:
        return unit
    if unit in BOSSES:
        return 2024
    return 2002 if unit % 2 == 0 else 2001


def mini_level(level):
    level = json.loads(json.dumps(level))
    for group in level["groups"]:
        for enemy in group["enemies"]:
            enemy["unit"] = mini_unit(enemy["unit"])
    units = distinct_units(level["groups"])
    level["show"], level["preload"] = units[:9], units
    for story in ("beginStory", "endStory"):
        if level.get(story) not in MINI_STORIES:
            level.pop(story, None)
    return level


def mini_pack(full):
    """Nine units and skills, war 1 and the first level of war 2, two rush stages, a two-step
    endless entry, stories -1 and 21, every tutorial and sound id (one silent file)."""
    characters = {row["v1"] for e in full["UpCharacter"]["entries"] if e["id"] in MINI_UNITS for row in e["levels"]}
    char_rows = [r for r in full["Character"]["rows"] if r["id"] in characters]
    events = {r["id"]: r for r in full["Event"]["rows"]}
    kept_events = set()
    pending = [v for r in char_rows for k, v in r.items() if k.startswith("event")]
    while pending:
        eid = pending.pop()
        if eid in kept_events or eid not in events:
            continue
        kept_events.add(eid)
        pending += [events[eid].get(k, 0) for k in ("next", "sibling", "p1", "p2", "p3", "p4", "p5")
                    if events[eid]["type"] == 7 or k in ("next", "sibling")]
    hard = {"e028_shouji", "e023_jiaxue", "e027_atk", "e011_yun", "e003_fire", "e003_bomb", "e001_fire",
            "e001_bomb", "e002_", "e004_bomb", "e005_fire", "e005_bullet", "e005_bomb", "e007_yanwu",
            "e009_luandou", "p180_run", "e011_fire", "e011_bomb", "e999_boma", "e999_bomb", "p150_fly",
            "e021_moto", "p151_moto", "p151_escape", "e025_yiji", "p157_tiaowu", "p157_run", "p156_tiaojin",
            "p156_idle", "p156_attack", "p156_tiaochu", "p001_attack", "shengli", "e033_jn", "e032_cd"}
    used = {v for r in char_rows for k, v in r.items() if k.startswith("tex")} | {8, 9, 10, 11}
    used |= {events[e].get(k, 0) for e in kept_events for k in ("p3", "p4", "p5")}
    bullets = [b for b in full["Bullet"]["rows"] if b["shooter"] in MINI_UNITS]
    used |= {b.get(k, 0) for b in bullets for k in ("projectile", "muzzle", "hit")}
    textures = []
    for row in full["Texture"]["rows"]:
        if row["id"] in used or row["anim"] in hard:
            row = dict(row)
            if row["owner"] != -1 and row["owner"] not in MINI_UNITS | MINI_SKILLS:
                row["owner"] = -1
            if row["sound"]:
                row["sound"] = SILENT
            textures.append(row)
    war1 = full["BattleAndLevel"]["battles"][0]
    war2 = full["BattleAndLevel"]["battles"][1]
    rush = full["BattleAndLevel"]["battles"][4]
    battles = [{"id": 1, "name": war1["name"], "levels": [mini_level(l) for l in war1["levels"]]},
               {"id": 2, "name": war2["name"], "levels": [mini_level(war2["levels"][0])]},
               {"id": 10, "name": rush["name"], "levels": [mini_level(l) for l in rush["levels"][:2]]}]
    endless_entry = dict(full["Endless"]["entries"][0])
    endless_entry["steps"] = [dict(s) for s in endless_entry["steps"][:2]]
    endless_entry["steps"][-1]["end"] = 99999
    endless_entry["enemies"] = [{"unit": 2001, "weight": 3, "cap": 15}, {"unit": 2002, "weight": 1, "cap": 15}]
    return {
        "Character": {"rows": char_rows},
        "Event": {"rows": [r for r in full["Event"]["rows"] if r["id"] in kept_events]},
        "Texture": {"rows": textures},
        "Sound": {"rows": [dict(r, file=SILENT) for r in full["Sound"]["rows"]]},
        "Bullet": {"rows": bullets},
        "LevelUpInfo": {"entries": [e for e in full["LevelUpInfo"]["entries"] if e["id"] in MINI_ITEMS]},
        "UpCharacter": {"entries": [e for e in full["UpCharacter"]["entries"] if e["id"] in MINI_UNITS]},
        "UpSkill": {"entries": [e for e in full["UpSkill"]["entries"] if e["id"] in MINI_SKILLS]},
        "BattleAndLevel": {"battles": battles},
        "Endless": {"entries": [endless_entry]},
        "EntryStory": full["EntryStory"],
        "LevelStory": {"stories": [s for s in full["LevelStory"]["stories"] if s["id"] in MINI_STORIES]},
        "TeachingMsg": full["TeachingMsg"],
        "Item": full["Item"],
        "HonorTips": full["HonorTips"],
        "AppStoreProduct": full["AppStoreProduct"],
    }


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--mini":
        mini = mini_pack(pack())
        write(mini, sys.argv[2])
        # The one-kind endless variant: a test swaps it in for Endless.json.
        one_kind = json.loads(json.dumps(mini["Endless"]))
        one_kind["entries"][0]["enemies"] = one_kind["entries"][0]["enemies"][:1]
        write({"Endless": one_kind}, os.path.join(sys.argv[2], "variants"))
    elif len(sys.argv) == 3 and sys.argv[1] == "--out":
        write(pack(), sys.argv[2])
    elif len(sys.argv) == 1:
        write(pack(), HERE)
    else:
        sys.exit(__doc__)
