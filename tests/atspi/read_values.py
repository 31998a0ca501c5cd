#!/usr/bin/python3
"""The real program as a screen reader meets it.

An X server and a D-Bus session of the test's own, the sensor simulator on a pseudo-terminal,
the program built with its accessibility bridge on, and Debian's AT-SPI client (pyatspi)
reading and driving the window the way assistive technology does: the port typed into "COM"
with key events, Connect pressed by its action, then the four status-bar counters, a reading,
a status field, the About window's texts and the calibration grid's cells read over AT-SPI,
then the traffic monitor's lines and controls, the trend plot's span and newest value, and
the bus window's controls and a polled sensor's row read cell by cell, and the commissioning
dialog's controls and the row of a sensor it commissioned.
The program is closed from its menu and must exit cleanly (under AddressSanitizer, a finding
is a non-zero exit).

Usage: read_values.py --tool PATH --sim PATH
Run it with /usr/bin/python3 (Debian's, which has python3-pyatspi); it starts its own
dbus-run-session around itself.
"""

import argparse
import os
import re
import select
import subprocess
import sys
import tempfile
import time

# Every wait polls up to this long: a loaded two-core machine running the sanitizer build is
# slow, and none of the waits is a measurement.
DEADLINE_S = 60.0

# Key codes of Xvfb's keymap, the evdev one from xkb-data that every Debian X server loads.
KEY_CONTROL_L = 37
KEY_SHIFT_L = 50
KEY_A = 38
KEY_S = 39


class Failure(Exception):
    pass


def wait_for(what, probe, seen=None, timeout=DEADLINE_S):
    """Polls probe() until it returns a true value and returns that value. A probe that
    raises (the program busy, an object gone while a window closes) is asked again."""
    end = time.monotonic() + timeout
    last_error = ""
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # pyatspi raises GLib errors of several kinds
            last_error = f" ({error})"
        if time.monotonic() > end:
            detail = ""
            if seen:
                try:
                    detail = f"; it reads {seen()!r}"
                except Exception as error:
                    detail = f"; reading it failed: {error}"
            raise Failure(f"{what}: not within {timeout:.0f} s{detail}{last_error}")
        time.sleep(0.1)


def repeat_until(what, act, probe, seen=None, every=10.0):
    """Acts, then waits for probe(); acts again each `every` seconds up to the deadline, as a
    user repeats a click that went astray or a read whose reply was lost."""
    end = time.monotonic() + DEADLINE_S
    while True:
        act()
        try:
            return wait_for(what, probe, seen=seen,
                            timeout=max(1.0, min(every, end - time.monotonic())))
        except Failure:
            if time.monotonic() > end:
                raise


class Children:
    """The processes the test started, ended in reverse order however the test ends."""

    def __init__(self):
        self.processes = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, **kwargs)
        self.processes.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            for stream in (process.stdin, process.stdout):
                if stream:
                    stream.close()


def read_line(stream, what, timeout=DEADLINE_S):
    """One line from a child's pipe, waited for with a deadline."""
    end = time.monotonic() + timeout
    data = b""
    fd = stream.fileno()
    while not data.endswith(b"\n"):
        left = end - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failure(f"{what}: nothing within {timeout:.0f} s")
        chunk = os.read(fd, 1)
        if not chunk:
            raise Failure(f"{what}: the program ended first")
        data += chunk
    return data.decode().strip()


def start_x_server(children):
    """An Xvfb on a free display. It must not reset when its last client leaves: the AT-SPI
    client opens and closes a connection of its own early on."""
    read_end, write_end = os.pipe()
    children.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
                    "-screen", "0", "1024x768x24"], pass_fds=(write_end,),
                   stdout=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as pipe:
        return ":" + read_line(pipe, "Xvfb's display number")


def private_directory():
    directory = tempfile.TemporaryDirectory(prefix="dz-atspi-")
    os.chmod(directory.name, 0o700)
    return directory


def states(accessible):
    import pyatspi
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def do_action(accessible, *names):
    """Runs the first of the named actions the object offers, as an assistive tool does."""
    action = accessible.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for name in names:
        if name in offered:
            try:
                done = action.doAction(offered.index(name))
            except Exception as error:  # no answer: the program held the call
                raise Failure(f"{accessible.name!r}: action {name} got no answer ({error})")
            if not done:
                raise Failure(f"{accessible.name!r}: action {name} refused")
            return
    raise Failure(f"{accessible.name!r} offers {offered}, none of {list(names)}")


def find(root, role, name=None, name_matches=None):
    import pyatspi

    def wanted(a):
        if a is None or a.getRoleName() != role:
            return False
        if name is not None:
            return a.name == name
        return name_matches is None or re.search(name_matches, a.name or "") is not None

    return pyatspi.findDescendant(root, wanted)


def top_level(app, role, name_prefix):
    """A window on the screen; the program keeps its secondary windows, hidden, all along."""
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if (child is not None and child.getRoleName() == role and
                child.name.startswith(name_prefix) and "showing" in states(child)):
            return child
    return None


def shown_window(app, name):
    """A window of the program on the screen, whatever role the toolkit gives it."""
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == name and "showing" in states(child):
            return child
    return None


def descendants(root):
    import pyatspi
    found = pyatspi.findAllDescendants(root, lambda a: a is not None and a.getRoleName() not in (
        "table cell", "table column header"))
    return [(a.getRoleName(), a.name) for a in found]


def labels_of(accessible):
    import pyatspi
    return [r.getTarget(i).name for r in accessible.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]


def window_names(app):
    return [(c.getRoleName(), c.name) for c in
            (app.getChildAtIndex(i) for i in range(app.childCount)) if c is not None]


def centre(accessible):
    import pyatspi
    x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + width // 2, y + height // 2


def press_keys(codes):
    """Holds the codes down in order and lets them go in reverse: a chord."""
    import pyatspi
    for code in codes:
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESS)
    for code in reversed(codes):
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_RELEASE)


def type_text(text):
    """One key event per character (printable ASCII, whose key symbols are their codes)."""
    import pyatspi
    for ch in text:
        pyatspi.Registry.generateKeyboardEvent(ord(ch), None, pyatspi.KEY_SYM)


COUNTER = re.compile(r"^(TxCount|Errors|Timeouts|NAKs): (\d+)$")


def counters(main):
    """The status bar's panels as a screen reader reads them: {"TxCount": 12, ...}, or None
    while any panel reads no count."""
    bar = find(main, "status bar")
    values = {}
    for i in range(bar.childCount):
        panel = bar.getChildAtIndex(i)
        # The readings log's field is there, hidden, while no log is kept.
        if "showing" not in states(panel):
            continue
        match = COUNTER.match(panel.name or "")
        if not match:
            return None
        values[match.group(1)] = int(match.group(2))
    return values if len(values) == 4 else None


def panel_names(main):
    bar = find(main, "status bar")
    return [bar.getChildAtIndex(i).name for i in range(bar.childCount)
            if "showing" in states(bar.getChildAtIndex(i))]


def run(args, children):
    display = start_x_server(children)
    os.environ["DISPLAY"] = display
    for inherited in ("AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE"):
        os.environ.pop(inherited, None)
    # The AT-SPI registry synthesises the key and mouse events on this display; it is started
    # by the session bus, so the bus must know the display before anything starts it.
    subprocess.run(["dbus-update-activation-environment", "DISPLAY"], check=True)

    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    import pyatspi
    # A busy program (the sanitizer build, a loaded machine) may answer a call late; the
    # default of 0.8 s would turn that into an error, and an action must never be sent twice.
    Atspi.set_timeout(20000, 60000)

    sim_runtime = private_directory()
    tool_runtime = private_directory()
    serial = 4711
    sim = children.start([args.sim, "--family", "qx2rev5", "--serial", str(serial)],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         env=dict(os.environ, XDG_RUNTIME_DIR=sim_runtime.name))
    port = read_line(sim.stdout, "the simulator's port")
    try:
        # A sensor answers on a processor of its own; on a busy test machine the simulator
        # should not queue behind the tests.
        os.setpriority(os.PRIO_PROCESS, sim.pid, -10)
    except OSError:
        pass

    # The program's own runtime directory holds no announced simulator: the user types the port.
    # The names read below are the English ones: no language from the machine or from a choice
    # kept in the user's settings.
    tool_env = dict(os.environ, XDG_RUNTIME_DIR=tool_runtime.name,
                    XDG_CONFIG_HOME=tool_runtime.name, LANG="C.UTF-8", QT_QPA_PLATFORM="xcb",
                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        tool_env.pop(variable, None)
    tool = children.start([args.tool], env=tool_env)

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == tool.pid:
                return app
        return None

    app = wait_for("the program on the AT-SPI desktop", application)
    main = wait_for("the main window", lambda: top_level(app, "frame", ""))
    print(f"main window: {main.name!r}")

    # "COM": its entry is focused by a click, all of it selected and the port typed over it.
    combo = wait_for("the COM box", lambda: find(main, "combo box"))
    labels = [r.getTarget(0).name for r in combo.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    if labels != ["COM"]:
        raise Failure(f"the port box is labelled {labels}, not COM")
    entry = find(combo, "text")
    repeat_until("COM focused by a click",
                 lambda: pyatspi.Registry.generateMouseEvent(*centre(entry), "b1c"),
                 lambda: "focused" in states(entry), seen=lambda: sorted(states(entry)))
    press_keys([KEY_CONTROL_L, KEY_A])
    wait_for("all of COM selected",
             lambda: entry.queryText().getNSelections() == 1 and
             entry.queryText().getSelection(0) == (0, len(text_of(entry))))
    type_text(port)
    wait_for(f"COM reading {port!r} as typed", lambda: text_of(entry) == port and
             combo.name == port, seen=lambda: (text_of(entry), combo.name))

    connect = find(main, "toggle button", name="Connect") or find(main, "check box",
                                                                  name="Connect")
    if connect is None:
        raise Failure("no Connect button")
    do_action(connect, "Toggle", "Press")
    wait_for("Connect reading Disconnect", lambda: connect.name == "Disconnect",
             seen=lambda: connect.name)

    # The four counters, each read as "name: count"; the count follows each new request.
    first = wait_for("the status bar reading a transmit count above 0",
                     lambda: (counters(main) or {}).get("TxCount", 0) > 0 and counters(main),
                     seen=lambda: panel_names(main))
    print(f"status bar: {panel_names(main)}")
    wait_for("the transmit count read anew as it grows",
             lambda: (counters(main) or {}).get("TxCount", 0) > first["TxCount"],
             seen=lambda: panel_names(main))

    # A reading and a status field: named by their labels, their values as text.
    irradiance = find(main, "text", name="Irrad [W/m2]")
    reading = wait_for("the irradiance reading", lambda: re.fullmatch(
        r"-?\d+(\.\d+)?", text_of(irradiance)), seen=lambda: text_of(irradiance))
    calibration = find(main, "text", name="Cal.")
    wait_for("the calibration status", lambda: text_of(calibration) == "OK",
             seen=lambda: text_of(calibration))
    print(f"Irrad [W/m2]: {reading.group(0)}, Cal.: {text_of(calibration)}")

    # About: opened from the menu by its action, which must return at once.
    do_action(find(main, "menu item", name="About..."), "Press")
    about = wait_for("the About window", lambda: top_level(app, "dialog", "About "))
    info = wait_for("the About window's version lines",
                    lambda: find(about, "label", name_matches="Quorlex configuration utility"))
    lines = info.name.split("\n")
    if len(lines) != 3 or about.name != f"About {lines[0]} v{lines[1]}":
        raise Failure(f"About reads {about.name!r} over {info.name!r}")
    contacts = [about.getChildAtIndex(i).name for i in range(about.childCount)
                if about.getChildAtIndex(i).getRoleName() == "label"]
    if len(contacts) != 2 or not all(contacts):
        raise Failure(f"About's texts read {contacts}")
    print(f"About: {about.name!r}, {contacts}")
    # The service mode's chord, pressed while About is the active window.
    wait_for("the About window active", lambda: "active" in states(about))
    press_keys([KEY_CONTROL_L, KEY_SHIFT_L, KEY_S])
    wait_for("About marking the service mode", lambda: about.name.endswith(" (SERVICE mode)"),
             seen=lambda: about.name)
    do_action(find(about, "push button", name="OK"), "Press")
    wait_for("the About window closed", lambda: top_level(app, "dialog", "About ") is None)

    # The calibration window, opened by a double-click on "Cal.": its grid read cell by cell.
    wait_for("the main window in service mode", lambda: main.name.endswith(" (SERVICE mode)"),
             seen=lambda: main.name)
    window = repeat_until(
        "the calibration window",
        lambda: pyatspi.Registry.generateMouseEvent(*centre(calibration), "b1d"),
        lambda: top_level(app, "dialog", "Calibration"))
    grid = wait_for("the calibration grid", lambda: find(window, "table"))
    table = grid.queryTable()
    headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
    if (table.nRows, headers) != (16, ["Reg Addr", "Value (H)", "Description"]):
        raise Failure(f"the grid reads {table.nRows} rows under {headers}")

    def cell(row, column):
        return table.getAccessibleAt(row, column).name

    # The block read at Connect may have timed out on a loaded machine (the tool does not
    # repeat it): the user reads it with "Read all", again if its reply is lost too.
    serial_words = [f"0x{serial & 0xFFFF:04X}", f"0x{serial >> 16:04X}"]
    read_all = find(window, "push button", name="Read all")
    if [cell(1, 1), cell(2, 1)] != serial_words:
        repeat_until("the grid showing the sensor's serial number words",
                     lambda: do_action(read_all, "Press"),
                     lambda: [cell(1, 1), cell(2, 1)] == serial_words,
                     seen=lambda: [(cell(r, 0), cell(r, 1), cell(r, 2)) for r in (1, 2)])
    for row in range(16):
        if cell(row, 0) != f"0x{0x9000 + row:04X}" or not re.fullmatch(
                r"0x[0-9A-F]{4}", cell(row, 1)) or not cell(row, 2):
            raise Failure(f"grid row {row} reads {[cell(row, c) for c in range(3)]}")
    print(f"calibration grid row 1: {[cell(1, c) for c in range(3)]}")
    do_action(find(window, "push button", name="Close"), "Press")
    wait_for("the calibration window closed",
             lambda: top_level(app, "dialog", "Calibration") is None)

    views(app, main)
    bus(app, main, port)
    commission(app, main, args, children)

    # Closed from its menu, the program disconnects and ends cleanly.
    do_action(find(main, "menu item", name="Exit"), "Press")
    code = wait_for("the program's end", lambda: tool.poll() is not None and (tool.poll(),))[0]
    if code != 0:
        raise Failure(f"the program exited with {code}")


def views(app, main):
    """The traffic monitor and the trend plot, opened from "View": their controls by name,
    the monitor's lines and the plot's newest value as text."""
    do_action(find(main, "menu item", name="Traffic"), "Press")
    traffic = wait_for("the traffic window", lambda: shown_window(app, "Traffic"),
                       seen=lambda: window_names(app))
    grid = wait_for("the traffic lines", lambda: find(traffic, "table", name="Traffic lines"))
    table = grid.queryTable()

    def meanings():
        return [table.getAccessibleAt(r, 3).name for r in range(table.nRows)]

    wait_for("a live read in the traffic lines",
             lambda: any(re.fullmatch(r"read 0x0100 irradiance, \d+ registers", m) for m in meanings()),
             seen=lambda: meanings()[-4:])
    # A checkable push button: Qt 6.4 gives it the role of a check box.
    pause = find(traffic, "check box", name="Pause") or find(traffic, "toggle button",
                                                              name="Pause")
    errors_only = find(traffic, "check box", name="Errors only")
    for control, what in ((find(traffic, "push button", name="Clear"), "Clear"),
                          (find(traffic, "push button", name="Copy selected lines"), "Copy"),
                          (find(traffic, "push button", name="Save as text"), "Save as"),
                          (pause, "Pause"), (errors_only, "Errors only")):
        if control is None:
            raise Failure(f"the traffic window has no control named for {what}: "
                          f"{descendants(traffic)}")
    do_action(pause, "Toggle", "Press")
    wait_for("Pause reading as checked", lambda: "checked" in states(pause),
             seen=lambda: states(pause))
    do_action(pause, "Toggle", "Press")
    print(f"traffic: {table.nRows} lines, the last {meanings()[-1]!r}")

    do_action(find(main, "menu item", name="Trend"), "Press")
    trend = wait_for("the trend window", lambda: shown_window(app, "Trend"),
                     seen=lambda: window_names(app))
    # Qt names a combo box by its current item (its value) and labels it by its buddy.
    span = wait_for("the span box", lambda: find(trend, "combo box"),
                    seen=lambda: descendants(trend))
    if span.name != "10 minutes" or labels_of(span) != ["Span:"]:
        raise Failure(f"the span box reads {span.name!r} labelled {labels_of(span)}")
    if (find(trend, "check box", name="Pause") or
            find(trend, "toggle button", name="Pause")) is None:
        raise Failure("the trend window has no Pause")
    chart = wait_for("the irradiance chart", lambda: find(trend, "filler", name="Irrad [W/m2]"),
                     seen=lambda: descendants(trend))
    value = wait_for("the chart's newest value", lambda: re.match(
        r"-?\d+(\.\d+)? at \d\d:\d\d:\d\d", chart.description or ""),
        seen=lambda: chart.description)
    print(f"trend: {labels_of(span)[0]} {span.name!r}, Irrad [W/m2] {value.group(0)!r}")


def bus(app, main, port):
    """The bus window, opened from "File" with the main window disconnected: its port typed,
    a sensor added through its dialog, polling started, and the table's cells read as text."""
    import pyatspi
    connect = find(main, "toggle button", name="Disconnect") or find(main, "check box",
                                                                     name="Disconnect")
    do_action(connect, "Toggle", "Press")
    wait_for("Disconnect reading Connect", lambda: connect.name == "Connect",
             seen=lambda: connect.name)
    do_action(find(main, "menu item", name="New bus"), "Press")
    window = wait_for("the bus window", lambda: shown_window(app, "Bus"),
                      seen=lambda: window_names(app))
    combos = pyatspi.findAllDescendants(window, lambda a: a is not None and
                                        a.getRoleName() == "combo box")
    boxes = sorted(tuple(labels_of(c)) for c in combos)
    if boxes != [("Bitrate",), ("Framing",), ("Port",)]:
        raise Failure(f"the bus window's boxes are labelled {boxes}")
    entry = next(find(c, "text") for c in combos if find(c, "text") is not None)
    repeat_until("the bus's port focused by a click",
                 lambda: pyatspi.Registry.generateMouseEvent(*centre(entry), "b1c"),
                 lambda: "focused" in states(entry), seen=lambda: sorted(states(entry)))
    press_keys([KEY_CONTROL_L, KEY_A])
    type_text(port)
    wait_for(f"the bus's port reading {port!r}", lambda: text_of(entry) == port,
             seen=lambda: text_of(entry))

    do_action(find(window, "push button", name="Add sensor"), "Press")
    dialog = wait_for("the Add sensor dialog", lambda: top_level(app, "dialog", "Add sensor"),
                      seen=lambda: window_names(app))
    address = find(dialog, "spin button", name="Address")
    if address is None or address.queryValue().currentValue != 1:
        raise Failure(f"the dialog offers {descendants(dialog)}")
    do_action(find(dialog, "push button", name="OK"), "Press")
    wait_for("the Add sensor dialog closed", lambda: top_level(app, "dialog", "Add sensor") is None)

    do_action(find(window, "push button", name="Start polling"), "Press")
    grid = wait_for("the bus table", lambda: find(window, "table", name="Sensors on the bus"),
                    seen=lambda: descendants(window))
    table = grid.queryTable()
    headers = [table.getColumnDescription(c) for c in range(table.nColumns)]
    if headers[:3] != ["Label", "Address", "Family"] or "Status" not in headers:
        raise Failure(f"the bus table's columns read {headers}")

    def row():
        return {headers[c]: table.getAccessibleAt(0, c).name for c in range(table.nColumns)}

    wait_for("the sensor's row polled", lambda: table.nRows == 1 and row()["Status"] == "OK" and
             re.search(r"Irrad -?\d+ W/m2", row()["Readings"]), seen=row)
    print(f"bus table row: {row()}")
    do_action(find(window, "push button", name="Stop polling"), "Press")
    wait_for("the bus stopped", lambda: find(window, "label", name="Bus state") is not None and
             "Stopped" in (find(window, "label", name="Bus state").description or ""))


def commission(app, main, args, children):
    """"Commission sensors..." from "File" on a simulator of its own that hands in one new
    sensor: the target's controls by name, the port and the record typed, Start, and the
    table's row of the sensor commissioned read cell by cell."""
    import pyatspi
    runtime = private_directory()
    sim = children.start([args.sim, "--sequence", "qx2", "--serial", "4800"],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         env=dict(os.environ, XDG_RUNTIME_DIR=runtime.name))
    port = read_line(sim.stdout, "the second simulator's port")
    do_action(find(main, "menu item", name="Commission sensors..."), "Press")
    dialog = wait_for("the commissioning dialog",
                      lambda: top_level(app, "dialog", "Commission sensors"),
                      seen=lambda: window_names(app))
    combos = pyatspi.findAllDescendants(dialog, lambda a: a is not None and
                                        a.getRoleName() == "combo box")
    boxes = sorted(tuple(labels_of(c)) for c in combos)
    if boxes != [("Bitrate",), ("Framing",), ("Port",)]:
        raise Failure(f"the commissioning dialog's boxes are labelled {boxes}")
    for role, name in (("spin button", "First address"), ("text", "Profile file"),
                       ("text", "Plant or line name"), ("check box", "Automatic"),
                       ("push button", "Search"), ("push button", "Commission"),
                       ("push button", "Report"), ("push button", "Close")):
        if find(dialog, role, name=name) is None:
            raise Failure(f"the commissioning dialog has no {role} {name!r}: "
                          f"{descendants(dialog)}")

    def type_into(entry, text, what):
        repeat_until(f"{what} focused by a click",
                     lambda: pyatspi.Registry.generateMouseEvent(*centre(entry), "b1c"),
                     lambda: "focused" in states(entry), seen=lambda: sorted(states(entry)))
        press_keys([KEY_CONTROL_L, KEY_A])
        type_text(text)
        wait_for(f"{what} reading {text!r}", lambda: text_of(entry) == text,
                 seen=lambda: text_of(entry))

    type_into(next(find(c, "text") for c in combos if find(c, "text") is not None), port,
              "the commissioning port")
    record = os.path.join(runtime.name, "line.csv")
    type_into(find(dialog, "text", name="Record file"), record, "the record file")
    do_action(find(dialog, "push button", name="Start"), "Press")
    grid = wait_for("the table of sensors", lambda: find(dialog, "table",
                                                         name="Sensors commissioned"),
                    seen=lambda: descendants(dialog))
    table = grid.queryTable()
    headers = [table.getColumnDescription(c) for c in range(table.nColumns)]

    def row():
        return {headers[c]: table.getAccessibleAt(0, c).name for c in range(table.nColumns)}

    wait_for("the sensor commissioned", lambda: table.nRows == 1 and
             row()["Result"] == "verified", seen=lambda: table.nRows and row())
    if row()["Serial"] != "4800" or row()["New address / settings"] != "10 19200 8N1":
        raise Failure(f"the commissioned row reads {row()}")
    state = find(dialog, "label", name="Commissioning state")
    wait_for("the state saying what to do", lambda: "Disconnect it" in (state.description or ""),
             seen=lambda: state.description)
    print(f"commissioned row: {row()}")
    do_action(find(dialog, "push button", name="Close"), "Press")
    wait_for("the commissioning dialog closed",
             lambda: top_level(app, "dialog", "Commission sensors") is None)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tool", required=True)
    parser.add_argument("--sim", required=True)
    args = parser.parse_args()
    # A session bus of our own, so that the program's accessibility bus is ours alone.
    if os.environ.get("DZ_ATSPI_OWN_SESSION") != "1":
        os.environ["DZ_ATSPI_OWN_SESSION"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)
    children = Children()
    try:
        run(args, children)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        children.stop_all()
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
