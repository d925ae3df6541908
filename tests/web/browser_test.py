#!/usr/bin/env python3
"""Plays the browser build in Debian's headless Chromium, served on this machine only.

- A scripted drag snaps the sandbox's block and the penguin climbs: the page's log matches the
  native headless build's line for line and its last frame matches the native screenshot.
- Every scene logs what the native build logs and looks the same.
- A click on the welcome dialog's button is saved, and the save is there after a reload; a
  corrupt stored save is set aside and play goes on from the backup, as on the desktop.
- A finger on a phone-sized page works the other switch; sound starts after the first gesture.
- The download size (gzip) and the time to the first frame are reported.
Prints "N passed, N failed" last and exits non-zero when a check fails.
"""

import argparse
import base64
import functools
import gzip
import http.server
import math
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png  # noqa: E402
from webdriver import Browser  # noqa: E402

SEED = 7
CLOCK = 638000000000000000  # a fixed local time, as the command line takes it
FRAMES = 320
DT = "0.0166666675"  # the headless build's own frame time, 1/60 s as a float
SNAP_SCRIPT = "content/boards/sandbox_snap.input"
# A bot's endless run in a fresh data directory, recorded by the native build: the page must
# replay it to the same end at the same distance, so one verifier proves both builds' runs.
ENDLESS_RUN = "content/boards/endless_seed100.input"
# A page pixel matches when a native pixel at most PIXEL_REACH pixels away has every channel
# within PIXEL_TOLERANCE (of 255): the browser draws with WebGL, which filters scaled sprites
# and places sub-pixel edges with its own rounding, the native headless build with SDL's
# software renderer; the outlines of text and rounded buttons differ most. At most MAX_DIFFERENT_SHARE of the pixels may fail that (one misplaced block is
# about 1.6% of the screen; the first frame differs from the last in over a third).
PIXEL_TOLERANCE = 48
PIXEL_REACH = 1
MAX_DIFFERENT_SHARE = 0.005
SIZE_BUDGET = 10 * 1024 * 1024
PAGE_FILES = ["floe.html", "floe.js", "floe.wasm", "floe.data"]
# The reference UI canvas (platform/ui/Canvas.h) and the sound switches' centres on it, from the
# top-right corner (scenes/BoardHud.cpp).
REFERENCE = (1080, 1920)
EFFECTS_SWITCH = (255, 105)
# The welcome dialog's accept button on a 540 x 960 page (scenes/MainScreenScene.cpp).
ACCEPT_BUTTON = (269, 711)


class Server:
    """The built page on a free port of 127.0.0.1, in a thread of this process."""

    def __init__(self, folder):
        handler = functools.partial(Handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/floe.html"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass


def page_url(server, **options):
    query = "&".join(f"{k.replace('_', '-')}={v}" for k, v in options.items())
    return server.url + ("?" + query if query else "")


def start_page(browser, url):
    browser.open(url)
    browser.wait_for("window.Module && Module.floeFirstFrameMs")


def read_page_file(browser, path):
    """A file of the page's file system as bytes, or None when it is missing."""
    data = browser.run(
        "try { const b = FS.readFile(arguments[0]); let s = '';"
        " for (let i = 0; i < b.length; i += 8192) s += String.fromCharCode.apply(null, b.subarray(i, i + 8192));"
        " return btoa(s); } catch (e) { return null; }", path)
    return None if data is None else base64.b64decode(data)


def wait_stored(browser, syncs_before):
    browser.wait_for(f"Module.floeStorageSyncs > {syncs_before} && !Module.floeStorageBusy()")


def page_log(browser):
    return browser.run("return Module.floeLog.slice();")


def switch_point(css_width, css_height, pixel_ratio, centre_from_top_right):
    """Where a switch's centre is in page pixels, as the game's canvas scale places it."""
    w, h = css_width * pixel_ratio, css_height * pixel_ratio
    scale = math.sqrt((w / REFERENCE[0]) * (h / REFERENCE[1]))  # width and height matched half
    x = w - centre_from_top_right[0] * scale
    y = centre_from_top_right[1] * scale
    return round(x / pixel_ratio), round(y / pixel_ratio)


def tap(browser, pointer, point):
    x, y = point
    browser.actions(pointer, [
        {"type": "pointerMove", "x": x, "y": y, "duration": 0},
        {"type": "pointerDown", "button": 0},
        {"type": "pause", "duration": 100},
        {"type": "pointerUp", "button": 0},
    ])


class Checks:
    def __init__(self, args):
        self.args = args
        self.out = args.out
        self.server = Server(args.page)
        self.passed = self.failed = 0

    def run(self, name, check):
        print(f"== {name}", flush=True)
        try:
            check()
            self.passed += 1
            print(f"ok   {name}", flush=True)
        except Exception:  # noqa: BLE001 - every failure is reported, the rest still run
            self.failed += 1
            traceback.print_exc()
            print(f"FAIL {name}", flush=True)

    def native_run(self, screenshot, frames, data, scene="Sandbox", script=SNAP_SCRIPT):
        command = [self.args.native, "--headless", "--scene", scene, "--seed", str(SEED),
                   "--clock", str(CLOCK), "--dt", DT, "--frames", str(frames),
                   "--screenshot", screenshot, "--data-dir", data, "--log"]
        if script:
            command += ["--input", os.path.join(self.args.source, script)]
        result = subprocess.run(command, capture_output=True, text=True, timeout=120)
        assert result.returncode == 0, result.stderr
        # Only the data directory's name differs from the page's.
        return [line.replace(data, "/data") for line in result.stderr.splitlines()]

    def web_run(self, browser, frames, scene="Sandbox", script=SNAP_SCRIPT):
        """Plays a counted run in the page; returns its last frame (PNG bytes) and its log."""
        options = dict(scene=scene, seed=SEED, clock=CLOCK, dt=DT, frames=frames,
                       screenshot="/tmp/last.png", log=1)
        if script:
            options["input"] = "/" + script
        browser.open(page_url(self.server, **options))
        finished = browser.wait_for("window.Module && Module.floeFinished", timeout=120)
        assert finished == {"code": 0, "frames": frames}, finished
        shot = read_page_file(browser, "/tmp/last.png")
        assert shot, "the page wrote no screenshot"
        return shot, page_log(browser)

    def recorded_run_replays_as_native(self):
        path = os.path.join(self.args.source, ENDLESS_RUN)
        with open(path) as f:
            header = dict(l[3:].split(" ", 1) for l in f.read().splitlines() if l.startswith("#! "))
        frames = int(header["frames"])
        browser = Browser(540, 960)
        try:
            browser.open(page_url(self.server, input="/" + ENDLESS_RUN, log=1))
            finished = browser.wait_for("window.Module && Module.floeFinished", timeout=300)
            assert finished == {"code": 0, "frames": frames}, finished
            web_log = page_log(browser)
        finally:
            browser.close()
        with tempfile.TemporaryDirectory() as data:
            result = subprocess.run([self.args.native, "--headless", "--input", path, "--log",
                                     "--data-dir", data], capture_output=True, text=True,
                                    timeout=120)
            assert result.returncode == 0, result.stderr
            native_log = [line.replace(data, "/data") for line in result.stderr.splitlines()]
        ends = [line for line in native_log if line.startswith("Distace:")]
        print(f"   {frames} frames; the run ends at {ends}; logs of {len(web_log)} lines")
        assert ends, "the native replay logged no end"
        assert web_log == native_log, f"page log {web_log}\nnative log {native_log}"

    def every_scene_matches_native(self):
        with open(os.path.join(self.args.source, "scenes", "Scenes.cpp")) as f:
            scenes = re.findall(r'Register\("(\w+)"', f.read())
        assert scenes, "no scenes registered"
        failures = []
        for scene in scenes:
            browser = Browser(540, 960)  # a fresh profile: each scene starts without a save
            try:
                shot, web_log = self.web_run(browser, 60, scene, None)
            finally:
                browser.close()
            with open(os.path.join(self.out, f"web-{scene}.png"), "wb") as f:
                f.write(shot)
            native = os.path.join(self.out, f"native-{scene}.png")
            with tempfile.TemporaryDirectory() as data:
                native_log = self.native_run(native, 60, data, scene, None)
            with open(native, "rb") as f:
                expected = png.read(f.read())
            got = png.read(shot)
            different = png.differing_pixels(got, expected, PIXEL_TOLERANCE, PIXEL_REACH)
            share = different / (expected[0] * expected[1])
            print(f"   {scene}: {different} pixels differ; log of {len(web_log)} lines")
            if web_log != native_log:
                failures.append(f"{scene}: page log {web_log}, native log {native_log}")
            if share > MAX_DIFFERENT_SHARE:
                failures.append(f"{scene}: {share:.2%} of the pixels differ")
        assert not failures, "\n".join(failures)

    def snap_matches_native(self):
        browser = Browser(540, 960)
        try:
            web_png, web_log = self.web_run(browser, FRAMES)
            browser.screenshot(os.path.join(self.out, "web-snap-page.png"))
        finally:
            browser.close()
        with open(os.path.join(self.out, "web-snap.png"), "wb") as f:
            f.write(web_png)
        with tempfile.TemporaryDirectory() as data:
            native = os.path.join(self.out, "native-snap.png")
            native_log = self.native_run(native, FRAMES, data)
        with tempfile.TemporaryDirectory() as other:
            start = os.path.join(self.out, "native-start.png")
            self.native_run(start, 1, other)
        assert web_log == native_log, f"page log {web_log}\nnative log {native_log}"
        with open(native, "rb") as f:
            expected = png.read(f.read())
        with open(start, "rb") as f:
            first = png.read(f.read())
        got = png.read(web_png)
        total = expected[0] * expected[1]
        different = png.differing_pixels(got, expected, PIXEL_TOLERANCE, PIXEL_REACH)
        moved = png.differing_pixels(first, expected, PIXEL_TOLERANCE, PIXEL_REACH)
        print(f"   {different} of {total} pixels differ from the native frame by more than "
              f"{PIXEL_TOLERANCE}/255 within {PIXEL_REACH} px; the first frame differs in {moved}")
        assert moved > 10 * total * MAX_DIFFERENT_SHARE, "the run changed too little to compare"
        assert different <= total * MAX_DIFFERENT_SHARE

    def save_survives_reload(self):
        save, settings = "/data/newPlayerData.qelm", "/data/settings.json"
        browser = Browser(540, 960)
        try:
            url = page_url(self.server, log=1)  # the first scene, with its welcome dialog
            start_page(browser, url)
            state = browser.run("return Module.SDL2 && Module.SDL2.audioContext"
                                " && Module.SDL2.audioContext.state;")
            assert state == "suspended", f"sound before any gesture: {state}"
            assert "GDPR status 0" in page_log(browser), page_log(browser)
            tap(browser, "mouse", ACCEPT_BUTTON)  # the player's consent, saved in the settings
            browser.wait_for("(() => { try { return FS.readFile(arguments[0], {encoding: 'utf8'})"
                             ".includes('\"GDPRAccepted\": 1'); } catch (e) { return false; } })()"
                             " && Module.floeStorageSyncs > 0 && !Module.floeStorageBusy()"
                             .replace("arguments[0]", repr(settings)))
            browser.wait_for("Module.SDL2.audioContext.state === 'running'", timeout=10)
            accepted = read_page_file(browser, settings)
            assert read_page_file(browser, save), "the first start wrote no save"

            start_page(browser, url)
            assert read_page_file(browser, settings) == accepted
            assert "GDPR status 1" in page_log(browser), page_log(browser)

            # A stored save the game cannot read is kept aside, never overwritten unread.
            syncs = browser.run("return Module.floeStorageSyncs;")
            browser.run("FS.writeFile(arguments[0], 'not a save'); Module.floeSyncStorage();", save)
            wait_stored(browser, syncs)
            start_page(browser, url)
            assert read_page_file(browser, save + ".unreadable-1") == b"not a save"
            log = page_log(browser)
            assert any("cannot be read" in line for line in log), log
            browser.wait_for("!Module.floeStorageBusy()")
            start_page(browser, url)
            assert read_page_file(browser, save + ".unreadable-1") == b"not a save"
            assert read_page_file(browser, settings) == accepted
        finally:
            browser.close()

    def finger_on_a_phone(self):
        width, height, ratio = 390, 844, 2
        browser = Browser(width, height, pixel_ratio=ratio, touch=True)
        try:
            start_page(browser, page_url(self.server, scene="Sandbox", log=1))
            size = browser.run("const c = document.getElementById('canvas');"
                               " return [c.width, c.height, c.clientWidth, c.clientHeight];")
            assert size == [width * ratio, height * ratio, width, height], size
            syncs = browser.run("return Module.floeStorageSyncs;")
            tap(browser, "touch", switch_point(width, height, ratio, EFFECTS_SWITCH))
            wait_stored(browser, syncs)
            saved = read_page_file(browser, "/data/settings.json")
            assert saved and b": 1" in saved, saved
            time.sleep(0.3)
            browser.screenshot(os.path.join(self.out, "web-phone.png"))
        finally:
            browser.close()

    def size_and_start(self):
        sizes = {}
        for name in PAGE_FILES:
            with open(os.path.join(self.args.page, name), "rb") as f:
                sizes[name] = len(gzip.compress(f.read(), 9))
        total = sum(sizes.values())
        print("   download (gzip -9): " + ", ".join(f"{k} {v / 1024:.0f} KiB" for k, v in
                                                   sizes.items()) + f"; total {total / 1048576:.2f} MiB")
        browser = Browser(1280, 720)
        try:
            starts = []
            for _ in range(3):
                start_page(browser, page_url(self.server))
                starts.append(browser.run("return Module.floeFirstFrameMs;"))
            browser.screenshot(os.path.join(self.out, "web-desktop.png"))
        finally:
            browser.close()
        print("   first frame after " + ", ".join(f"{ms / 1000:.2f} s" for ms in starts) +
              " (the first load compiles the wasm; later ones reuse the cache)")
        assert total < SIZE_BUDGET, f"{total} bytes is over the {SIZE_BUDGET} budget"

    def bad_option_says_why(self):
        browser = Browser(540, 960)
        try:
            browser.open(page_url(self.server, scene="NoSuchScene"))
            status = browser.wait_for("document.getElementById('status').textContent"
                                      ".includes('NoSuchScene') && document.getElementById('status')"
                                      ".textContent")
            assert "no scene named" in status, status
        finally:
            browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--page", required=True, help="the built page folder (build-web)")
    parser.add_argument("--native", required=True, help="the native floe executable")
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--out", default=None, help="where to keep the screenshots")
    args = parser.parse_args()
    args.out = args.out or os.path.join(args.page, "browser-test")
    os.makedirs(args.out, exist_ok=True)
    checks = Checks(args)
    try:
        checks.run("size and start", checks.size_and_start)
        checks.run("scripted snap and climb match the native build", checks.snap_matches_native)
        checks.run("every scene matches the native build", checks.every_scene_matches_native)
        checks.run("a recorded endless run replays as in the native build",
                   checks.recorded_run_replays_as_native)
        checks.run("a save survives a reload; a corrupt file is kept aside",
                   checks.save_survives_reload)
        checks.run("a finger on a phone-sized page", checks.finger_on_a_phone)
        checks.run("a bad URL option says why on the page", checks.bad_option_says_why)
    finally:
        checks.server.close()
    print(f"screenshots in {args.out}")
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
