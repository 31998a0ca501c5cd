#!/usr/bin/python3
"""dazaderi-cli.exe under wine against a sensor on a COM port of the test's wine prefix.

Usage: cli_com_test.py --prefix WINEPREFIX -- COMMAND...   (COMMAND runs dazaderi-cli.exe)

Links a pseudo-terminal as COMn of the prefix and plays a VK5 tilt sensor on its other end (a
Modbus RTU slave answering function 3 from a register map), then runs COMMAND with
"--port COMn --json info" and checks what it printed. Exit status 0 when all held.
"""
import json
import os
import select
import subprocess
import sys
import time
import tty

REGISTERS = {
    0x8000: 0x3039, 0x8001: 0x0000,   # serial 12345
    0x8002: 0x9600, 0x8003: 0x0100,   # VK5 firmware 96.00-01.00
    0x8004: 1, 0x8005: 1, 0x8006: 0, 0x8007: 0, 0x8008: 0, 0x8009: 0, 0x800A: 1,
    0x0100: 812, 0x0101: 0xFFFC, 0x0102: 0x000B, 0x0103: 25, 0x0104: 0xFFF6,
    0x8801: 100,
}
for w in range(16):
    REGISTERS.setdefault(0x9000 + w, w)


def crc16(data):
    crc = 0xFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return bytes([crc & 0xFF, crc >> 8])


def reply(frame):
    if len(frame) != 8 or crc16(frame[:6]) != frame[6:] or frame[0] != 1 or frame[1] != 3:
        return None
    start = frame[2] << 8 | frame[3]
    count = frame[4] << 8 | frame[5]
    if any(start + k not in REGISTERS for k in range(count)):
        body = bytes([1, 0x83, 2])
        return body + crc16(body)
    body = bytes([1, 3, 2 * count])
    for k in range(count):
        v = REGISTERS[start + k]
        body += bytes([v >> 8, v & 0xFF])
    return body + crc16(body)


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
        pending = b""
        deadline = time.monotonic() + 120
        while child.poll() is None and time.monotonic() < deadline:
            ready, _, _ = select.select([master], [], [], 0.1)
            if not ready:
                continue
            try:
                pending += os.read(master, 256)
            except OSError:
                time.sleep(0.05)
                continue
            while len(pending) >= 8:
                answer = reply(pending[:8])
                if answer is None:
                    pending = pending[1:]
                    continue
                pending = pending[8:]
                os.write(master, answer)
        out, err = child.communicate(timeout=60)
    finally:
        os.unlink(link)
    print(err.decode(errors="replace"), file=sys.stderr)
    print(out.decode(errors="replace"))
    if child.returncode != 0:
        print("FAILED: exit %d" % child.returncode)
        return 1
    info = json.loads(out)
    expected = {"serial": 12345, "firmware": "96.00-01.00", "family": "VK5 tilt"}
    failures = [k for k, v in expected.items() if info.get(k) != v]
    texts = [r["text"] for r in info["readings"]]
    if texts != ["812", "-1.00", "2.5", "-1.0", "25.00"]:
        failures.append("readings %s" % texts)
    if info["counters"]["tx"] != 3 or info["counters"]["timeouts"] != 0:
        failures.append("counters %s" % info["counters"])
    if failures:
        print("FAILED: " + ", ".join(failures))
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
