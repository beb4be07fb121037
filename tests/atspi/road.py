#!/usr/bin/python3
"""A pupil's whole road through Tallowmere, walked by a screen reader's client.

Starts the real program on a display of its own with a private session bus and the AT-SPI
registry, finds every control through AT-SPI alone by its role and name, acts on it through
AT-SPI actions (or keys where AT-SPI has none), and checks at each step what a reader would
hear: the focused control, names that tell the controls of a window apart, the roles of the
windows, the changes that are told, and that neither the printing password nor a hidden word
of the word fill ever goes out.

Usage: road.py PROGRAM [--destroy-congratulations]. With the option another client destroys
the congratulations screen's window on the way (with xdotool), and the screen must come back.
Exits 77 (skipped) when no display, bus or AT-SPI client (or xdotool, with the option) can be
had.
"""

import base64
import ctypes
import hashlib
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
PASSWORD = "QX7"
WRONG_PASSWORD = "QX8"
# About a second of the key's derivation.
CHECK_ITERATIONS = 4000000
PUPIL = "Ada and Ben"
# The words the blanks hide, in tab order.
ANSWERS = ["plants", "photosynthesis", "water", "glucose", "animals", "plants", "carbon",
           "dioxide", "bacteria", "respire", "burn", "combustion", "carbon"]
# Words that stand only in blanks: a paragraph that says one gives its blank away.
ONLY_IN_BLANKS = re.compile(r"\b(photosynthesis|water|glucose|burn|combustion)\b", re.I)
# How often each "Next" and "Reverse Arrow" is pressed to put the diagram right.
SOLUTION = [
    ("Next: the arrow between the decomposers and the atmosphere", 2),
    ("Next: the arrow from the plants to the atmosphere", 4),
    ("Next: the arrow from the atmosphere to the plants", 3),
    ("Next: the arrow between the factory and the atmosphere", 1),
    ("Next: the name of the decomposers", 1),
    ("Next: the arrow from Death to the fossil fuels", 3),
    ("Reverse Arrow: between the animals and the atmosphere", 1),
    ("Reverse Arrow: between the factory and the atmosphere", 1),
]
# The Return key's keysym.
RETURN = 0xff0d
# The events a screen reader listens to, and the test with it.
LISTENED = ("object:property-change:accessible-name",
            "object:property-change:accessible-description", "object:text-changed",
            "object:state-changed:focused", "object:state-changed:showing",
            "object:children-changed", "window:activate", "window:create", "focus:")
# The roles a window is read with; a focused window is not the focused control.
WINDOW_ROLES = ("frame", "dialog", "alert", "internal frame")
# Nothing waits longer than this; it only keeps a broken program from hanging the suite.
PATIENCE = 10.0


def slow_password_hash():
    """The road's own password, hashed with so many iterations that its check lasts long enough
    for a reader to press the buttons behind it."""
    salt = os.urandom(16)
    key = hashlib.pbkdf2_hmac("sha256", PASSWORD.encode(), salt, CHECK_ITERATIONS)
    return "pbkdf2-sha256$%d$%s$%s" % (CHECK_ITERATIONS, base64.b64encode(salt).decode(),
                                        base64.b64encode(key).decode())


class Skip(Exception):
    pass


class RoadFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise RoadFailure(message)


def end_with_the_test():
    """Run in each child: it is stopped when the test itself dies, even by SIGKILL."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def stop_on_signal(number, frame):
    raise RoadFailure("stopped by signal %d" % number)


# ---- The desktop: a display, a window manager, a session bus and the AT-SPI bus ----------


class Desktop:
    def __init__(self):
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="tallowmere-atspi-")
        self.env = dict(os.environ)

    def start(self, command, env=None, **kwargs):
        process = subprocess.Popen(command, env=env or self.env, start_new_session=True,
                                   preexec_fn=end_with_the_test, **kwargs)
        self.processes.append(process)
        return process

    def start_display(self):
        if not shutil.which("Xvfb"):
            raise Skip("Xvfb is not installed")
        wanted = os.environ.get("TALLOWMERE_TEST_DISPLAY")
        if wanted:
            self.start(["Xvfb", wanted, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                        "-noreset"], stderr=subprocess.DEVNULL)
            display = wanted
        else:
            # The server picks a free display itself and says which.
            read, write = os.pipe()
            self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                        "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                       stderr=subprocess.DEVNULL)
            os.close(write)
            with os.fdopen(read) as answer:
                number = answer.readline().strip()
            if not number:
                raise Skip("Xvfb could not start a display")
            display = ":" + number
        self.env["DISPLAY"] = display
        if not self.wait_for_display():
            raise Skip("Xvfb could not start display " + display)

    def wait_for_display(self):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            if subprocess.run(["xdpyinfo"], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                return True
            time.sleep(0.1)
        return False

    def start_window_manager(self):
        # Real frames make the windows come and go as they do on a pupil's desktop.
        if not shutil.which("openbox"):
            return
        self.start(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A window mapped before the manager runs would stay unmanaged and never get the focus.
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            answer = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                    env=self.env, capture_output=True, text=True)
            if "window id" in answer.stdout:
                return
            time.sleep(0.1)
        raise Skip("openbox did not start")

    def start_buses(self):
        daemon = shutil.which("dbus-daemon")
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not daemon:
            raise Skip("dbus-daemon is not installed")
        if not os.access(launcher, os.X_OK):
            raise Skip("at-spi2-core is not installed")
        bus = self.start([daemon, "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Skip("no D-Bus session bus could be started")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.start([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)

    def settings(self):
        """A settings folder of the test's own that prints into a PDF file."""
        config = os.path.join(self.folder, "config")
        os.makedirs(os.path.join(config, "Zelbrook"))
        page = os.path.join(self.folder, "page.pdf")
        with open(os.path.join(config, "Zelbrook", "tallowmere.ini"), "w") as ini:
            ini.write("[print]\nto-file=%s\npassword=%s\n" % (page, slow_password_hash()))
        return config, page

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


# ---- The screen reader's side ----------------------------------------------------------------


class Heard:
    """One event as a reader receives it."""

    def __init__(self, event):
        self.type = event.type
        self.detail = event.detail1
        # Inserted text comes as the event's data; other events carry objects there.
        self.data = event.any_data if isinstance(event.any_data, str) else ""
        source = event.source
        try:
            self.role = source.getRoleName()
            self.name = source.name
            self.description = source.description
        except Exception:
            self.role = self.name = self.description = ""

    def texts(self):
        return [str(self.data), self.name or "", self.description or ""]

    def __repr__(self):
        return "%s(%s '%s' data=%r detail=%d)" % (self.type, self.role, self.name, self.data,
                                                  self.detail)


class Reader:
    def __init__(self, process):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.process = process
        self.pid = process.pid
        self.heard = []
        self.app = None
        self.listener = lambda event: self.heard.append(Heard(event))
        pyatspi.Registry.registerEventListener(self.listener, *LISTENED)

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self.listener, *LISTENED)

    def pump(self, seconds=0.0):
        deadline = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def wait_for(self, what, find):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            self.pump()
            try:
                found = find()
            except Exception:
                found = None
            if found:
                return found
            time.sleep(0.05)
        raise RoadFailure("waited in vain for " + what)

    def find_application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def connect(self):
        self.app = self.wait_for("the program on the AT-SPI bus", self.find_application)
        # Asked afresh each time: a cached state would keep a window that has come up hidden.
        from gi.repository import Atspi
        self.app.set_cache_mask(Atspi.Cache.NONE)

    # Reading the tree

    def nodes(self, root, depth=0):
        """Every showing object under root, root first, in the order a reader reads them."""
        yield root
        if depth > 30:
            return
        for i in range(root.childCount):
            child = root.getChildAtIndex(i)
            if child is not None and self.showing(child):
                yield from self.nodes(child, depth + 1)

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def windows(self):
        return [w for w in self.app if w is not None and self.showing(w)]

    def find(self, role, name, root=None):
        roots = [root] if root is not None else self.windows()
        for top in roots:
            for node in self.nodes(top):
                if node.getRoleName() == role and node.name == name:
                    return node
        return None

    def wait_find(self, role, name, root=None):
        return self.wait_for("%s '%s'" % (role, name), lambda: self.find(role, name, root))

    def focused(self):
        """The control with the keyboard focus in the active window, as a reader follows it."""
        active = [w for w in self.windows() if w.getState().contains(self.pyatspi.STATE_ACTIVE)]
        for window in active:
            found = [node for node in self.nodes(window)
                     if node.getState().contains(self.pyatspi.STATE_FOCUSED)
                     and node.getRoleName() not in WINDOW_ROLES]
            if found:
                return found[-1]
        return None

    def expect_focus(self, role, name):
        def on_it():
            found = self.focused()
            return found if found is not None and (found.getRoleName(), found.name) == (
                role, name) else None
        try:
            return self.wait_for("the focus on %s '%s'" % (role, name), on_it)
        except RoadFailure as failure:
            found = self.focused()
            where = "%s '%s'" % (found.getRoleName(), found.name) if found else "nothing"
            raise RoadFailure("%s; it is on %s" % (failure, where))

    # Acting

    def act(self, node, action_names=("Press", "press", "click", "Toggle")):
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        for wanted in action_names:
            if wanted in names:
                actions.doAction(names.index(wanted))
                self.pump(0.05)
                return
        raise RoadFailure("%s '%s' has no action among %s" % (node.getRoleName(), node.name,
                                                              names))

    def press(self, role, name, root=None):
        self.act(self.wait_find(role, name, root))

    def focus(self, node):
        node.queryComponent().grabFocus()
        self.expect_focus(node.getRoleName(), node.name)

    def type_text(self, text):
        self.pyatspi.Registry.generateKeyboardEvent(0, text, self.pyatspi.KEY_STRING)
        self.pump(0.05)

    def key(self, keysym):
        self.pyatspi.Registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)
        self.pump(0.05)

    def heard_since(self, mark, kind, predicate=lambda heard: True):
        return [h for h in self.heard[mark:] if h.type.startswith(kind) and predicate(h)]

    def wait_heard(self, mark, what, kind, predicate=lambda heard: True):
        return self.wait_for(what, lambda: self.heard_since(mark, kind, predicate))


# ---- The road ---------------------------------------------------------------------------


def focusable_names_are_unique(reader, window):
    names = {}
    for node in reader.nodes(window):
        if node.getState().contains(reader.pyatspi.STATE_FOCUSABLE) and node.getRoleName() not in (
                WINDOW_ROLES + ("filler", "layered pane", "menu bar", "menu", "menu item",
                                "popup menu")):
            names.setdefault(node.name, []).append(node.getRoleName())
    twice = {name: roles for name, roles in names.items() if len(roles) > 1 or not name}
    check(not twice, "controls of '%s' a reader cannot tell apart: %s" % (window.name, twice))
    return names


def expect_window(reader, role, name):
    window = reader.wait_for("the %s '%s'" % (role, name), lambda: next(
        (w for w in reader.windows() if w.name.strip() == name), None))
    check(window.getRoleName() == role,
          "'%s' is read as a %s, not a %s" % (name, window.getRoleName(), role))
    return window


def expect_opened(reader, mark, window_name):
    """A window that opens is announced by its activation, as a reader hears windows."""
    reader.wait_heard(mark, "'%s' to be announced as it opens" % window_name, "window:activate",
                      lambda h: (h.name or "").strip() == window_name)


def press_and_open(reader, root, button, role, title, focus):
    """Presses a button that opens a window, and checks the window as a reader meets it."""
    mark = len(reader.heard)
    reader.press("push button", button, root)
    window = expect_window(reader, role, title)
    expect_opened(reader, mark, title)
    reader.expect_focus("push button", focus)
    focusable_names_are_unique(reader, window)
    return window


def welcome(reader):
    main = expect_window(reader, "frame", "Tallowmere - [Welcome!]")
    reader.expect_focus("text", "Your name(s)")
    focusable_names_are_unique(reader, main)
    reader.type_text(PUPIL)
    mark = len(reader.heard)
    reader.key(RETURN)
    return mark


def confirmation(reader, mark):
    alert = expect_window(reader, "alert", "Check your name.")
    expect_opened(reader, mark, "Check your name.")
    reader.expect_focus("push button", "Yes")
    check(any(PUPIL in (n.name or "") for n in reader.nodes(alert)),
          "the question does not read back the names typed")
    focusable_names_are_unique(reader, alert)
    mark = len(reader.heard)
    reader.press("push button", "Yes", alert)
    return mark


def diagram(reader, mark):
    window = expect_window(reader, "frame", "Zelbrook's Tallowmere")
    expect_opened(reader, mark, "Zelbrook's Tallowmere")
    reader.expect_focus("push button",
                        "Next: the arrow between the decomposers and the atmosphere")
    names = focusable_names_are_unique(reader, window)
    check(sum(name.startswith("Next: ") for name in names) == 7,
          "the seven Next buttons are not all there by their places: %s" % sorted(names))
    check(sum(name.startswith("Reverse Arrow: ") for name in names) == 3,
          "the three Reverse Arrow buttons are not all there by their places")
    mark = len(reader.heard)
    for name, presses in SOLUTION:
        button = reader.wait_find("push button", name, window)
        for _ in range(presses):
            # A press is a short animated click: the next one waits until this one is told.
            before = button.description
            reader.act(button)
            reader.wait_for("'%s' to tell its new state" % name,
                            lambda: button.description != before)
    reader.pump(0.2)
    # Solved, three boxes read the same caption, and their buttons still differ by name.
    respiration = [n for n in reader.nodes(window) if n.getRoleName() == "push button"
                   and n.description == "Changes the label box that reads Respiration"]
    check(len(respiration) == 3 and len({n.name for n in respiration}) == 3,
          "the buttons of the three Respiration boxes: %s" % [n.name for n in respiration])
    reader.wait_heard(mark, "a Next button's new caption to be told",
                      "object:property-change:accessible-description",
                      lambda h: h.description == "Changes the label box that reads Respiration")
    reader.wait_heard(mark, "an arrow's new direction to be told",
                      "object:property-change:accessible-description",
                      lambda h: h.name == "Reverse Arrow: between the factory and the atmosphere"
                      and "points into the atmosphere" in h.description)
    mark = len(reader.heard)
    reader.press("menu item", "Check Arrangement", window)
    well_done = expect_window(reader, "alert", "Well Done!")
    focusable_names_are_unique(reader, well_done)
    reader.press("push button", "OK", well_done)
    return mark


def word_fill(reader, mark):
    # The word fill opens inside the main window: its new title is told.
    reader.wait_heard(mark, "the main window's new title to be told",
                      "object:property-change:accessible-name",
                      lambda h: h.name == "Tallowmere - [Word Fill]")
    main = expect_window(reader, "frame", "Tallowmere - [Word Fill]")
    reader.expect_focus("text", "Blank 1 of 13")
    focusable_names_are_unique(reader, main)
    paragraphs = [n.name for n in reader.nodes(main) if n.getRoleName() == "label"]
    spoken = "\n".join(paragraphs)
    check(not ONLY_IN_BLANKS.search(spoken), "a paragraph gives a blank away:\n" + spoken)
    for k in range(1, 14):
        check("(blank %d)" % k in spoken, "no paragraph reads (blank %d)" % k)

    # The word list tells the word that shows.
    words = reader.wait_find("push button", "Show words >>", main)
    mark = len(reader.heard)
    reader.act(words)
    told = reader.wait_for("two words of the list to be told", lambda: (lambda seen: seen if len(
        seen) >= 2 else None)({h.description for h in reader.heard_since(
            mark, "object:property-change:accessible-description",
            lambda h: h.name == "Stop Words" and h.description)}))
    check(told <= {"water", "dioxide", "plants", "carbon", "photosynthesis", "bacteria",
                   "animals", "burn", "combustion", "glucose", "respire"},
          "the word list told more than its words: %s" % told)
    reader.press("push button", "Stop Words", main)
    return main


def fill_blanks(reader, main, numbers):
    for k in numbers:
        blank = reader.wait_find("text", "Blank %d of 13" % k, main)
        # A blank reads its sentence, itself as a gap, and gives no word away.
        check(blank.description.count("(this blank)") == 1
              and not ONLY_IN_BLANKS.search(blank.description),
              "blank %d reads its sentence as '%s'" % (k, blank.description))
        reader.focus(blank)
        reader.type_text(ANSWERS[k - 1])
        reader.wait_for("blank %d to read %s" % (k, ANSWERS[k - 1]), lambda: reader.find(
            "text", "Blank %d of 13" % k, main).queryText().getText(0, -1) == ANSWERS[k - 1])


def feedback(reader, main):
    window = press_and_open(reader, main, "Check Your Answers", "dialog", "WRONG!",
                            "Try Again...")
    check(window.description == "4 of 13 right",
          "the feedback window reads '%s' as its result" % window.description)
    # Read as the pupil sees it, the left column first, then the right one.
    words = [n.name for n in reader.nodes(window) if n.getRoleName() == "label"
             and n.description.startswith("Blank ")]
    check(words == ANSWERS[:4] + ["empty"] * 9, "the typed words are read as %s" % words)
    rows = [int(n.description.split()[1]) for n in reader.nodes(window)
            if n.getRoleName() == "label" and n.description.startswith("Blank ")]
    check(rows == list(range(1, 14)), "the rows are read in the order %s" % rows)
    reader.press("push button", "Try Again...", window)
    reader.wait_for("the feedback to close", lambda: all(w.name != "WRONG!"
                                                         for w in reader.windows()))


def congratulations(reader, main):
    mark = len(reader.heard)
    window = press_and_open(reader, main, "Check Your Answers", "dialog", "Congratulations!",
                            "Print Text")
    # The word fill, disabled behind the screen, reads out none of its blanks on the way.
    blanks = reader.heard_since(mark, "focus:", lambda h: (h.name or "").startswith("Blank "))
    check(not blanks, "the focus was told on %s before the congratulations" % blanks)
    return window


def congratulations_windows():
    found = subprocess.run(["xdotool", "search", "--name", "^Congratulations!$"],
                           capture_output=True, text=True)
    return found.stdout.split()


def destroyed_by_another_client(reader):
    """Another client destroys the screen's window (XDestroyWindow): the screen, which is left
    only by its buttons, comes back in a new window and takes the keys again."""
    destroyed = congratulations_windows()
    check(len(destroyed) == 1, "the congratulations windows: %s" % destroyed)
    subprocess.run(["xdotool", "windowclose", destroyed[0]], check=True)
    reader.wait_for("the congratulations screen in a new window", lambda: (
        lambda now: now if now and now != destroyed else None)(congratulations_windows()))
    reader.expect_focus("push button", "Print Text")


def presses_wait(reader, screen, box_name):
    """While a box or the password's check runs, the screen behind it takes no press: it
    neither leaves nor goes away under the box."""
    for button in ("Exit Program", "Do it again"):
        reader.press("push button", button, screen)
    reader.pump(0.3)
    check(reader.process.poll() is None,
          "the program ended (%s) on presses behind %s" % (reader.process.returncode, box_name))
    check(reader.showing(screen) and screen.name == "Congratulations!",
          "the congratulations screen went away behind " + box_name)


def password_box(reader):
    return reader.wait_for("the password box", lambda: next(
        (w for w in reader.windows() if w.getRoleName() == "dialog" and w.name == "Tallowmere"),
        None))


def wrong_password(reader, smiley):
    presses_wait(reader, smiley, "the password box")
    window = password_box(reader)
    reader.wait_for("the focus in the password field", lambda: (
        lambda f: f if f is not None and f.getRoleName() == "password text" else None)(
            reader.focused()))
    reader.type_text(WRONG_PASSWORD)
    reader.press("push button", "OK", window)
    no = expect_window(reader, "alert", "NO!")
    presses_wait(reader, smiley, "the NO! box")
    reader.press("push button", "Retry", no)


def password(reader, page, smiley, before_ok=lambda: None):
    window = password_box(reader)
    field = reader.wait_for("the focus in the password field", lambda: (
        lambda f: f if f is not None and f.getRoleName() == "password text" else None)(
            reader.focused()))
    check(field.name.startswith("Please enter the printing password."),
          "the password field reads as '%s'" % field.name)
    mark = len(reader.heard)
    reader.type_text(PASSWORD)
    reader.pump(0.3)
    check(field.queryText().getText(0, -1) in ("", "*" * len(PASSWORD)),
          "the password field reads back its characters")
    leaks = [h for h in reader.heard[mark:]
             if any(PASSWORD[:n] in t for t in h.texts() for n in (1, 2, 3) if t)
             or (h.type.startswith("object:text-changed") and h.role == "password text")]
    check(not leaks, "the password goes out on the bus: %s" % leaks)
    before_ok()
    mark = len(reader.heard)
    reader.press("push button", "OK", window)
    # The box has closed and the key is being derived.
    reader.pump(0.15)
    presses_wait(reader, smiley, "the password's check")
    for told in ("Printing the page…", "The page was printed."):
        reader.wait_heard(mark, "'%s' to be told" % told, "object:state-changed:showing",
                          lambda h: h.role == "notification" and h.name == told and h.detail)
    end = expect_window(reader, "dialog", "Well Done!")
    expect_opened(reader, mark, "Well Done!")
    check(os.path.getsize(page) > 0, "nothing was printed into " + page)
    return end


def end_and_exit(reader, end, before_quit=lambda: None):
    reader.expect_focus("push button", "Exit Program")
    focusable_names_are_unique(reader, end)
    about = press_and_open(reader, end, "Exit Program", "dialog", "About this Program.",
                           "Quit.")
    before_quit()
    reader.press("push button", "Quit.", about)


def nothing_secret_went_out(reader):
    for heard in reader.heard:
        for text in heard.texts():
            check(PASSWORD not in (text or ""), "the password was heard in %r" % heard)
        # A paragraph of the word fill is the one text that reads its blanks.
        if "(blank " in heard.name:
            check(not ONLY_IN_BLANKS.search(heard.name), "a paragraph told a hidden word: %r" %
                  heard)


def walk_the_road(desktop, program, destroy_congratulations=False, platform=None, road=None):
    """platform: the program's own display settings (a value of None removes a variable);
    road: another walk(reader, page) of the same road."""
    config, page = desktop.settings()
    env = dict(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=config, XDG_CONFIG_DIRS=os.path.join(desktop.folder, "system"),
               LANGUAGE="en", LC_ALL="C.UTF-8")
    for name, value in (platform or {}).items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    app = desktop.start([program], env=env)
    reader = Reader(app)
    reader.connect()
    try:
        if road:
            road(reader, page)
        else:
            walk(reader, page, destroy_congratulations)
    except RoadFailure as failure:
        last = "\n".join("  %r" % heard for heard in reader.heard[-25:])
        raise RoadFailure("%s\nThe last changes heard:\n%s" % (failure, last))
    reader.close()
    try:
        code = app.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        raise RoadFailure("the program did not end after Quit.")
    check(code == 0, "the program ended with %d" % code)


def walk(reader, page, destroy_congratulations=False):
    # Read the whole tree once: a reader hears only of objects it has met.
    list(reader.nodes(reader.app))
    mark = confirmation(reader, welcome(reader))
    mark = diagram(reader, mark)
    main = word_fill(reader, mark)
    fill_blanks(reader, main, range(1, 5))
    feedback(reader, main)
    fill_blanks(reader, main, range(5, 14))
    smiley = congratulations(reader, main)
    if destroy_congratulations:
        destroyed_by_another_client(reader)
    reader.press("push button", "Print Text", smiley)
    wrong_password(reader, smiley)
    end = password(reader, page, smiley)
    end_and_exit(reader, end)
    nothing_secret_went_out(reader)


def main():
    destroy_congratulations = sys.argv[2:] == ["--destroy-congratulations"]
    if len(sys.argv) != 2 and not destroy_congratulations:
        print(__doc__)
        return 2
    # A timeout's SIGTERM still takes down everything the test started.
    signal.signal(signal.SIGTERM, stop_on_signal)
    desktop = Desktop()
    try:
        # Looked for, not imported: the client must meet the test's own bus, set up below.
        if importlib.util.find_spec("pyatspi") is None:
            raise Skip("python3-pyatspi is not installed for " + sys.executable)
        if destroy_congratulations and not shutil.which("xdotool"):
            raise Skip("xdotool is not installed")
        desktop.start_display()
        desktop.start_window_manager()
        desktop.start_buses()
        os.environ.update(desktop.env)
        walk_the_road(desktop, sys.argv[1], destroy_congratulations)
    except Skip as reason:
        print("SKIP: " + str(reason))
        return SKIP
    except RoadFailure as failure:
        print("FAIL: " + str(failure))
        return 1
    finally:
        desktop.stop()
    print("PASS: the whole road read and walked through AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
