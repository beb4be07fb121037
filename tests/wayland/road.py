#!/usr/bin/python3
"""The pupil's whole road on a Wayland desktop, natively and through Xwayland.

A real compositor, weston, runs nested in a display of the test's own (its X11 backend gives it
a seat: a keyboard and a pointer). The program walks the screen reader's road of
tests/atspi/road.py twice: natively on weston's socket (QT_QPA_PLATFORM=wayland), then through
the Xwayland display that weston names. On both paths it also checks what a compositor does
otherwise than an X window manager: the congratulations screen stays above the word fill it
holds when the pupil clicks the word fill, and the keys typed right after "Try Again..." reach
the blank. Natively, where Qt draws every window's title bar with a minimise and a maximise
button, a box and the exit screen that ask for neither come straight back from both.

Usage: road.py PROGRAM. Exits 77 (skipped) when weston, Qt's Wayland platform, a display, a bus
or the AT-SPI client cannot be had.
"""

import glob
import importlib.util
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("atspi_road",
                                               os.path.join(HERE, "..", "atspi", "road.py"))
atspi = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(atspi)

check = atspi.check
SOCKET = "tallowmere-wayland-test"
# The BackSpace key's keysym.
BACKSPACE = 0xff08
# The colour of the word fill's ground, where a click lands on the word fill and nothing else.
WORD_FILL_GROUND = (255, 255, 0)


class Skip(atspi.Skip):
    pass


# ---- The desktop: weston nested in the test's display --------------------------------------


class WaylandDesktop(atspi.Desktop):
    def __init__(self):
        super().__init__()
        self.runs = 0
        self.runtime = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.xwayland = None

    def settings(self):
        # A settings folder of each walk's own.
        self.runs += 1
        saved = self.folder
        self.folder = os.path.join(saved, "walk%d" % self.runs)
        os.mkdir(self.folder)
        try:
            return super().settings()
        finally:
            self.folder = saved

    def start_compositor(self):
        if not shutil.which("weston"):
            raise Skip("weston is not installed")
        if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
            raise Skip("Qt's Wayland platform (qt6-wayland) is not installed")
        log = os.path.join(self.folder, "weston.log")
        # Without its on-screen keyboard, which comes up over the lower part of the desktop
        # whenever a text box has the keyboard, where the boxes open.
        config = os.path.join(self.folder, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[input-method]\npath=\n")
        env = dict(self.env, XDG_RUNTIME_DIR=self.runtime)
        env.pop("WAYLAND_DISPLAY", None)
        # Smaller than the display, so that the pointer can leave weston's window and come back.
        self.start(["weston", "--backend=x11-backend.so", "--use-pixman", "--width=1200",
                    "--height=960", "--socket=" + SOCKET, "--xwayland", "--idle-time=0", "--debug",
                    "--config=" + config, "--log=" + log], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + atspi.PATIENCE
        while time.monotonic() < deadline:
            said = open(log).read() if os.path.exists(log) else ""
            named = re.search(r"xserver listening on display (:\d+)", said)
            if named and os.path.exists(os.path.join(self.runtime, SOCKET)):
                self.xwayland = named.group(1)
                return
            time.sleep(0.1)
        raise Skip("weston did not start: " + said[-300:])

    def click(self, x, y):
        # weston follows the pointer once it has seen it come into its window.
        for spot in ((1270, 1010), (x - 1, y - 1), (x, y)):
            self.xdotool("mousemove", *map(str, spot))
            time.sleep(0.05)
        self.xdotool("click", "1")

    def views(self):
        """The windows weston shows, by title, the front one of a title: their outer
        rectangles, title bar included."""
        said = subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True,
                              timeout=atspi.PATIENCE,
                              env=dict(self.env, WAYLAND_DISPLAY=SOCKET,
                                       XDG_RUNTIME_DIR=self.runtime)).stdout
        shown = {}
        for title, *corners in re.findall(r"top-level window '(.*?)'.*?\n\s*position: "
                                          r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)",
                                          said):
            shown.setdefault(title, tuple(map(int, corners)))
        return shown

    def press_title_button(self, title, button):
        """Clicks a button of the title bar Qt's Wayland platform draws: its buttons are 18
        pixels square, 5 apart, 8 from the right, in the middle of the 30 pixels of the bar."""
        left, top, right, bottom = self.views()[title]
        from_right = {"close": 0, "maximise": 1, "minimise": 2}[button]
        self.click(right - 8 - 9 - from_right * (18 + 5), top + 15)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool"] + list(arguments), env=self.env, check=True)

    def screenshot(self):
        return Picture(subprocess.run(["xwd", "-root", "-silent"], env=self.env, check=True,
                                      capture_output=True).stdout)

    def native(self):
        # WAYLAND_DISPLAY goes to the program alone: the reader's keyboard events would end a
        # client that has it in its environment.
        platform = {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": SOCKET,
                    "XDG_RUNTIME_DIR": self.runtime, "DISPLAY": None}
        # Qt's Wayland platform leaves allocations behind at exit, in libraries built without
        # the frame pointers that would let LeakSanitizer tell whose they are; the program's
        # own are checked on every other road. LeakSanitizer checks unless told not to, and the
        # last word of ASAN_OPTIONS holds.
        platform["ASAN_OPTIONS"] = ":".join(
            filter(None, (self.env.get("ASAN_OPTIONS"), "detect_leaks=0")))
        return platform

    def through_xwayland(self):
        return {"QT_QPA_PLATFORM": "xcb", "DISPLAY": self.xwayland,
                "XDG_RUNTIME_DIR": self.runtime}


class XwaylandDisplay:
    def __init__(self, desktop):
        self.env = dict(desktop.env, DISPLAY=desktop.xwayland)

    def active_window_name(self):
        """The title of the window weston's window manager names as the active one."""
        root = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], env=self.env,
                              capture_output=True, text=True).stdout
        window = re.search(r"window id # (0x[0-9a-f]+)", root)
        if not window:
            return None
        name = subprocess.run(["xprop", "-id", window.group(1), "_NET_WM_NAME"], env=self.env,
                              capture_output=True, text=True).stdout
        found = re.search(r'= "(.*)"', name)
        return found.group(1) if found else None


class Picture:
    """A screenshot in X's window-dump format, 32 bits a pixel."""

    def __init__(self, dump):
        header = struct.unpack(">25I", dump[:100])
        size, self.width, self.height = header[0], header[4], header[5]
        bits, self.line, colours = header[11], header[12], header[19]
        check(bits == 32, "a screenshot of %d bits a pixel" % bits)
        self.little = header[7] == 0
        self.pixels = dump[size + 12 * colours:]

    def at(self, x, y):
        offset = y * self.line + 4 * x
        b, g, r = self.pixels[offset:offset + 3] if self.little else reversed(
            self.pixels[offset + 1:offset + 4])
        return r, g, b


STEP = 4


def changed_spots(before, after):
    return {(x, y) for y in range(0, before.height, STEP) for x in range(0, before.width, STEP)
            if before.at(x, y) != after.at(x, y)}


# ---- What a compositor does otherwise -------------------------------------------------------


def blank_texts(reader, main):
    return {k: reader.find("text", "Blank %d of 13" % k, main).queryText().getText(0, -1)
            for k in range(1, 14)}


def keys_reach_the_blank_right_after_try_again(reader, main, xwayland):
    """Typed as soon as the main window has the keyboard again after the feedback screen
    closes, a letter goes into the blank.

    Which window has the keyboard is the compositor's to say. weston keeps it with the closing
    window while it fades it out, and a moment longer until the window is gone; through
    Xwayland its window manager gives no X window the keyboard for about a second, and takes
    back any focus an X client sets itself (it resets the focus on every FocusIn, and ignores
    _NET_ACTIVE_WINDOW). What the program owes is the blank, at once, when the keyboard comes."""
    reader.wait_for("weston to hand the main window the keyboard", lambda: [
        w for w in reader.windows() if w.getState().contains(reader.pyatspi.STATE_ACTIVE)])
    if xwayland:
        reader.wait_for("weston's window manager to make the main window the active one",
                        lambda: xwayland.active_window_name() == "Tallowmere - [Word Fill]")
    before = blank_texts(reader, main)
    # The blank in front holds its whole word, which takes no more letters: the key takes one
    # back, and the letter is typed again.
    reader.key(BACKSPACE)
    try:
        shortened = reader.wait_for("the key typed right after Try Again to reach a blank", lambda: [
            k for k, now in blank_texts(reader, main).items()
            if before[k] and now == before[k][:-1]])
    except atspi.RoadFailure:
        found = reader.focused()
        raise atspi.RoadFailure("the key typed right after Try Again was lost; the focus is on "
                                "%s" % ("%s '%s'" % (found.getRoleName(), found.name)
                                        if found else "nothing"))
    reader.type_text(before[shortened[0]][-1])
    reader.wait_for("the blank to read its word again", lambda: blank_texts(reader, main) == before)


def a_spot_of_the_word_fill_alone(before, shown):
    """A point of the word fill's ground that the congratulations screen leaves uncovered, well
    away from all it changed."""
    changed = changed_spots(before, shown)
    check(changed, "nothing changed on the desktop as the congratulations screen opened")
    near = 40
    for y in range(near, before.height - near, 2 * STEP):
        for x in range(near, before.width - near, 2 * STEP):
            if before.at(x, y) == WORD_FILL_GROUND and shown.at(x, y) == WORD_FILL_GROUND and \
                    not any((cx, cy) in changed for cx in range(x - near, x + near + 1, STEP)
                            for cy in range(y - near, y + near + 1, STEP)
                            if cx % STEP == 0 and cy % STEP == 0):
                return (x, y), changed
    raise atspi.RoadFailure("no spot of the word fill shows beside the congratulations screen")


def congratulations_stay_above_a_click_on_the_word_fill(desktop, reader, main):
    before = desktop.screenshot()
    window = atspi.press_and_open(reader, main, "Check Your Answers", "dialog",
                                  "Congratulations!", "Print Text")
    reader.pump(0.5)
    shown = desktop.screenshot()
    (x, y), opened = a_spot_of_the_word_fill_alone(before, shown)
    desktop.click(x, y)
    reader.pump(0.5)
    clicked = desktop.screenshot()
    # What the congratulations screen drew is still there, but for the frames' active colours.
    lost = opened & changed_spots(shown, clicked)
    check(len(lost) < len(opened) // 4,
          "a click on the word fill at %d, %d covered the congratulations screen (%d of %d spots "
          "of it changed)" % (x, y, len(lost), len(opened)))
    check(any(w.name == "Congratulations!" for w in reader.windows()),
          "the congratulations screen is gone after a click on the word fill")
    return window


def comes_back_from_its_title_bar(desktop, reader, title):
    """A window that asks for neither minimise nor maximise is back at once from both, and in
    its own size."""
    def size(view):
        return view[2] - view[0], view[3] - view[1]

    shown = reader.wait_for("weston to show '%s'" % title, lambda: desktop.views().get(title))
    for button in ("minimise", "maximise"):
        mark = len(reader.heard)
        desktop.press_title_button(title, button)
        if button == "minimise":
            # Opened afresh, it is active again.
            atspi.expect_opened(reader, mark, title)
        reader.wait_for("'%s' to be back at its own size after its %s button" % (
            title, button), lambda: (lambda view: view and size(view) == size(shown))(
                desktop.views().get(title)))
    reader.wait_for("'%s' to be active again" % title, lambda: [
        w for w in reader.windows() if w.name.strip() == title
        and w.getState().contains(reader.pyatspi.STATE_ACTIVE)])


def walk_on_wayland(desktop, xwayland=None):
    def walk(reader, page):
        def title_bar(title):
            # Through Xwayland the title bars are weston's, and offer what a window asks for.
            return lambda: xwayland or comes_back_from_its_title_bar(desktop, reader, title)

        list(reader.nodes(reader.app))
        mark = atspi.welcome(reader)
        atspi.expect_window(reader, "alert", "Check your name.")
        title_bar("Check your name.")()
        mark = atspi.confirmation(reader, mark)
        mark = atspi.diagram(reader, mark)
        main = atspi.word_fill(reader, mark)
        atspi.fill_blanks(reader, main, range(1, 5))
        atspi.feedback(reader, main)
        keys_reach_the_blank_right_after_try_again(reader, main, xwayland)
        atspi.fill_blanks(reader, main, range(5, 14))
        smiley = congratulations_stay_above_a_click_on_the_word_fill(desktop, reader, main)
        reader.press("push button", "Print Text", smiley)
        atspi.wrong_password(reader, smiley)
        # The password typed stays in its box: the page is printed.
        end = atspi.password(reader, page, smiley, before_ok=title_bar("Tallowmere"))
        atspi.end_and_exit(reader, end, before_quit=title_bar("About this Program."))
        atspi.nothing_secret_went_out(reader)
    return walk


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    signal.signal(signal.SIGTERM, atspi.stop_on_signal)
    desktop = WaylandDesktop()
    path = "setting up"
    try:
        if importlib.util.find_spec("pyatspi") is None:
            raise Skip("python3-pyatspi is not installed for " + sys.executable)
        for tool in ("xdotool", "xwd"):
            if not shutil.which(tool):
                raise Skip(tool + " is not installed")
        desktop.start_display()
        desktop.start_compositor()
        desktop.start_buses()
        os.environ.update(desktop.env)
        path = "natively"
        atspi.walk_the_road(desktop, sys.argv[1], platform=desktop.native(),
                            road=walk_on_wayland(desktop))
        path = "through Xwayland"
        atspi.walk_the_road(desktop, sys.argv[1], platform=desktop.through_xwayland(),
                            road=walk_on_wayland(desktop, XwaylandDisplay(desktop)))
    except atspi.Skip as reason:
        print("SKIP: " + str(reason))
        return atspi.SKIP
    except atspi.RoadFailure as failure:
        print("FAIL %s: %s" % (path, failure))
        return 1
    finally:
        desktop.stop()
    print("PASS: the whole road walked on weston, natively and through Xwayland")
    return 0


if __name__ == "__main__":
    sys.exit(main())
