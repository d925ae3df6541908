#!/usr/bin/env python3
"""Writes every character the game's texts can hold, for cutting the fonts down to them.

The texts come from the game's sources (labels, buttons, messages, numbers formatted at run
time) and its content files (level names, quest texts): every printable ASCII character, as
numbers and names are made at run time, and every other character found in those files.
Usage: glyphs.py SOURCE_DIR OUTPUT_FILE
"""
import os
import sys

# Where the game's own texts live; tests and tools show nothing to a player.
TEXT_FOLDERS = ["app", "board", "bot", "campaign", "character", "content", "menus", "pickups",
                "platform", "progress", "quests", "run", "scenes", "shop"]
TEXT_SUFFIXES = (".cpp", ".h", ".txt", ".board", ".chunk", ".level", ".json", ".input")


def characters(source):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for folder in TEXT_FOLDERS:
        for root, _, files in os.walk(os.path.join(source, folder)):
            for name in files:
                if not name.endswith(TEXT_SUFFIXES) and "." in name:
                    continue
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                    found.update(c for c in f.read() if ord(c) > 0x7F and c.isprintable())
    return "".join(sorted(found))


def main():
    source, output = sys.argv[1], sys.argv[2]
    text = characters(source)
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output + ".new", "w", encoding="utf-8") as f:
        f.write(text + "\n")
    # Rewritten only when changed, so the fonts are cut again only when a new character comes.
    old = None
    if os.path.exists(output):
        with open(output, encoding="utf-8") as f:
            old = f.read()
    if old == text + "\n":
        os.remove(output + ".new")
    else:
        os.replace(output + ".new", output)


if __name__ == "__main__":
    main()
