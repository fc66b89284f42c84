#!/usr/bin/env python3
"""Builds the five data tables in content/DataTable/ from the compact descriptions beside this
file: roster.py (fighters), ai_levels.py (AI levels) and small_tables.py (modes, maps, daily
missions). The generated JSON is committed; a test runs --check so that it never drifts.

  generate.py                  write the tables that changed
  generate.py --check          write nothing; exit 1 naming every table that differs
  generate.py --content-dir D  work on the content folder D instead of the repository's
"""

import argparse
import json
import math
import sys
from pathlib import Path

# The descriptions are imported as modules; keep their byte code out of the source tree.
sys.dont_write_bytecode = True

import ai_levels  # noqa: E402
import roster  # noqa: E402
import small_tables  # noqa: E402

REPO_ROOT = Path(__file__).resolve().parents[2]

CURRENCY_TYPES = ["ZENIE", "DIAMOND", "ADS", "DIRECT_ADS", "COMMING_SOON", "NOEL_GIFT"]
MAX_FORMS = 3

# The AI record's tuning fields in record order, after id and diffcult.
AI_FLOAT_FIELDS = {"melee_range", "defend_move_range", "strong_atk_range", "action_delay"}
AI_FIELDS = [
    "melee_range", "defend_move_range", "strong_atk_range",
    "defend_rate", "counter_atk_rate", "counter_strong_atk_rate", "counter_counter_rate",
    "counter_block_rate", "block_counter_rate", "melee_rate", "atk_combo_rate",
    "atk_strong_rate", "counter_tate", "stop_atk_rate", "dash_counter_rate",
    "dash_atk_combo_rate", "dash_atk_strong_rate", "dash_atk_counter_rate",
    "normal_skill_rate", "super_skill_rate", "charge_rate", "transorm_rate",
    "action_delay",
]
AI_FLOAT_DECIMALS = 2


class DescriptionError(Exception):
    """A description that would make a broken table."""


def asset_name(display_name):
    return "".join(ch for ch in display_name if ch.isalnum())


def fighter_records():
    records = []
    form_owner = {}
    for slot, (name, archetype, (price_type, price), differences) in enumerate(roster.ROSTER):
        where = f"roster slot {slot} ({name})"
        if archetype not in roster.ARCHETYPES:
            raise DescriptionError(f"{where}: unknown archetype {archetype!r}")
        differences = dict(differences)
        shown_name = differences.pop("display_name", None)
        unknown = set(differences) - set(roster.ARCHETYPES[archetype])
        if unknown:
            raise DescriptionError(f"{where}: unknown differences {sorted(unknown)}")
        if price_type not in CURRENCY_TYPES:
            raise DescriptionError(f"{where}: unknown currency {price_type!r}")
        traits = {**roster.ARCHETYPES[archetype], **differences}
        ident = asset_name(name)
        forms = [ident] + [f"{ident}_{suffix}" for suffix in traits["forms"]]
        if len(forms) > MAX_FORMS:
            raise DescriptionError(f"{where}: {len(forms)} forms, at most {MAX_FORMS}")
        for form in forms:
            if form in form_owner:
                raise DescriptionError(f"{where}: form {form} is also slot {form_owner[form]}'s")
            form_owner[form] = slot
        record = {"name": name}
        if shown_name is not None:
            if not shown_name.strip() or shown_name == name:
                raise DescriptionError(f"{where}: display_name must be a real name that differs from {name!r}")
            record["display_name"] = shown_name
        records.append({
            **record,
            "skin_name": forms[0],
            "image": ident,
            "level_data": ",".join(forms),
            "ai_level": traits["ai_level"],
            "unlock_price": price,
            "price_type": price_type,
        })
    names = [record["name"] for record in records]
    # A shown name may not pass for another fighter either.
    names += [record["display_name"] for record in records if "display_name" in record]
    duplicates = sorted({name for name in names if names.count(name) > 1})
    if duplicates:
        raise DescriptionError(f"roster: names used twice: {duplicates}")
    # Shop lists use a fighter's list position as its slot, so announced rows must come last.
    types = [record["price_type"] for record in records]
    if "COMMING_SOON" in types:
        first = types.index("COMMING_SOON")
        if any(t != "COMMING_SOON" for t in types[first:]):
            raise DescriptionError("roster: COMMING_SOON rows must all come after the others")
    return records


def round_half_up(value):
    return int(math.floor(value + 0.5))


def ai_records():
    for anchor_name, anchor in (("GENTLE", ai_levels.GENTLE), ("RELENTLESS", ai_levels.RELENTLESS)):
        if set(anchor) != set(AI_FIELDS):
            missing = sorted(set(AI_FIELDS) - set(anchor))
            extra = sorted(set(anchor) - set(AI_FIELDS))
            raise DescriptionError(f"ai_levels.{anchor_name}: missing {missing}, unknown {extra}")
    records = []
    for key, difficulty, position, differences in ai_levels.LEVELS:
        where = f"AI level {key}"
        if difficulty not in small_tables.DIFFICULTIES:
            raise DescriptionError(f"{where}: unknown difficulty {difficulty!r}")
        if not 0.0 <= position <= 1.0:
            raise DescriptionError(f"{where}: position {position} outside 0..1")
        unknown = set(differences) - set(AI_FIELDS)
        if unknown:
            raise DescriptionError(f"{where}: unknown fields {sorted(unknown)}")
        record = {"id": key, "diffcult": small_tables.DIFFICULTIES.index(difficulty)}
        for field in AI_FIELDS:
            gentle, relentless = ai_levels.GENTLE[field], ai_levels.RELENTLESS[field]
            value = differences.get(field, gentle + (relentless - gentle) * position)
            if field in AI_FLOAT_FIELDS:
                record[field] = round(float(value), AI_FLOAT_DECIMALS)
            else:
                record[field] = round_half_up(value)
        records.append(record)
    keys = [record["id"] for record in records]
    if keys != sorted(set(keys)):
        raise DescriptionError("ai_levels: keys must be unique and ascending (searched by key)")
    return records


def game_mode_records():
    by_id = {}
    for mode_index, mode in enumerate(small_tables.MODES):
        for difficulty_index, difficulty in enumerate(small_tables.DIFFICULTIES):
            rule = mode["rule"]
            if mode["name"] in ("VERSUS", "SURVIVAL"):
                rule += " " + small_tables.DIFFICULTY_RULES[difficulty]
            row_id = mode_index + 4 * difficulty_index
            by_id[row_id] = {
                "id": row_id,
                "name": mode["name"],
                "reward": mode["rewards"][difficulty_index],
                "limit_time": mode["limit_time"],
                "trainer_img": mode["trainer_img"],
                "rule": rule,
                "difficult": difficulty_index,
            }
    return [by_id[row_id] for row_id in sorted(by_id)]


def battle_map_records():
    return [{"id": number, **fields} for number, fields in enumerate(small_tables.MAPS)]


def daily_mission_records():
    for mission in small_tables.DAILY_MISSIONS:
        if mission["reward_type"] not in CURRENCY_TYPES:
            raise DescriptionError(f"daily mission {mission['id']}: unknown currency")
    return list(small_tables.DAILY_MISSIONS)


def table_text(primary_key, records):
    """One record per line, so that a change to a row is a one-line diff."""
    rows = ",\n".join("    " + json.dumps(record, ensure_ascii=False) for record in records)
    return (
        "{\n"
        f'  "primaryKeyName": {json.dumps(primary_key)},\n'
        '  "records": [\n'
        f"{rows}\n"
        "  ]\n"
        "}\n"
    )


def build_tables():
    return {
        "ConfigBattleMap.json": table_text("id", battle_map_records()),
        "ConfigFighter.json": table_text("name", fighter_records()),
        "ConfigAI.json": table_text("id", ai_records()),
        "ConfigGameMode.json": table_text("id", game_mode_records()),
        "ConfigDailyMission.json": table_text("id", daily_mission_records()),
    }


def main():
    parser = argparse.ArgumentParser(description="Generate the data tables.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail naming every table that is out of date")
    parser.add_argument("--content-dir", type=Path, default=REPO_ROOT / "content",
                        help="content folder holding DataTable/ (default: the repository's)")
    args = parser.parse_args()

    try:
        tables = build_tables()
    except DescriptionError as error:
        print(f"generate.py: {error}", file=sys.stderr)
        return 2

    table_dir = args.content_dir / "DataTable"
    stale = []
    for file_name, text in tables.items():
        path = table_dir / file_name
        current = path.read_text(encoding="utf-8") if path.is_file() else None
        if current == text:
            continue
        if args.check:
            stale.append(path)
        else:
            table_dir.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
            print(f"wrote {path}")
    for path in stale:
        reason = "missing" if not path.is_file() else "differs from its description"
        print(f"stale table {path}: {reason}; run python3 tools/tables/generate.py",
              file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
