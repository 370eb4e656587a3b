#!/usr/bin/python3
"""Plays a whole game of Ludrim against the computer through AT-SPI alone, as a screen reader
reads the program: the front screen's Play button, the size dialog's 5 x 5 choice and OK, then on
each turn the board's table is read and a cell that may be taken is taken with its action; the
scores, the turn and the result are read from their accessible names, and the score board that
ends the game is closed with its OK button. Fails on any control without a name that it meets.

Run by scripts/a11y-play.sh, which gives it a virtual screen, a private D-Bus session and the
accessibility bus. Usage: a11y-play.py PROGRAM LOG: starts PROGRAM (output to LOG) once it listens,
and ends it at the end."""
import re
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 180  # seconds for the whole game
# Roles a person operates or reads as a thing of its own: each needs a name.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_IMAGE,
    pyatspi.ROLE_ICON, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_LIST, pyatspi.ROLE_CANVAS,
    pyatspi.ROLE_CHART, pyatspi.ROLE_LINK,
}

checked = set()
unnamed = []
heard = []  # what a screen reader would have been told: (event type, source role, text)


def listen(event):
    try:
        # Read at once, as a screen reader does: the text may change again soon.
        text = event.source.description if "description" in event.type else event.source.name
        heard.append((event.type, event.source.getRoleName(), text))
    except Exception:  # a source gone before it was read
        pass


def sleep(seconds):
    """Waits while the events that arrive meanwhile are heard."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.02)


def heard_any(kind, role, pattern):
    return [text for t, r, text in heard if t.startswith(kind) and r == role and re.fullmatch(pattern, text or "")]


def log(text):
    print(text, flush=True)


def fail(text):
    log("FAIL: " + text)
    sys.exit(1)


def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:  # an object gone while it was read
        return []


def is_table(acc):
    try:
        return "Table" in pyatspi.listInterfaces(acc)
    except Exception:  # an object gone while it was read
        return False


def walk(acc, depth=0):
    yield acc, depth
    # A table's cells (the board's too) are checked where they are read, not all at every walk.
    if is_table(acc):
        return
    for child in children(acc):
        if child is not None:
            yield from walk(child, depth + 1)


def path_of(acc):
    parts = []
    while acc is not None and acc.getRole() != pyatspi.ROLE_APPLICATION:
        parts.append("%s '%s'" % (acc.getRoleName(), acc.name))
        acc = acc.parent
    return " < ".join(parts)


def is_control(acc):
    role = acc.getRole()
    if role in CONTROL_ROLES:
        return True
    # A panel or filler that takes the focus is a control of its own (the colour boxes).
    return role in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL) and acc.getState().contains(pyatspi.STATE_FOCUSABLE)


def check_names(window):
    """Every control of the window has a name."""
    for acc, _ in walk(window):
        if not is_control(acc):
            continue
        key = path_of(acc)
        if key in checked:
            continue
        checked.add(key)
        if not acc.name.strip():
            unnamed.append(key)
            log("unnamed control: " + key)


def find_app():
    deadline = time.time() + 30
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "ludrim":
                return app
        sleep(0.2)
    fail("the program did not appear on the accessibility bus")


def find(root, role, name=None, showing=True):
    for acc, _ in walk(root):
        if acc.getRole() != role:
            continue
        if name is not None and not re.fullmatch(name, acc.name):
            continue
        if showing and not acc.getState().contains(pyatspi.STATE_SHOWING):
            continue
        return acc
    return None


def window(app, title, wait=20):
    deadline = time.time() + wait
    while True:
        for w in children(app):
            if w is not None and re.fullmatch(title, w.name) and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        if time.time() >= deadline:
            return None
        sleep(0.1)


def do_action(action, index):
    """Runs the action on a thread of its own: a button that opens a modal dialog answers only
    once the dialog has closed, and the dialog is to be read and answered meanwhile."""
    def run():
        try:
            action.doAction(index)
        except Exception:  # the late answer of a button whose dialog stayed open
            pass
    threading.Thread(target=run, daemon=True).start()


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "toggle"):
            do_action(action, i)
            return
    fail("no press action on " + path_of(acc))


def take_turn(board):
    """Takes the available cell of highest value; the name of the cell it took, or None."""
    table = board.queryTable()
    best = None
    for r in range(table.nRows):
        for c in range(table.nColumns):
            cell = table.getAccessibleAt(r, c)
            state = cell.getState()
            if not state.contains(pyatspi.STATE_ENABLED):
                continue
            try:
                action = cell.queryAction()
            except NotImplementedError:
                continue
            if action.nActions == 0:
                continue
            match = re.fullmatch(r"row (\d+), column (\d+), (-?\d+)", cell.name)
            if not match:
                fail("a cell that may be taken is named '%s'" % cell.name)
            value = int(match.group(3))
            if best is None or value > best[0]:
                best = (value, cell, action)
    if best is not None:
        # As a listener does, first walk the row with the arrow keys: the keyboard frame shows and
        # each cell it stands on is spoken as the focused one.
        for _ in range(2):
            subprocess.run(["xdotool", "key", "Right"], check=False)
            sleep(0.15)
    if best is None:
        return None
    name = best[1].name
    best[2].doAction(0)  # the cell's action returns at once: the move follows in the program
    return name


def label_named(win, pattern):
    acc = find(win, pyatspi.ROLE_LABEL, pattern)
    return acc.name if acc else None


def scores_of(game):
    return [acc.name for acc, _ in walk(game)
            if acc.getRole() == pyatspi.ROLE_LABEL and re.fullmatch(r".+: -?\d+", acc.name)]


def main():
    # Listening first: the program learns at its start which events anyone listens to.
    pyatspi.Registry.registerEventListener(
        listen, "object:property-change:accessible-name", "object:property-change:accessible-description",
        "object:state-changed:focused")
    sleep(0.5)
    with open(sys.argv[2], "w") as output:
        program = subprocess.Popen([sys.argv[1]], stdout=output, stderr=subprocess.STDOUT)
    try:
        play()
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


def play():
    app = find_app()
    front = window(app, "About Ludrim")
    if not front:
        fail("no front screen")
    check_names(front)
    press(find(front, pyatspi.ROLE_PUSH_BUTTON, "Play"))

    sizes = window(app, "Select Game Size")
    if not sizes:
        fail("no size dialog")
    check_names(sizes)
    press(find(sizes, pyatspi.ROLE_RADIO_BUTTON, "5 x 5"))
    sleep(0.3)
    press(find(sizes, pyatspi.ROLE_PUSH_BUTTON, "OK"))

    game = window(app, r"Ludrim \[5 x 5\]")
    if not game:
        fail("no game window")
    # No window manager runs on the virtual screen to give the new window the input focus, as one
    # does on a desktop: xdotool stands in for it. Nothing else is done through X.
    subprocess.run(["xdotool", "search", "--name", r"^Ludrim \[5 x 5\]$", "windowfocus"], check=False)
    board = next((acc for acc, _ in walk(game) if is_table(acc)), None)
    if not board:
        fail("no board table")
    table = board.queryTable()
    log("board: '%s', %d x %d" % (board.name, table.nRows, table.nColumns))
    if (table.nRows, table.nColumns) != (5, 5):
        fail("the board is not 5 x 5")
    check_names(game)

    deadline = time.time() + TIMEOUT
    moves = 0
    scoreboard = None
    last_note = None
    while time.time() < deadline:
        scoreboard = window(app, "Game Board", wait=0)
        if scoreboard:
            break
        note = board.description
        if note and note != last_note:
            log("spoken: " + note)
            last_note = note
        taken = take_turn(board)
        if taken is None:
            sleep(0.2)
            continue
        moves += 1
        log("%s; took %s" % (label_named(game, r".+'s turn - .+"), taken))
        # The cell's action is posted: wait until the move has been made.
        wait_until = time.time() + 20
        while time.time() < wait_until:
            cell_state = [board.queryTable().getAccessibleAt(r, c).name
                          for r in range(5) for c in range(5)]
            if taken.rsplit(",", 1)[0] + ", marker" in cell_state:
                break
            sleep(0.05)
        else:
            fail("the move on %s was not made" % taken)
        log("  scores: %s" % "; ".join(scores_of(game)))
        for cell in range(25):
            acc = table.getAccessibleAt(cell // 5, cell % 5)
            if not acc.name.strip():
                unnamed.append(path_of(acc))
    else:
        fail("the game did not end within %d seconds" % TIMEOUT)

    check_names(game)
    scores = scores_of(game)
    result = label_named(game, r".+ (beat|drawn with) .+")
    log("scores: %s" % "; ".join(scores))
    log("result: %s" % result)
    if not result:
        fail("no result was read")
    if moves == 0:
        fail("no move was made")
    check_names(scoreboard)
    banner = [acc.name for acc, _ in walk(scoreboard) if acc.name and acc.getRole() != pyatspi.ROLE_DIALOG]
    log("score board: %s" % "; ".join(banner[:6]))
    press(find(scoreboard, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    sleep(0.5)
    # What a listener was told without looking: turns, moves, the frame's cells and the result.
    told = {
        "turn texts": heard_any("object:property-change:accessible-name", "label", r".+'s turn - .+"),
        "moves": heard_any("object:property-change:accessible-description", "table", r".+ took row \d+, column \d+, -?\d+"),
        "focused cells": heard_any("object:state-changed:focused", "table cell", r"row \d+, column \d+, .+"),
        "scores": heard_any("object:property-change:accessible-name", "label", r".+: -?\d+"),
        "result": heard_any("object:property-change:accessible-name", "label", r".+ (beat|drawn with) .+"),
    }
    for what, texts in told.items():
        log("heard %d %s%s" % (len(texts), what, (", last: " + texts[-1]) if texts else ""))
        if not texts:
            kinds = sorted({"%s on %s" % (t, r) for t, r, _ in heard})
            fail("no %s were announced; heard: %s" % (what, ", ".join(kinds)))
    if unnamed:
        fail("%d unnamed controls" % len(unnamed))
    log("played %d moves; %d controls checked, every one named" % (moves, len(checked)))


if __name__ == "__main__":
    main()
