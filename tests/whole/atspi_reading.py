#!/usr/bin/python3
# What a screen reader finds in the running program, read through AT-SPI as
# one reads it: names, roles, states, descriptions, values, and the events
# that tell a change. Started by atspi_reading.sh, with the program running
# under its own accessibility bus; keys go through xdotool.
# Usage: atspi_reading.py WORK_FOLDER
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

work = sys.argv[1]
failures = []
events = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def keys(*names, wait=0.6):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(0.08)
    pump(wait)


def record(event):
    # Qt hands a description's change over without its text: it is read
    # from the object itself.
    try:
        source = event.source
        events.append((event.type, source.name, source.getRoleName(), event.detail1, source.description))
    except Exception:
        pass


def take_events():
    global events
    taken, events = events, []
    return taken


def application():
    for _ in range(150):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "prismela":
                return app
        time.sleep(0.2)
    return None


def showing(node):
    """Whether the object is there and on show; a window gone (the banner)
    may still be listed a moment."""
    try:
        return node is not None and node.getRole() is not None and node.getState().contains(pyatspi.STATE_SHOWING)
    except GLib.GError:
        return False


def windows(app):
    return [w for w in (app.getChildAtIndex(i) for i in range(app.childCount)) if showing(w)]


def walk(node):
    """Every object on show under node, in the order a reader meets them."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if not showing(child):
            continue
        yield child
        yield from walk(child)


def window_with(app, role, name=None, seconds=30):
    """The first window on show in that role (and of that name, if given),
    given the time a loaded machine or the sanitizers take to open it."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for w in windows(app):
            try:
                if w.getRole() == role and name in (None, w.name):
                    return w
            except GLib.GError:
                # Gone between the listing and the question (the banner
                # closing while a slow start builds the main window).
                continue
        pump(0.1)
    return None


def alert_texts(app, saying, seconds=30):
    """The label texts of the alert on show that says `saying`, given the
    time to open it (the last alert's texts if none does, for the report)."""
    texts = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for w in windows(app):
            try:
                if w.getRole() == pyatspi.ROLE_ALERT:
                    texts = [n.name for n in walk(w) if n.getRole() == pyatspi.ROLE_LABEL]
                    if any(saying in t for t in texts):
                        return texts
            except GLib.GError:
                continue
        pump(0.1)
    return texts


def focused(app):
    for w in windows(app):
        for node in walk(w):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
    return None


def focus_events(taken):
    return [e for e in taken if e[0] == "object:state-changed:focused" and e[3] == 1]


def descriptions(taken):
    return [e[4] for e in taken if e[0] == "object:property-change:accessible-description"]


def notices(taken):
    """What the program had a screen reader say: notifications as they show."""
    return [e[1] for e in taken if e[0] == "object:state-changed:showing" and e[3] == 1 and e[2] == "notification"]


def told(taken):
    return descriptions(taken) + notices(taken)


def value_of(node):
    v = node.queryValue()
    return v.currentValue, v.minimumValue, v.maximumValue


# Role names that Qt's French catalogue leaves in English: the reader's own
# words stand in for them. "image" is also the French word, as Debian 13's
# catalogue writes it.
ENGLISH_IN_QT = {"slider", "label", "notification", "image"}
CONTAINERS = {pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER, pyatspi.ROLE_LAYERED_PANE, pyatspi.ROLE_SCROLL_PANE,
              pyatspi.ROLE_FRAME}


def every_control_named_in_french(window, where, names=True):
    unnamed, english = [], set()
    for node in walk(window):
        role = node.getRole()
        if node.getRoleName() == node.getLocalizedRoleName() and node.getRoleName() not in ENGLISH_IN_QT:
            english.add(node.getRoleName())
        # A bare frame is a bevel, decoration that no reader speaks; Qt 6.8
        # reads one as an empty panel.
        bevel = role == pyatspi.ROLE_PANEL and node.childCount == 0
        if names and not node.name.strip() and not (role in CONTAINERS and node.childCount > 0) and not bevel and \
                role not in (pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_FILLER, pyatspi.ROLE_FRAME):
            unnamed.append(node.getRoleName())
    if names:
        check(not unnamed, "%s: every control has a name (unnamed: %s)" % (where, unnamed))
    check(not english, "%s: every role is spoken in French (English: %s)" % (where, sorted(english)))


def main():
    app = application()
    if not check(app is not None, "the program is on the accessibility bus"):
        return
    for kind in ("object:state-changed:focused", "object:property-change:accessible-description",
                 "object:property-change:accessible-name", "object:state-changed:showing", "window:activate"):
        pyatspi.Registry.registerEventListener(record, kind)
    main_window = window_with(app, pyatspi.ROLE_FRAME, "Prismela")
    check(main_window is not None, "the main window is a frame titled Prismela")
    pump(1)

    # Every screen: announced by its hint as the focus enters its page,
    # every control named, in French.
    hints = {1: "Synthèse additive", 2: "Image en additif", 3: "Les luminophores", 4: "Synthèse soustractive",
             5: "Image en soustractif", 6: "Peindre une image", 7: "Nuancier"}
    for code in (2, 3, 4, 5, 6, 7, 1):
        take_events()
        keys("ctrl+%d" % code)
        got = focus_events(take_events())
        check(any(e[1] == hints[code] and e[2] == "panel" for e in got),
              "Ctrl+%d announces the panel %r (focus went to %s)" % (code, hints[code], [e[1:3] for e in got]))
        every_control_named_in_french(main_window, hints[code])
    # The page's container is bare, so that a reader names no area before the
    # page: orca 48 would then leave out the screen's name.
    page = focused(app)
    check(page is not None and page.parent.getRole() == pyatspi.ROLE_FILLER,
          "the screen's page lies in a bare container (in %s)" % (page.parent.getRoleName() if page else None))
    # Screens 1 and 4 share their pages: the page, focused, takes the new name.
    take_events()
    keys("ctrl+4")
    got = take_events()
    check(any(e[1] == hints[4] and e[2] == "panel" for e in focus_events(got)),
          "from screen 1, Ctrl+4 announces the shared page by its new name")
    keys("ctrl+1")

    # The discs: Tab onto their panel, three named discs, V chooses the green one.
    take_events()
    keys("Tab")
    panel = focused(app)
    check(panel is not None and panel.name.startswith("Trois disques"), "Tab reaches the discs' panel")
    if panel is not None:
        discs = [panel.getChildAtIndex(i).name for i in range(panel.childCount)]
        check(discs == ["Disque rouge", "Disque vert", "Disque bleu"], "the discs are named: %s" % discs)
    take_events()
    keys("v")
    got = take_events()
    check("Disque vert choisi" in descriptions(got) and "Disque vert choisi" in notices(got),
          "V is told and spoken: the green disc is chosen")

    # A slider: spoken as its label shows it, after each key too.
    keys("Tab")
    slider = focused(app)
    if check(slider is not None and slider.getRole() == pyatspi.ROLE_SLIDER and slider.name == "Rouge",
             "Tab reaches the red slider"):
        check(slider.description == "100%", "the red slider says its label: %r" % slider.description)
        check(value_of(slider) == (100.0, 0.0, 100.0), "its value is 100 of 0 to 100: %s" % (value_of(slider),))
        take_events()
        keys("Up", "Up")
        got = take_events()
        label = slider.description
        check(label == "99%" and "99%" in descriptions(got) and "99%" in notices(got),
              "after the keys, %r is told and spoken (%s)" % (label, told(got)))
        check(value_of(slider)[0] == 99.0, "and its value is 99")

    # The gamma slider, in the French way of writing decimals.
    keys("ctrl+7", "Tab")
    chart = focused(app)
    check(chart is not None and chart.name.startswith("Nuancier"), "Tab reaches the chart")
    gauges = [n for n in walk(main_window) if n.getRole() == pyatspi.ROLE_PROGRESS_BAR]
    check([g.name for g in gauges] == ["Rouge", "Vert", "Bleu", "Cyan", "Magenta", "Jaune"],
          "the chart's six gauges are reachable and named: %s" % [g.name for g in gauges])
    take_events()
    keys("Right")
    got = take_events()
    said = notices(got)
    check(len(said) > 0 and said[-1] != "", "the chart's frame speaks the colour under it: %s %s %r" % (said, got, chart.description))
    keys("Tab")
    gamma = focused(app)
    if check(gamma is not None and gamma.name == "Correction gamma", "Tab reaches the gamma slider"):
        check(gamma.description == "2,00", "the gamma reads as its label, 2,00: %r" % gamma.description)
        take_events()
        keys("Right")
        got = take_events()
        check("2,01" in descriptions(got) and "2,01" in notices(got), "after the right arrow, 2,01 is told and spoken")
        check(abs(value_of(gamma)[0] - 2.01) < 1e-9, "and its value is 2.01: %s" % (value_of(gamma),))

    # The paint picture: its pots named, the cursor's place told.
    keys("ctrl+6", "Tab")
    picture = focused(app)
    if check(picture is not None and picture.name.startswith("Dessin à colorier"), "Tab reaches the paint picture"):
        pots = [picture.getChildAtIndex(i).name for i in range(picture.childCount)]
        check(len(pots) == 12 and pots[7] == "Pot 8 : orange, R 100% V 50% B 0%", "the pots are named: %s" % pots)
        take_events()
        keys(*["Next"] * 7)
        said = notices(take_events())
        check(said and said[-1] == "Pot 8 : orange, R 100% V 50% B 0%", "Page Down picks pot 8, spoken: %s" % said)
        take_events()
        keys("Left")
        said = notices(take_events())
        check(said and said[-1] in ("blanc", "noir") or (said and said[-1].startswith("rouge")),
              "the cursor's place is told by its colour: %s" % said)

    # A disabled action reads as such: the open dialog's "Ouvrir" before a name is typed.
    keys(*["Tab"] * 6, wait=0.3)
    button = focused(app)
    check(button is not None and button.name == "Chager une image", "Tab reaches the load button")
    keys("space")
    opened = window_with(app, pyatspi.ROLE_DIALOG)
    if check(opened is not None, "the open dialog is a dialog"):
        ouvrir = [n for n in walk(opened) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Ouvrir"]
        check(ouvrir and not ouvrir[0].getState().contains(pyatspi.STATE_ENABLED)
              and not ouvrir[0].getState().contains(pyatspi.STATE_SENSITIVE),
              "its Ouvrir button, unavailable, reads so")
        # Qt's own dialog: its roles in French (its unnamed cells are Qt's).
        every_control_named_in_french(opened, "the open dialog", names=False)
        # A file too short to be a picture: the French error, as an alert.
        subprocess.run(["xdotool", "type", "--delay", "20", work + "/court.bmp"], check=True)
        keys("Return")
        texts = alert_texts(app, "Lecture au delà de la fin de fichier")
        check(any(t.startswith("Lecture au delà de la fin de fichier") for t in texts),
              "the French error is an alert: %s" % texts)
        keys("Return", wait=0.8)

    # The copy's confirmation, an alert too.
    keys("ctrl+shift+c")
    texts = alert_texts(app, "presse-papiers")
    check(any("presse-papiers" in t for t in texts), "the copy's confirmation is an alert: %s" % texts)
    keys("Return", wait=0.8)

    # The about box: a dialog titled Prismela, its texts in reading order,
    # then its button, which has the focus.
    keys("F1")
    box = window_with(app, pyatspi.ROLE_DIALOG, "Prismela")
    if check(box is not None, "the about box is a dialog titled Prismela"):
        read = [n.name for n in walk(box) if n.name and n.getRole() in
                (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_PUSH_BUTTON)]
        want = ["Prismela", "Version 2.4 pour Win9.x, NT - 06/2001",
                "Éditions Chromatis, 12, rue des Tilleuls, 77720 Fontaine-sur-Orge",
                "Tél. : 01 99 00 12 40, Fax : 01 99 00 12 41", "Fermer"]
        check(read == want, "the about box reads in order: %s" % read)
        button = focused(app)
        check(button is not None and button.name == "Fermer" and button.getRole() == pyatspi.ROLE_PUSH_BUTTON,
              "then Fermer, a button, has the focus")
        every_control_named_in_french(box, "the about box")
    keys("Return", wait=1.5)
    keys("ctrl+q", wait=0.5)


main()
print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
