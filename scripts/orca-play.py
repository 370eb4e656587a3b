#!/usr/bin/python3
"""Plays a whole 5 x 5 game of Ludrim against the computer with the keys alone, at a listener's
pace, while Orca runs, and checks what Orca said (its debug log's SPEECH OUTPUT lines) against what
was on screen: every move with its score, every turn and the result must have been spoken, and
so must every size of the size dialog as the arrows reach it, the score board's counts and a
menu command's shortcut. The screen is read through the accessibility bus (the texts of the labels,
as a sighted player sees them); the game is played only with keys, as a blind player plays it.

Run by scripts/orca-play.sh inside a virtual screen and a private D-Bus session, with speech-
dispatcher set up in WORK. Usage: orca-play.py WORK. Prints what Orca said, in order."""
import itertools
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WORK = sys.argv[1]
ORCA_LOG = os.path.join(WORK, "orca.log")
started = []  # every process this script starts, stopped by its id at the end
front = []
size_path = []   # the sizes checked in the size dialog, one per arrow key
size_said = []   # what Orca said from the front screen's Alt+P to the size dialog's Enter
board_counts = None  # the score board's counts as shown: (size, [(player, count), (player, count)])


def log(text):
    print(text, flush=True)


def fail(text):
    log("FAIL: " + text)
    raise SystemExit(1)


def sleep(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.02)


def spoken():
    """What Orca has said so far, in order."""
    try:
        with open(ORCA_LOG, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return []
    said = []
    for line in lines:
        m = re.search(r"SPEECH OUTPUT: (['\"])(.*)\1(\{.*\})?$", line)
        if m:
            said.append(m.group(2))
    return said


def wait_for(test, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        value = test()
        if value:
            return value
        sleep(0.1)
    fail("waited %d s for %s" % (seconds, what))


def key(*names, hold=0.0):
    """Presses keys as a person does; a modifier is held a moment, or a menu closes again."""
    if hold:
        modifier, rest = names[0], names[1:]
        subprocess.run(["xdotool", "keydown", modifier], check=False)
        time.sleep(hold)
        for name in rest:
            subprocess.run(["xdotool", "key", name], check=False)
        time.sleep(0.05)
        subprocess.run(["xdotool", "keyup", modifier], check=False)
    else:
        for name in names:
            subprocess.run(["xdotool", "key", name], check=False)


def focus_window(title):
    # No window manager runs on the virtual screen to give a new window the input focus.
    subprocess.run(["xdotool", "search", "--name", title, "windowfocus"], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:
        return []


def is_board(acc):
    try:
        return "Table" in pyatspi.listInterfaces(acc)
    except Exception:
        return False


def walk(acc):
    yield acc
    if is_board(acc):
        return
    for child in children(acc):
        if child is not None:
            yield from walk(child)


def find_app():
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "ludrim":
                return app
        return None
    return wait_for(look, 30, "the program on the accessibility bus")


def window(app, title, seconds=20):
    def look():
        for w in children(app):
            try:
                if w is not None and re.fullmatch(title, w.name) and w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
            except Exception:
                pass
        return None
    return wait_for(look, seconds, "window '%s'" % title) if seconds else look()


def labels(win):
    out = []
    for acc in walk(win):
        try:
            if acc.getRole() == pyatspi.ROLE_LABEL and acc.getState().contains(pyatspi.STATE_SHOWING):
                out.append(acc.name)
        except Exception:
            pass
    return out


class Screen:
    """What a sighted player sees of the game window, gathered as it changes."""

    def __init__(self, game, board, names):
        self.game, self.board, self.names = game, board, names
        self.moves = []   # (text of the board's note, scores after it)
        self.turns = []   # (index of the move before, turn text)
        self.result = None
        self.scores = None

    def look(self):
        try:
            note = self.board.description
        except Exception:
            return
        texts = labels(self.game)
        try:
            if self.board.description != note:  # a move came while the labels were read
                return
        except Exception:
            return
        turn = next((n for n in texts if re.fullmatch(r".+'s turn - .+", n)), None)
        scores = [n for n in texts if re.fullmatch(r"(%s): -?\d+" % "|".join(map(re.escape, self.names)), n)]
        result = next((n for n in texts if re.fullmatch(r".+ (beat|drawn with) .+", n)), None)
        if scores:
            self.scores = scores
        if note and re.fullmatch(r".+ took row \d+, column \d+, -?\d+", note) and \
                (not self.moves or self.moves[-1][0] != note):
            self.moves.append([note, None])
        if self.moves and scores:
            self.moves[-1][1] = tuple(int(s.rsplit(": ", 1)[1]) for s in scores)
        if turn and (not self.turns or self.turns[-1][1] != turn or self.turns[-1][0] != len(self.moves)):
            self.turns.append((len(self.moves), turn))
        if result:
            self.result = result


def score_board_counts(board):
    """The counts of each size as the score board shows them, named "5x5, Ann: 1"."""
    found = {}
    for acc in walk(board):
        m = re.fullmatch(r"(\d+x\d+), (.+): (\d+)", acc.name or "")
        if m and acc.getRole() == pyatspi.ROLE_LABEL:
            found.setdefault(m.group(1), []).append((m.group(2), m.group(3)))
    if len(found) != 8 or any(len(v) != 2 for v in found.values()):
        fail("the score board's counts are not all on the accessibility bus: %s" % found)
    return sorted(found.items(), key=lambda item: int(item[0].split("x")[0]))


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(5)


def stop_speech_dispatcher():
    """Orca's speech client started speech-dispatcher, which stays behind as a daemon."""
    pidfile = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        pid = int(open(pidfile).read().split()[0])
        os.kill(pid, signal.SIGTERM)
    except (OSError, ValueError, IndexError):
        pass


def main():
    orca = subprocess.Popen(["orca", "--debug-file", ORCA_LOG], stdout=subprocess.DEVNULL,
                            stderr=open(os.path.join(WORK, "orca.err"), "w"))
    started.append(orca)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = None
    try:
        wait_for(lambda: "Screen reader on." in spoken(), 30, "Orca to start")
        with open(os.path.join(WORK, "ludrim.log"), "w") as output:
            program = subprocess.Popen([os.path.join(WORK, "ludrim")], stdout=output,
                                       stderr=subprocess.STDOUT, env=env)
        started.append(program)
        play()
    finally:
        for process in reversed(started):
            stop(process)
        stop_speech_dispatcher()
        log("\n-- what Orca said:")
        for line in spoken():
            log("  " + line)


def said_since(mark):
    return spoken()[mark:]


def play():
    app = find_app()
    window(app, "About Ludrim")
    focus_window("^About Ludrim$")
    sleep(2.5)
    global front
    front = said_since(0)
    log("front screen: " + " | ".join(front[1:]))
    key("Tab")
    sleep(1.0)
    mark = len(spoken())
    key("alt", "p", hold=0.12)
    sizes = window(app, "Select Game Size")
    focus_window("^Select Game Size$")
    sleep(1.5)
    # Down goes through the sizes to 12 x 12, the last, and Up back to 5 x 5, the first: each one
    # is read on the way, in order.
    def checked_size():
        checked = [acc for acc in walk(sizes) if acc.getRole() == pyatspi.ROLE_RADIO_BUTTON
                   and acc.getState().contains(pyatspi.STATE_CHECKED)]
        return checked[0].name if checked else ""
    global size_path
    size_path = []
    for last, step in (("12 x 12", "Down"), ("5 x 5", "Up")):
        for _ in range(10):
            if checked_size() == last:
                break
            key(step)
            sleep(0.45)
            size_path.append(checked_size())
        else:
            fail("%s was never chosen with the arrow keys" % last)
    sleep(0.6)
    key("Return")

    game = window(app, r"Ludrim \[5 x 5\]")
    focus_window(r"^Ludrim \[5 x 5\]$")
    # What was said of the size dialog: up to the game window's title.
    global size_said
    wait_for(lambda: any(line.startswith("Ludrim [") for line in said_since(mark)), 10, "the game window's title")
    size_said = list(itertools.takewhile(lambda line: not line.startswith("Ludrim ["), said_since(mark)))
    log("size dialog: " + " | ".join(size_said))

    board = next((acc for acc in walk(game) if is_board(acc)), None)
    if board is None:
        fail("no board")
    names = [n.rsplit(": ", 1)[0] for n in labels(game) if re.fullmatch(r".+: -?\d+", n)
             and not n.startswith("Last cell value")]
    log("players: %s" % names)
    if len(names) != 2:
        fail("the two players' scores are not on screen")
    screen = Screen(game, board, names)
    start_mark = mark + len(size_said)  # from the game window's title on
    deadline = time.time() + 150
    turns_played = 0
    scoreboard = None
    while time.time() < deadline:
        screen.look()
        scoreboard = window(app, "Game Board", seconds=0)
        if scoreboard:
            break
        turn = screen.turns[-1][1] if screen.turns else ""
        if not turn.startswith(names[0] + "'s turn"):
            sleep(0.1)
            continue
        # The listener hears the turn, steps along the row, hears the cell and takes it.
        sleep(1.2)
        turns_played += 1
        if turns_played == 2:
            key("r")
            sleep(4.0)
        if turns_played == 3:
            key("h")
            sleep(2.0)
        key("Right")
        sleep(0.8)
        key("Return")
        moves_before = len(screen.moves)
        end = time.time() + 10
        while time.time() < end and len(screen.moves) == moves_before:
            screen.look()
            if window(app, "Game Board", seconds=0):
                break
            sleep(0.1)
        sleep(0.3)
    else:
        fail("the game did not end in time")
    for _ in range(10):
        screen.look()
        sleep(0.1)
    counts = score_board_counts(scoreboard)
    sleep(4.0)  # the score board is read out
    end_mark = len(spoken())
    key("Return")
    sleep(1.5)
    key("r")
    sleep(4.0)
    # A menu's commands are read with their shortcuts.
    menu_mark = len(spoken())
    key("alt", "f", hold=0.12)
    sleep(1.5)
    key("Down")
    sleep(1.2)
    menu_said = said_since(menu_mark)
    key("Escape")
    sleep(0.3)
    key("Escape")
    sleep(0.5)
    log("file menu: " + " | ".join(menu_said))

    said = said_since(start_mark)
    text = "\n".join(said)
    problems = []
    for note, scores in screen.moves:
        m = re.fullmatch(r"(.+) took row (\d+), column (\d+), (-?\d+)", note)
        want = "%s took row %s, column %s: %s" % m.groups()
        if scores:
            want += "; score %d to %d" % scores
        if want not in text:
            problems.append("the move '%s' (scores %s) was never said" % (note, scores))
    # Each turn is said after the move before it (in the same note or later) and before the next.
    moves_said = [i for i, line in enumerate(said) if " took row " in line]
    for before, turn in screen.turns:
        if turn.endswith(" 0 moves available"):
            continue  # shown for a moment as the game ends; the end is said instead
        who = turn.split("'s turn")[0] + "'s turn"
        first = moves_said[before - 1] if 0 < before <= len(moves_said) else 0
        last = moves_said[before] if before < len(moves_said) else len(said)
        span = [said[first].split(" took row ", 1)[1]] if before > 0 and first < len(said) else []
        span += said[first + (1 if before > 0 else 0):last]
        if not any(who in line for line in span):
            problems.append("the turn '%s' after move %d was never said" % (turn, before))
    if not screen.result:
        problems.append("no result was on screen")
    elif screen.result not in text:
        problems.append("the result '%s' was never said" % screen.result)
    if not any(re.search(r"\bHint: row \d+, column \d+", line) for line in said):
        problems.append("the hint was never said")
    if not any(re.search(r"moves available: \d+\. (row|column) \d+: ", line) for line in said):
        problems.append("the read key's scores and turn were never said")
    log("played %d turns, %d moves on screen, %d turns on screen, result: %s"
        % (turns_played, len(screen.moves), len(screen.turns), screen.result))
    board_said = [line for line in spoken()[:end_mark] if "Game Board dialog" in line]
    log("score board: " + " | ".join(board_said))
    if not board_said:
        problems.append("the score board was never read")
    # The counts a glance at the score board shows: every size with a game won, as shown.
    rows = ["%s, %s %s, %s %s" % (size, p1, c1, p2, c2) for size, ((p1, c1), (p2, c2)) in counts
            if (c1, c2) != ("0", "0")]
    want = "Games won: " + "; ".join(rows) if rows else "No games won yet"
    log("score board shows: " + want)
    if not any(want in line for line in spoken()[start_mark:]):
        problems.append("the score board's counts '%s' were never said" % want)
    # The size dialog: every size read as the arrows reach it, and "Select" only as its frame's
    # title, once (the window's title says "Select Game Size").
    sizes_said = [m.group(0) for line in size_said for m in [re.match(r"\d+ x \d+", line)] if m]
    at = 0
    for size in size_path:
        while at < len(sizes_said) and sizes_said[at] != size:
            at += 1
        if at == len(sizes_said):
            problems.append("the size dialog's %s was not read in its place (read: %s)" % (size, sizes_said))
            break
        at += 1
    selects = sum(len(re.findall(r"\bSelect\b(?! Game Size)", line)) for line in size_said)
    if selects > 1:
        problems.append("the size dialog said 'Select' %d times besides its title" % selects)
    if not any(re.search(r"Load Game.*\bCtrl\+L\b", line) for line in menu_said):
        problems.append("the File menu's Load Game was not read with its shortcut Ctrl+L")
    if not any("About Ludrim" in line for line in front) or not any("push button" in line for line in spoken()):
        problems.append("the front screen or its buttons were never read")
    for problem in problems:
        log("FAIL: " + problem)
    if problems:
        raise SystemExit(1)
    log("every move, score, turn and the result were spoken")


if __name__ == "__main__":
    main()
