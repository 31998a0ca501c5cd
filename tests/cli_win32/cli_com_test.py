#!/usr/bin/python3
"""dazaderi-cli.exe under wine against a sensor on a COM port of the test's wine prefix.

Usage: cli_com_test.py --prefix WINEPREFIX -- COMMAND...   (COMMAND runs dazaderi-cli.exe)

Links a pseudo-terminal as COMn of the prefix and plays a VK5 tilt sensor on its other end (a
Modbus RTU slave answering function 3 from a register map), then runs COMMAND with
"--port COMn --json info" and checks what it printed. Exit status 0 when all held.
"""
import json
import os
import subprocess
import sys
import time
import tty

from tilt_sensor import Sensor, info_failures


def main():
    args = sys.argv[1:]
    prefix = args[args.index("--prefix") + 1]
    command = args[args.index("--") + 1:]
    dosdevices = os.path.join(prefix, "dosdevices")
    os.makedirs(dosdevices, exist_ok=True)
    master, slave = os.openpty()
    tty.setraw(slave)
    path = os.ttyname(slave)
    number = 100 + int(path.rsplit("/", 1)[1])
    link = os.path.join(dosdevices, "com%d" % number)
    if os.path.lexists(link):
        os.unlink(link)
    os.symlink(path, link)
    try:
        child = subprocess.Popen(command + ["--port", "COM%d" % number, "--json", "info"],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        Sensor(master).serve(lambda: child.poll() is not None, time.monotonic() + 120)
        out, err = child.communicate(timeout=60)
    finally:
        os.unlink(link)
    print(err.decode(errors="replace"), file=sys.stderr)
    print(out.decode(errors="replace"))
    if child.returncode != 0:
        print("FAILED: exit %d" % child.returncode)
        return 1
    failures = info_failures(json.loads(out))
    if failures:
        print("FAILED: " + ", ".join(failures))
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
