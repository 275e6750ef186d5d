#!/usr/bin/env python3
"""Writes the battle-table seed corpus from the sample rows: each input is the
first sample animal's row, one buff, skill or group row and the sample level file,
split by lines of "%%" (see BattleTableFeed.h). A few seeds carry the kinds of
broken values the fuzzer is after, so the replay covers them from the start.

    python3 tests/fuzz/battle/make_battle_corpus.py
"""
import copy
import os
import plistlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
DATA = os.path.join(ROOT, "Resources", "data")
OUT = os.path.join(os.path.dirname(__file__), "..", "corpus", "battle_tables")


def load(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return plistlib.load(f)


def xml(value):
    return plistlib.dumps(value, fmt=plistlib.FMT_XML, sort_keys=True).decode()


def seed(name, animal, table, row, value, level):
    text = xml(animal) + "\n%%\n" + "%s %d\n" % (table, row) + xml(value) + "\n%%\n" + xml(level)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    animal = load("BramblefoxA.plist")
    buffs = load("BuffList.plist")
    skills = load("SkillAttributeList.plist")
    level = load("Level0_0_0.plist")
    for i, row in enumerate(buffs):
        seed("sample-buff-%d" % i, animal, "BuffList.plist", i, row, level)
    for i in range(0, len(skills), 4):
        seed("sample-skill-%d" % i, animal, "SkillAttributeList.plist", i, skills[i], level)

    # Numbers out of range everywhere a fighter's row has them.
    broken = copy.deepcopy(animal)
    for key, value in broken.items():
        if isinstance(value, bool):
            continue
        if isinstance(value, (int, float)):
            broken[key] = -1 if isinstance(value, int) else -1e30
    seed("broken-animal-negative-numbers", broken, "BuffList.plist", 0, buffs[0], level)

    # Empty lists and maps in place of every container.
    empty = {k: (type(v)() if isinstance(v, (list, dict)) else v) for k, v in animal.items()}
    seed("broken-animal-empty-lists", empty, "SkillAttributeList.plist", 0, [], level)

    # Wrong types: strings for numbers, numbers for strings.
    typed = {k: ("x" if isinstance(v, (int, float)) and not isinstance(v, bool) else 7 if isinstance(v, str) else v)
             for k, v in animal.items()}
    seed("broken-animal-wrong-types", typed, "BuffList.plist", 1, {"BuffFrame": "long", "BuffID": []}, level)

    # Names with path segments for the classes and tables a row names.
    named = copy.deepcopy(animal)
    for key, value in named.items():
        if isinstance(value, str):
            named[key] = "../../" + value
    seed("broken-animal-path-names", named, "BuffList.plist", 2, buffs[2], level)

    # A level whose areas name groups, levels and loot that are not there.
    bad_level = copy.deepcopy(level)
    for step in bad_level["EventList"]:
        step["GroupID"] = 99
        step["BrainLevel"] = [-5, 100000]
        step["LootList"] = [["x", "0,-1,2"], []]
        step["DropHealthBallList"] = []
        step["SkillLevelArray"] = [[99]]
    seed("broken-level-missing-groups", animal, "BuffList.plist", 0, buffs[0], bad_level)
    seed("broken-level-no-areas", animal, "BuffList.plist", 0, buffs[0], {"EventList": []})

    # A first area whose group the table does not have (it has four): the
    # area is cleared at once, and the player's auto battle, which plays the
    # first area's strategies, takes the next area's.
    outside = copy.deepcopy(level)
    outside["EventList"][0]["GroupID"] = 5
    seed("broken-level-group-outside-table", animal, "BuffList.plist", 0, buffs[0], outside)

    # Groups with nobody in them, without strategies, with strategies that do
    # not exist, and with one that never attacks.
    groups = load("GroupList.plist")
    seed("broken-group-empty", animal, "GroupList.plist", 0, dict(groups[0], GroupArray=[]), level)
    seed("broken-group-without-strategies", animal, "GroupList.plist", 1, dict(groups[1], StrategyArray=[]), level)
    unknown_strategy = [{"StrategyName": "NoSuchStrategy", "StrategyWeight": 1}]
    seed("broken-group-unknown-strategies", animal, "GroupList.plist", 0,
         dict(groups[0], StrategyArray=unknown_strategy), level)
    breather = [{"StrategyName": "Breather", "StrategyWeight": 1}]
    seed("broken-group-never-attacking", animal, "GroupList.plist", 0, dict(groups[0], StrategyArray=breather), level)

    # Fighter logics and skills that cannot end an attack by themselves: the
    # plain logic, a mage whose skills cast no spell, skills and a spell of
    # classes that do not exist.
    seed("broken-animal-plain-logic", dict(animal, BrainClass="Brain"), "BuffList.plist", 0, buffs[0], level)
    seed("broken-animal-mage-without-spells", dict(animal, BrainClass="BrainMage"), "BuffList.plist", 0, buffs[0],
         level)
    unknown = dict(animal, BrainClass="BrainMage")
    unknown["SkillList"] = [dict(skill, SkillClass="NoSuchSkill") for skill in animal["SkillList"]]
    seed("broken-animal-unknown-skill-class", unknown, "BuffList.plist", 0, buffs[0], level)
    spell = copy.deepcopy(load("EmberwingA.plist")["SkillList"][0])
    spell["BulletArray"][0]["BulletDesc"]["BulletClass"] = "NoSuchBullet"
    unmade = dict(animal, BrainClass="BrainMage")
    unmade["SkillList"] = [spell, spell]
    seed("broken-animal-unknown-bullet-class", unmade, "BuffList.plist", 0, buffs[0], level)
    unchecked = copy.deepcopy(load("EmberwingA.plist")["SkillList"][0])
    del unchecked["BulletArray"][0]["BulletDesc"]["CheckBulletExplode"]
    silent = dict(animal, BrainClass="BrainMage")
    silent["SkillList"] = [unchecked, unchecked]
    seed("broken-animal-spell-without-report", silent, "BuffList.plist", 0, buffs[0], level)

    # A fighter placed under the ground line, whose body would fall out of
    # the world; and a warrior without skills whose dash is too slow to meet
    # anyone, so the failed dash is its whole attack.
    seed("broken-animal-below-the-floor", dict(empty, SpawnPosY=0.0), "SkillAttributeList.plist", 0, [], level)
    seed("broken-animal-dash-meeting-nobody", dict(empty, DashSpeed=0.01), "SkillAttributeList.plist", 0, [], level)

    # Offsets so large that adding them back to the sprite's place loses the
    # spawn point, so the bodies would start outside the world; a retreat
    # speed that walks away from home; decrease rates that lengthen a float
    # or knockback instead of shortening it.
    far = dict(animal)
    for key in ("BodyOffsetForward", "BodyOffsetUp", "CombatOffsetForward", "CombatOffsetUp", "DetectOffsetForward",
                "DetectOffsetUp"):
        far[key] = -1e30
    seed("broken-animal-offsets-beyond-the-world", far, "BuffList.plist", 0, buffs[0], level)
    seed("broken-animal-retreating-away-from-home", dict(animal, RetreatSpeed=-5.0, RageRetreatRate=-3.0),
         "BuffList.plist", 0, buffs[0], level)
    seed("broken-animal-decrease-rates-lengthening", dict(animal, FloatDecreaseRate=-1e30, KnockbackDecreaseRate=-1e30),
         "BuffList.plist", 0, buffs[0], level)

    # A buff row whose frame count and rates are zero or huge.
    buff = copy.deepcopy(buffs[0])
    buff["BuffFrame"] = 0
    for k in list(buff.get("AttributeBuff", {})):
        buff["AttributeBuff"][k] = 1e9
    seed("broken-buff-zero-frames-huge-rates", animal, "BuffList.plist", 0, buff, level)


if __name__ == "__main__":
    main()
