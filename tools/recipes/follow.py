#!/usr/bin/python3
"""Makes, in the checkout that it runs in, the additions that scripts/try-recipes builds and tests: each step as
the recipes in docs/architecture.md tell it, with nothing else changed."""

import json
import re
from pathlib import Path

HERE = Path(__file__).resolve().parent


def edit(path, old, new):
    text = Path(path).read_text()
    if old not in text:
        raise SystemExit(f"{path} no longer holds {old!r}: the recipe that changes it is out of date")
    Path(path).write_text(text.replace(old, new, 1))


def add_arena():
    """A copy of the first, named after the next level number."""
    number = len(list(Path("assets/arenas").glob("*.json"))) + 1
    arena = json.loads(Path("assets/arenas/01_green_acres.json").read_text())
    arena.pop("freeForAll", None)
    arena.update(name="Last Stand", level={"bots": 6, "health": 300, "botHealth": 120, "mode": 0})
    arena["props"] = [dict(prop, art="torch") if prop["art"] == "tent" else prop for prop in arena["props"]]
    Path(f"assets/arenas/{number:02}_last_stand.json").write_text(json.dumps(arena, indent=2) + "\n")


def add_weapon():
    """A staple gun: a picture, an item in the golden gun's place, a shot, and a projectile of its own."""
    Path("assets/art/weapons/staple_gun.svg").write_text((HERE / "staple_gun.svg").read_text())
    Path("assets/art/projectiles/staple.svg").write_text((HERE / "staple.svg").read_text())
    golden = Path("assets/Items/golden_gun.json")
    last = json.loads(golden.read_text())["id"]
    edit(golden, f'"id": {last}', f'"id": {last + 1}')
    item = json.loads(Path("assets/Items/nailgun.json").read_text())
    item.update(id=last, name="Staple Gun", icon="weapons/staple_gun", itemModel="weapons/staple_gun",
                shot="shots/staple_gun", bullet="Staple")
    Path("assets/Items/staple_gun.json").write_text(json.dumps(item, indent=2) + "\n")
    shots = Path("tools/sounds/shots.py")
    edit(shots, "\n\nLOUDNESS = {", '\n\n' + (HERE / "staple_gun.py").read_text() + "\n\nLOUDNESS = {")
    text = shots.read_text()
    end = text.index("\n}", text.index("LOUDNESS = {"))
    shots.write_text(text[:end] + "\n    staple_gun: -16," + text[end:])
    table = Path("src/content/combat/ammunition.cpp")
    edit(table, "\n};\n// clang-format on",
         '\n    {"Staple", "projectiles/staple", 0.06f, 0.30f, 1.2f, 0.8f, 2.0f},\n};\n// clang-format on')


def add_message_and_key():
    """A wave that every peer sees, sent on a key of its own that the keys page rebinds."""
    for name in ("wave.h", "wave.cpp"):
        Path("src/fighter", name).write_text((HERE / name).read_text())
    Path("tests/fighter/wave_test.cpp").write_text((HERE / "wave_test.cpp").read_text())
    edit("src/content/fighter/fighters.cpp", '#include "fighter/spawn_rocket_ai.h"\n',
         '#include "fighter/spawn_rocket_ai.h"\n#include "fighter/wave.h"\n')
    edit("src/content/fighter/fighters.cpp", "    root.add<Reconnect>();\n",
         "    root.add<Reconnect>();\n    root.add<Wave>();\n")
    edit("src/shared/sync_data.h", "    Key r = Key::R;\n", "    Key r = Key::R;\n    Key wave = Key::G;\n")
    bindings = Path("src/fighter/key_bindings.h")
    edit(bindings, "} // namespace keyBindings",
         'inline constexpr KeyBinding wave{&SyncData::wave, "wave", "G", "Wave"};\n} // namespace keyBindings')
    text = bindings.read_text()
    whole = re.search(r"allKeyBindings\{[^}]*\}", text).group(0)
    bindings.write_text(text.replace(whole, whole[:-1] + ", keyBindings::wave}"))
    edit("src/fighter/update_keybind.h", "    /// Leaves no field selected.",
         "    void WrapperG() { run(UpdateG()); }\n    /// Leaves no field selected.")
    edit("src/fighter/update_keybind.h", "    Routine rebind(KeyBinding binding);",
         "    Routine UpdateG() { return rebind(keyBindings::wave); }\n    Routine rebind(KeyBinding binding);")
    edit("src/content/menu/keys_page.cpp", "};\n\nconstexpr float hintHeight",
         "    KeyRow{keyBindings::wave, &UpdateKeybind::WrapperG},\n};\n\nconstexpr float hintHeight")


add_arena()
add_weapon()
add_message_and_key()
