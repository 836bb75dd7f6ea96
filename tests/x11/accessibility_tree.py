#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads the program's accessibility tree as a screen reader does, over AT-SPI.
#
# Usage: accessibility_tree.py APPLICATION unnamed   lists every shown control without a name
#                                                     (exit status 1 if there is one)
#        accessibility_tree.py APPLICATION shown     one line per shown object:
#                                                     role|name|description|states|text
#        accessibility_tree.py APPLICATION focused   the same line for the focused object
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The controls a user reaches: what takes the keyboard focus, and pictures. The items of a list
# that drops down from a combo box are named by their own text, and are not walked.
LISTS = {Atspi.Role.LIST, Atspi.Role.LIST_ITEM, Atspi.Role.MENU, Atspi.Role.MENU_ITEM}
STATES = {
    Atspi.StateType.FOCUSED: "focused",
    Atspi.StateType.CHECKED: "checked",
    Atspi.StateType.INDETERMINATE: "indeterminate",
    Atspi.StateType.ENABLED: "enabled",
}


def application(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == name:
            return app
    return None


def shown_objects(node):
    """Every object under node that is on the screen, not descending into lists."""
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is None or not child.get_state_set().contains(Atspi.StateType.SHOWING):
            continue
        yield child
        if child.get_role() not in LISTS:
            yield from shown_objects(child)


def text_of(node):
    try:
        return Atspi.Text.get_text(node, 0, -1) or ""
    except Exception:  # not every object has text
        return ""


def describe(node):
    states = node.get_state_set()
    flags = ",".join(word for state, word in STATES.items() if states.contains(state))
    fields = [node.get_role_name(), node.get_name(), node.get_description(), flags, text_of(node)]
    return "|".join(field.replace("|", "/").replace("\n", " ") for field in fields)


def is_control(node):
    if node.get_role() in LISTS:
        return False
    return (node.get_state_set().contains(Atspi.StateType.FOCUSABLE)
            or node.get_role() == Atspi.Role.IMAGE)


def main():
    Atspi.init()
    name, what = sys.argv[1], sys.argv[2]
    app = application(name)
    if app is None:
        print(f"no application {name!r} on the accessibility bus")
        return 2
    if what == "unnamed":
        controls = [node for node in shown_objects(app) if is_control(node)]
        unnamed = [node for node in controls if not node.get_name().strip()]
        for node in unnamed:
            print("unnamed:", describe(node))
        print(f"{len(controls)} controls, {len(unnamed)} without a name")
        return 1 if unnamed or not controls else 0
    for node in shown_objects(app):
        if what == "shown" or (what == "focused"
                               and node.get_state_set().contains(Atspi.StateType.FOCUSED)):
            print(describe(node))
    return 0


sys.exit(main())
