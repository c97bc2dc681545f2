#!/usr/bin/python3
"""Asks the running game's board table about cells it does not have.

Started like atspi_move.py, inside a D-Bus session of its own with the
game's path. Any program on the accessibility bus may ask these; each must
get an answer, and the game must go on running and answering. Prints what
it got; exits 0 when all of it held.
"""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_move import find, open_game  # noqa: E402


def main():
    game, main_window = open_game(sys.argv[1])
    try:
        table = find(main_window, pyatspi.ROLE_TABLE).queryTable()
        calls = [
            ("GetColumnExtentAt(99, 99)", lambda: table.getColumnExtentAt(99, 99)),
            ("GetRowExtentAt(-1, -1)", lambda: table.getRowExtentAt(-1, -1)),
            ("IsSelected(-1, -1)", lambda: table.isSelected(-1, -1)),
            ("GetRowColumnExtentsAtIndex(-1)", lambda: table.getRowColumnExtentsAtIndex(-1)),
            ("GetAccessibleAt(8, 8)", lambda: table.getAccessibleAt(8, 8)),
        ]
        for name, call in calls:
            try:
                print(name, "->", call())
            except Exception as error:  # an error reply is an answer too
                print(name, "-> error:", error)
            if game.poll() is not None:
                raise SystemExit("the game ended at %s with status %d" % (name, game.returncode))
        # Still there, and still answering about its real cells.
        if (table.nRows, table.nColumns) != (8, 8):
            raise SystemExit("the board is %d x %d" % (table.nRows, table.nColumns))
        if not table.getAccessibleAt(0, 0).name:
            raise SystemExit("the first cell has no name")
        print("passed")
    finally:
        game.terminate()
        game.wait(10)


if __name__ == "__main__":
    main()
