#!/usr/bin/python3
"""Plays one move of the running game through the accessibility bus alone.

Started inside a D-Bus session of its own with the game's path: starts the
game, finds it on the bus, checks that the controls and the cells carry
names, presses Start and a cell through their actions and waits until the
cell's name tells that player 1 owns it. Prints what it saw; exits 0 when
all of it held.
"""

import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 30.0


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree changes while we walk it
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise SystemExit("timed out waiting for " + what)


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def game_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "cubango":
            return app
    return None


def frame(app, title):
    """The shown top-level window of that title (hidden ones stay listed)."""
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if (child is not None and child.name == title
                and child.getState().contains(pyatspi.STATE_SHOWING)):
            return child
    return None


def find(root, role, name=None):
    for node, _ in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def do(node, action):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() == action.lower():
            actions.doAction(i)
            return
    raise SystemExit("%s has no %s action" % (node.name, action))


def open_game(path):
    """Starts the game at path for the bus and closes its start-up About box:
    the process and its main window. The process is ended if that fails."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([path], env=env)
    try:
        app = wait_for("the game on the bus", game_app)
        about = wait_for("the About box", lambda: frame(app, "Cubango: About"))
        do(wait_for("About's OK", lambda: find(about, pyatspi.ROLE_PUSH_BUTTON, "OK")), "Press")
        wait_for("the About box to go", lambda: frame(app, "Cubango: About") is None)
        return game, wait_for("the main window", lambda: frame(app, "Cubango"))
    except BaseException:
        game.terminate()
        game.wait(10)
        raise


def main():
    game, main_window = open_game(sys.argv[1])
    try:

        # Every control and cell says what it is.
        kinds = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_TABLE_CELL)
        cells = 0
        for node, depth in walk(main_window):
            role = node.getRole()
            states = node.getState()
            checkable = states.contains(pyatspi.STATE_CHECKABLE)
            print("%s%s: %s%s%s" % ("  " * depth, node.getRoleName(), node.name,
                                    " [checkable]" if checkable else "",
                                    " [checked]" if states.contains(pyatspi.STATE_CHECKED) else ""))
            if role in kinds and not node.name:
                raise SystemExit("a %s without a name" % node.getRoleName())
            cells += role == pyatspi.ROLE_TABLE_CELL
        if cells != 64:
            raise SystemExit("the board shows %d cells" % cells)

        # A tile-set button tells whether it is on, and its press switches it.
        def button(name):
            return (find(main_window, pyatspi.ROLE_TOGGLE_BUTTON, name)
                    or find(main_window, pyatspi.ROLE_PUSH_BUTTON, name))
        if not button("Shapes tile set").getState().contains(pyatspi.STATE_CHECKED):
            raise SystemExit("the shapes tile set is not shown as on")
        fruit = button("Fruit tile set")
        do(fruit, "Press")
        wait_for("the fruit tile set to be on",
                 lambda: fruit.getState().contains(pyatspi.STATE_CHECKED))
        names = [n.name for n, _ in walk(main_window)]
        if not any(n.startswith("Player 1: ") for n in names):
            raise SystemExit("no player 1 panel")

        do(button("Start"), "Press")
        board = find(main_window, pyatspi.ROLE_TABLE)
        table = board.queryTable()
        if (table.nRows, table.nColumns) != (8, 8):
            raise SystemExit("the board is %d x %d" % (table.nRows, table.nColumns))
        cell = table.getAccessibleAt(2, 3)
        print("before:", cell.name)
        do(cell, "Press")
        after = wait_for("the cell to be player 1's",
                         lambda: cell.name if cell.name.endswith("player 1") else None)
        print("after:", after)
        panel = wait_for("player 2 to move", lambda: next(
            (n for n, _ in walk(main_window)
             if n.name.startswith("Player 2: ") and n.description == "To move"), None))
        print("turn:", panel.name, "-", panel.description)
        del panel
        print("passed")
    finally:
        game.terminate()
        game.wait(10)


if __name__ == "__main__":
    main()
