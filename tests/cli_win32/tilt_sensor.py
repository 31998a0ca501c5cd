"""A VK5 tilt sensor for the command line's tests under wine: a Modbus RTU slave at address 1
answering function 3 from a register map, on the master end of a pseudo-terminal."""
import os
import select
import time

REGISTERS = {
    0x8000: 0x3039, 0x8001: 0x0000,   # serial 12345
    0x8002: 0x9600, 0x8003: 0x0100,   # VK5 firmware 96.00-01.00
    0x8004: 1, 0x8005: 1, 0x8006: 0, 0x8007: 0, 0x8008: 0, 0x8009: 0, 0x800A: 1,
    0x0100: 812, 0x0101: 0xFFFC, 0x0102: 0x000B, 0x0103: 25, 0x0104: 0xFFF6,
    0x8801: 100,
}
for w in range(16):
    REGISTERS.setdefault(0x9000 + w, w)

# What `dazaderi-cli --json info` prints of this sensor.
IDENTITY = {"serial": 12345, "firmware": "96.00-01.00", "family": "VK5 tilt"}
READING_TEXTS = ["812", "-1.00", "2.5", "-1.0", "25.00"]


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


class Sensor:
    """Answers the requests that arrive on `master` while `serve` runs. `requests` keeps every
    frame answered, `stray` the bytes that were no request. With `listens`, a request is heard
    only while listens() holds (a line at the sensor's own settings)."""

    def __init__(self, master, listens=None):
        self.master = master
        self.listens = listens or (lambda: True)
        self.pending = b""
        self.requests = []
        self.stray = b""

    def serve(self, until, deadline):
        while not until() and time.monotonic() < deadline:
            ready, _, _ = select.select([self.master], [], [], 0.1)
            if not ready:
                continue
            try:
                chunk = os.read(self.master, 256)
            except OSError:
                time.sleep(0.05)
                continue
            if not self.listens():
                continue  # garbled at the wrong bitrate: nothing a device would take
            self.pending += chunk
            while len(self.pending) >= 8:
                answer = reply(self.pending[:8])
                if answer is None:
                    self.stray += self.pending[:1]
                    self.pending = self.pending[1:]
                    continue
                self.requests.append(self.pending[:8])
                self.pending = self.pending[8:]
                os.write(self.master, answer)


def info_failures(info):
    """What of `dazaderi-cli --json info`'s output differs from this sensor."""
    failures = [k for k, v in IDENTITY.items() if info.get(k) != v]
    texts = [r["text"] for r in info["readings"]]
    if texts != READING_TEXTS:
        failures.append("readings %s" % texts)
    if info["counters"]["tx"] != 3 or info["counters"]["timeouts"] != 0:
        failures.append("counters %s" % info["counters"])
    return failures
