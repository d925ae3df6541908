#!/usr/bin/env python3
"""Finishes the browser page in the web build's folder after emscripten has linked it.

- music/: the music loops, which the page fetches after its first frame;
- floe.html from web/floe.html: the loading screen with the penguin drawn inline, the sizes
  its progress bar counts, and the build's version on every file it loads;
- manifest.webmanifest and the icons Chromium asks for (192 and 512 pixels), drawn from our art;
- sw.js from web/sw.js: the service worker with this version's cache and its file list;
- NAME.br and NAME.gz beside every file, which the server sends to a browser that takes them.
The version is a hash of the build's files, so a new build is a new version and an unchanged
one keeps its own. Usage: finish-page.py --source DIR --page DIR --sounds DIR --iconpng TOOL
"""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess

ICON_SIZES = [192, 512]
# The penguin's share of the icon: inside the middle 80 % that a phone's mask always keeps.
ICON_LAYERS = ["assets/app/icon_back.svg", "assets/sprites/penguin_idle.svg:0.62"]
BUILD_FILES = ["floe.js", "floe.wasm", "floe.data"]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".svg")


def write_if_changed(path, data):
    if isinstance(data, str):
        data = data.encode()
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path + ".new", "wb") as f:
        f.write(data)
    os.replace(path + ".new", path)


def precompress(path):
    """NAME.gz and NAME.br, remade only when the file is newer than them."""
    for suffix, make in ((".gz", lambda d: gzip.compress(d, 9, mtime=0)), (".br", None)):
        out = path + suffix
        if os.path.exists(out) and os.path.getmtime(out) >= os.path.getmtime(path):
            continue
        if make:
            with open(path, "rb") as f:
                write_if_changed(out, make(f.read()))
        else:
            subprocess.run(["brotli", "--force", "--best", "--output=" + out, path], check=True)


def main():
    parser = argparse.ArgumentParser()
    for option in ("--source", "--page", "--sounds", "--iconpng"):
        parser.add_argument(option, required=True)
    parser.add_argument("--label", default="", help="mixed into the version (a test's new build)")
    args = parser.parse_args()
    page = args.page

    music_dir = os.path.join(page, "music")
    os.makedirs(music_dir, exist_ok=True)
    music = sorted(n for n in os.listdir(args.sounds) if n.startswith("music") and n.endswith(".ogg"))
    for name in music:
        target = os.path.join(music_dir, name)
        with open(os.path.join(args.sounds, name), "rb") as f:
            write_if_changed(target, f.read())

    for size in ICON_SIZES:
        target = os.path.join(page, f"icon-{size}.png")
        layers = [os.path.join(args.source, layer) for layer in ICON_LAYERS]
        subprocess.run([args.iconpng, str(size), target + ".drawn"] + layers, check=True)
        with open(target + ".drawn", "rb") as f:
            write_if_changed(target, f.read())
        os.remove(target + ".drawn")

    with open(os.path.join(args.source, "web", "manifest.webmanifest")) as f:
        manifest = f.read()
    write_if_changed(os.path.join(page, "manifest.webmanifest"), manifest)

    digest = hashlib.sha256(args.label.encode())
    files = BUILD_FILES + [f"music/{n}" for n in music]
    for name in files + ["manifest.webmanifest"] + [f"icon-{s}.png" for s in ICON_SIZES]:
        with open(os.path.join(page, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    for template in ("floe.html", "page.js", "sw.js"):
        with open(os.path.join(args.source, "web", template), "rb") as f:
            digest.update(f.read())
    version = digest.hexdigest()[:16]

    with open(os.path.join(args.source, "assets", "sprites", "penguin_idle.svg")) as f:
        penguin = f.read().strip()
    sizes = {name: os.path.getsize(os.path.join(page, name)) for name in ("floe.wasm", "floe.data")}
    sizes["music"] = music
    with open(os.path.join(args.source, "web", "floe.html")) as f:
        html = f.read()
    html = (html.replace("{{PENGUIN_SVG}}", penguin).replace("{{VERSION}}", version)
            .replace("{{SIZES}}", json.dumps(sizes)))
    write_if_changed(os.path.join(page, "floe.html"), html)

    # The worker keeps the page itself under its bare name; the rest carry the version.
    cached = ["floe.html", "manifest.webmanifest"] + [f"icon-{s}.png" for s in ICON_SIZES]
    cached += [f"{name}?v={version}" for name in files]
    with open(os.path.join(args.source, "web", "sw.js")) as f:
        worker = f.read()
    worker = worker.replace("{{VERSION}}", version).replace("{{FILES}}", json.dumps(cached))
    write_if_changed(os.path.join(page, "sw.js"), worker)
    write_if_changed(os.path.join(page, "version.txt"), version + "\n")

    for root, _, names in os.walk(page):
        if os.path.relpath(root, page).split(os.sep)[0] not in (".", "music"):
            continue
        for name in names:
            if name.endswith(COMPRESSED) or (name == "sw.js"):
                precompress(os.path.join(root, name))


if __name__ == "__main__":
    main()
