#!/usr/bin/python3
"""Shoots every screen of the game at the given sizes and lays them out on one contact sheet.

Each screen is reached as a player reaches it: the scene is started headless with a fixed seed
and clock, and each tap of its way there lands on the middle of the control named by its path,
found in the UI dump (--ui-dump) of the frame before. The last frame is kept as a PNG beside its
dump. Usage:

    tools/screens/screens.py [--sizes 540x960,1080x2400] [--out docs/screens.png] [--keep DIR]
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

CLOCK = "638700000000000000"
LEVEL = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                     "content", "levels", "Tutorial1.txt")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
# A player who has accepted the terms and finished the tutorial, unless a screen says otherwise.
SETTLED = {"GDPRAccepted": 1, "TutorialDone": 1, "RepeatigNotificationsSet": 1}
ACCEPT = "MainScreen/GDPRPanel/ConsentDialog/AcceptButton"
LATER = "MainScreen/TutorialOffer/TutorialDialog/LaterButton"
# (title, scene, taps (a number waits that many frames), frames after the last tap, settings or
# None for a first start). Campaign levels are played from the level file of the first level.
# "win" plays the first level to its end line with the drags a player makes, in world units
# (so at any size); the victory panel shows three stars. The game over is the end of a run the game's own player plays ("bot"), replayed from its
# recording at the size it was played at (540 x 960: its touches are in screen pixels). The
# respawn offer and a level's end panels need a fall or a finish no tap reaches here; the layout
# check (tests/scenes/ScreenLayoutTest.cpp) opens them.
SCREENS = [
    ("consent", "MainScreen", [], 60, None),
    ("tutorial offer", "MainScreen", [ACCEPT], 60, None),
    ("main screen", "MainScreen", [ACCEPT, LATER], 60, None),
    ("carousel", "MainScreen", [ACCEPT, LATER, "MainScreen/NextCharacter",
                                "MainScreen/NextCharacter"], 90, None),
    ("play: choose a mode", "MainScreen", [ACCEPT, LATER, "MainScreen/PlayButton"], 60, None),
    ("more", "MainScreen", [ACCEPT, LATER, "MainScreen/MoreButton"], 60, None),
    ("quests", "MainScreen", [ACCEPT, LATER, "MainScreen/QuestsButton"], 60, None),
    ("shop: upgrades", "Shop", [], 60, SETTLED),
    ("shop: powerups", "Shop", ["Shop/TabHeader/PowerupsTabButton"], 60, SETTLED),
    ("shop: fish", "Shop", ["Shop/TabHeader/FishTabButton"], 60, SETTLED),
    ("alert", "Shop", ["Shop/TabHeader/FishTabButton",
                       "Shop/FishTab/FishView/FishContent/RegularExchange/RegularExchangeButton"],
     30, SETTLED),
    ("advert", "Shop", ["Shop/TabHeader/FishTabButton",
                        "Shop/FishTab/FishView/FishContent/FreeGoldenFish/FreeGoldenFishButton"],
     30, SETTLED),
    ("campaign map", "Campaign", [], 60, SETTLED),
    ("level start", "Campaign", ["CampaignUI/MapView/MapContent/Level1"], 30, SETTLED),
    ("level in play", "CampaignLevel", [], 150, SETTLED),
    ("level paused", "CampaignLevel", ["GameUI/TopBar/PauseButton"], 30, SETTLED),
    ("level done", "CampaignLevel", "win", 0, SETTLED),
    ("endless run", "EndlessGame", [], 150, SETTLED),
    ("endless paused", "EndlessGame", ["UIManager/PauseButton"], 30, SETTLED),
    ("game over", "EndlessGame", "bot", 0, SETTLED),
    ("tutorial", "Tutorial", [], 150, SETTLED),
]


def run(floe, data, scene, size, frames, script, dump, shot=None):
    cmd = [floe, "--headless", "--size", size, "--scene", scene, "--seed", "1", "--clock", CLOCK,
           "--frames", str(frames), "--data-dir", data, "--ui-dump", dump]
    if script:
        cmd += ["--input", script]
    if shot:
        cmd += ["--screenshot", shot]
    if scene == "CampaignLevel":
        cmd += ["--level", LEVEL]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(dump) as f:
        return json.load(f)


def centre_of(dump, path):
    for e in dump["elements"]:
        if e["path"] == path or e["path"].endswith("/" + path):
            x, y, w, h = e["rect"]
            return x + w / 2, y + h / 2
    return None


# The first level's blocks, each laid beside the ice the penguin has reached once it has walked
# the last one: (frame, world points the finger passes through).
WIN = [(87, [(4, 1), (3, 1)]), (197, [(1, 3), (3, 3)]), (307, [(2, 5), (3, 5)]),
       (417, [(3, 7), (4, 7), (4, 6)]), (527, [(5, 8), (6, 8), (6, 7)]),
       (637, [(1, 7), (5, 7), (5, 8), (6, 8)])]
WIN_FRAMES = 1000


def drag_lines(frame, points):
    """A finger pressing the first point, held past the drag delay, moved a quarter unit a
    frame through the others and lifted on the last."""
    out = [f"{frame} down 0 {points[0][0]} {points[0][1]} world"]
    frame += 9
    at = points[0]
    for nxt in points[1:]:
        steps = max(1, int((abs(nxt[0] - at[0]) + abs(nxt[1] - at[1])) / 0.25 + 0.999))
        for k in range(1, steps + 1):
            frame += 1
            x = at[0] + (nxt[0] - at[0]) * k / steps
            y = at[1] + (nxt[1] - at[1]) * k / steps
            out.append(f"{frame} move 0 {x:.3f} {y:.3f} world")
        at = nxt
    out.append(f"{frame + 6} up 0 {at[0]} {at[1]} world")
    return out


def play_level_to_its_end(floe, work, name, size, settings):
    data = tempfile.mkdtemp(dir=work)
    with open(os.path.join(data, "settings.json"), "w") as f:
        json.dump(settings, f)
    script = os.path.join(work, f"{name}-{size}.input")
    with open(script, "w") as f:
        for frame, points in WIN:
            f.write("\n".join(drag_lines(frame, points)) + "\n")
    png = os.path.join(work, f"{name}-{size}.png")
    dump = os.path.join(work, f"{name}-{size}.json")
    run(floe, data, "CampaignLevel", size, WIN_FRAMES, script, dump, png)
    return png, dump


def replay_bot_run(floe, work, name, size):
    """A bot run to its end, replayed with a dump and a screenshot of its last frame."""
    if size != "540x960":
        return None
    record = os.path.join(work, "bot.input")
    subprocess.run([floe, "bot", "--runs", "1", "--seed", "12", "--record", record], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    png = os.path.join(work, f"{name}-{size}.png")
    dump = os.path.join(work, f"{name}-{size}.json")
    subprocess.run([floe, "--headless", "--input", record, "--data-dir", tempfile.mkdtemp(dir=work),
                    "--ui-dump", dump, "--screenshot", png], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return png, dump


def shoot(floe, work, title, scene, taps, after, settings, size):
    """Plays the taps one by one and keeps the last frame; returns (png, dump) or None."""
    if taps == "bot":
        return replay_bot_run(floe, work, title.replace(" ", "_"), size)
    if taps == "win":
        return play_level_to_its_end(floe, work, title.replace(" ", "_"), size, settings)
    data = tempfile.mkdtemp(dir=work)
    if settings is not None:
        with open(os.path.join(data, "settings.json"), "w") as f:
            json.dump(settings, f)
    name = title.replace(" ", "_").replace(":", "")
    script = os.path.join(work, f"{name}-{size}.input")
    lines, frame = [], 60
    for path in taps:
        if isinstance(path, int):
            frame += path
            continue
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        dump = run(floe, data, scene, size, frame, script if lines else None,
                   os.path.join(work, "probe.json"))
        # Each probe replays the taps so far from a fresh start: the data directory is reset.
        shutil.rmtree(data)
        os.makedirs(data)
        if settings is not None:
            with open(os.path.join(data, "settings.json"), "w") as f:
                json.dump(settings, f)
        at = centre_of(dump, path)
        if at is None:
            print(f"{title} {size}: no {path} on screen", file=sys.stderr)
            return None
        lines += [f"{frame + 1} down 0 {at[0]:.0f} {at[1]:.0f}", f"{frame + 3} up 0 {at[0]:.0f} {at[1]:.0f}"]
        frame += 3 + 40
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    png = os.path.join(work, f"{name}-{size}.png")
    dump = os.path.join(work, f"{name}-{size}.json")
    run(floe, data, scene, size, frame + after, script if lines else None, dump, png)
    return png, dump


def sheet(shots, sizes, out):
    """Each size a block of rows of eight screens, each thumbnail 270 pixels wide."""
    thumb_w, gap, label, per_row = 270, 20, 34, 8
    font = ImageFont.truetype(FONT, 18)
    heading = ImageFont.truetype(FONT, 30)
    rows = (len(SCREENS) + per_row - 1) // per_row
    blocks = []
    for size in sizes:
        w, h = (int(v) for v in size.split("x"))
        blocks.append((size, int(thumb_w * h / w)))
    width = gap + per_row * (thumb_w + gap)
    height = gap + sum(label + rows * (label + th + gap) for _, th in blocks)
    page = Image.new("RGB", (width, height), (11, 42, 74))
    draw = ImageDraw.Draw(page)
    y = gap
    for size, th in blocks:
        draw.text((gap, y), size, fill=(244, 251, 255), font=heading)
        y += label
        for i, (title, *_rest) in enumerate(SCREENS):
            x = gap + (i % per_row) * (thumb_w + gap)
            top = y + (i // per_row) * (label + th + gap)
            draw.text((x, top + 6), title, fill=(168, 226, 242), font=font)
            shot = shots.get((title, size))
            if shot:
                page.paste(Image.open(shot[0]).convert("RGB").resize((thumb_w, th)),
                           (x, top + label))
            else:
                draw.text((x, top + label + 10), "(played at 540x960 only)", fill=(124, 196, 228),
                          font=font)
        y += rows * (label + th + gap)
    page.save(out, optimize=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser()
    parser.add_argument("--sizes", default="540x960,1080x2400")
    parser.add_argument("--out", default=os.path.join(root, "docs", "screens.png"))
    parser.add_argument("--keep", help="keep each screen's PNG and dump in this folder")
    parser.add_argument("--floe", default=os.path.join(root, "build", "floe"))
    args = parser.parse_args()
    sizes = args.sizes.split(",")
    work = tempfile.mkdtemp()
    try:
        shots = {}
        for size in sizes:
            for title, scene, taps, after, settings in SCREENS:
                got = shoot(args.floe, work, title, scene, taps, after, settings, size)
                if got:
                    shots[(title, size)] = got
                    if args.keep:
                        os.makedirs(args.keep, exist_ok=True)
                        for f in got:
                            shutil.copy(f, args.keep)
        sheet(shots, sizes, args.out)
        print(f"{len(shots)} screens of {len(SCREENS) * len(sizes)} on {args.out}")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
