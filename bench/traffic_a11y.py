#!/usr/bin/python3
"""What the traffic monitor costs with assistive technology on.

The tool (dz-bench-tool: the real program, Connect clicked at start) polls a simulator with
"View" -> "Traffic" open and holding 20000 lines, as after hours of polling. Its CPU time is
taken over a minute (utime + stime of the process, all threads), three ways: accessibility off;
on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, the AT-SPI bus of this D-Bus session); and on with a
listener registered for the events a screen reader follows (pyatspi), so that the program sends
them. Run it under an X server and a D-Bus session of its own: scripts/bench-traffic-a11y.

Usage: traffic_a11y.py --tool PATH --sim PATH [--seconds 60] [--lines 20000]
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

LISTENER = """
import pyatspi
def ignore(event):
    pass
pyatspi.Registry.registerEventListener(
    ignore, "object:children-changed", "object:state-changed", "object:property-change",
    "object:text-changed", "object:active-descendant-changed", "object:selection-changed",
    "object:visible-data-changed", "focus:", "window:")
pyatspi.Registry.start()
"""


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks


def wait_for_line(process, text, timeout=120):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        line = process.stdout.readline()
        if not line:
            raise RuntimeError(f"{text!r} never came")
        if text in line:
            return line.strip()
    raise RuntimeError(f"{text!r} not within {timeout} s")


def measure(args, accessibility, listener):
    runtime = tempfile.TemporaryDirectory(prefix="dz-bench-a11y-")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime.name)
    children = []
    try:
        sim = subprocess.Popen([args.sim, "--family", "qx2rev5"], env=env, text=True,
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        children.append(sim)
        sim.stdout.readline()  # its port: announced in the runtime directory too
        if listener:
            children.append(subprocess.Popen([sys.executable, "-c", LISTENER], env=env))
            time.sleep(2)
        tool_env = dict(env, QT_QPA_PLATFORM="xcb", DZ_BENCH_TRAFFIC=str(args.lines))
        tool_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        if accessibility:
            tool_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        else:
            tool_env["NO_AT_BRIDGE"] = "1"
            tool_env["QT_ACCESSIBILITY"] = "0"
        tool = subprocess.Popen([args.tool], env=tool_env, text=True, stdout=subprocess.PIPE)
        children.append(tool)
        wait_for_line(tool, "connected")
        wait_for_line(tool, "traffic filled")
        time.sleep(5)  # past the filling and the first layout
        start_cpu, start = cpu_seconds(tool.pid), time.monotonic()
        time.sleep(args.seconds)
        used, wall = cpu_seconds(tool.pid) - start_cpu, time.monotonic() - start
        return 100.0 * used / wall
    finally:
        for child in reversed(children):
            child.terminate()
            try:
                child.wait(10)
            except subprocess.TimeoutExpired:
                child.kill()
        runtime.cleanup()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--lines", type=int, default=20000)
    args = parser.parse_args()
    load = os.getloadavg()[0]
    rows = [("accessibility off", False, False), ("accessibility on", True, False),
            ("on, events listened to", True, True)]
    print(f"traffic monitor holding {args.lines} lines, {args.seconds:.0f} s each, "
          f"load average {load:.1f}")
    for name, accessibility, listener in rows:
        share = measure(args, accessibility, listener)
        print(f"{name:28s} {share:6.1f} % of a core", flush=True)
    print(f"load average after: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
