#!/usr/bin/python3
"""The device end of a Windows test's COM ports under wine.

Usage: com_peer.py --prefix WINEPREFIX -- COMMAND...

Makes two pseudo-terminals, links them as COM ports of the wine prefix (dosdevices/comN) and
runs COMMAND with DZ_DATA_PORT and DZ_CONTROL_PORT naming them ("\\\\.\\COMn"). The data port
is the device the component under test talks to; on the control port the test tells this
peer, one line per command, what the device does, and reads one line of answer:

  send HEX        the device sends these bytes                    -> ok
  recv N MS       up to N bytes the component sent, waiting MS ms -> HEX (maybe short, maybe empty)
  line            the data line's settings                        -> baud=.. bits=.. parity=.. stop=.. ixon=.. ixoff=.. crtscts=..
  flush           drops what the component sent so far            -> ok
  hangup          the device vanishes (its end of the pty closes)  -> ok
  renew           a fresh device under the same COM name          -> ok

The COM number is the pty's number plus 100: pty numbers are unique among live ptys, so
tests running side by side never share a port, and a link left by a killed peer is replaced.
The exit status is COMMAND's.
"""
import os
import select
import subprocess
import sys
import termios
import time
import tty

SPEEDS = {getattr(termios, "B%d" % b): b for b in
          (1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400)}


class Pty:
    def __init__(self, dosdevices, number=None):
        self.master, slave = os.openpty()
        self.path = os.ttyname(slave)
        # Raw from the start, and held open so that the settings the component gives it stay
        # readable here and its closing is no hang-up of ours.
        tty.setraw(slave)
        self.slave = slave
        os.set_blocking(self.master, False)
        self.number = number or 100 + int(self.path.rsplit("/", 1)[1])
        self.link = os.path.join(dosdevices, "com%d" % self.number)
        tmp = self.link + ".new"
        if os.path.lexists(tmp):
            os.unlink(tmp)
        os.symlink(self.path, tmp)
        os.replace(tmp, self.link)
        self.name = "\\\\.\\COM%d" % self.number

    def close_master(self):
        if self.master >= 0:
            os.close(self.master)
            self.master = -1

    def close(self):
        self.close_master()
        os.close(self.slave)

    def remove(self):
        if os.path.islink(self.link) and os.readlink(self.link) == self.path:
            os.unlink(self.link)


def read_until(fd, count, deadline, stop_at_newline=False):
    out = b""
    while len(out) < count:
        left = deadline - time.monotonic()
        if left <= 0:
            break
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            break
        try:
            chunk = os.read(fd, count - len(out))
        except (BlockingIOError, InterruptedError):
            continue
        except OSError:
            break  # the component closed its end
        if not chunk:
            break
        out += chunk
        if stop_at_newline and out.endswith(b"\n"):
            break
    return out


def line_settings(fd):
    iflag, _, cflag, _, _, ospeed, _ = termios.tcgetattr(fd)
    size = {termios.CS5: 5, termios.CS6: 6, termios.CS7: 7, termios.CS8: 8}[cflag & termios.CSIZE]
    if not cflag & termios.PARENB:
        parity = "none"
    elif cflag & termios.CMSPAR:
        parity = "mark" if cflag & termios.PARODD else "space"
    else:
        parity = "odd" if cflag & termios.PARODD else "even"
    return "baud=%d bits=%d parity=%s stop=%d ixon=%d ixoff=%d crtscts=%d" % (
        SPEEDS.get(ospeed, 0), size, parity, 2 if cflag & termios.CSTOPB else 1,
        1 if iflag & termios.IXON else 0, 1 if iflag & termios.IXOFF else 0,
        1 if cflag & termios.CRTSCTS else 0)


def serve(ports, control, child):
    pending = b""
    while child.poll() is None:
        ready, _, _ = select.select([control.master], [], [], 0.2)
        if not ready:
            continue
        try:
            chunk = os.read(control.master, 4096)
        except (BlockingIOError, InterruptedError):
            continue
        except OSError:
            time.sleep(0.05)  # the test has the control port closed for the moment
            continue
        pending += chunk
        while b"\n" in pending:
            raw, pending = pending.split(b"\n", 1)
            words = raw.decode("ascii", "replace").strip().split()
            if not words:
                continue
            answer = command(ports, words)
            os.write(control.master, (answer + "\n").encode("ascii"))


def command(ports, words):
    verb, data = words[0], ports[0]
    try:
        if verb == "send":
            os.write(data.master, bytes.fromhex(words[1]))
            return "ok"
        if verb == "recv":
            count, ms = int(words[1]), int(words[2])
            return read_until(data.master, count, time.monotonic() + ms / 1000.0).hex()
        if verb == "line":
            return line_settings(data.slave)
        if verb == "flush":
            while read_until(data.master, 65536, time.monotonic() + 0.05):
                pass
            return "ok"
        if verb == "hangup":
            data.close_master()
            return "ok"
        if verb == "renew":
            ports[0] = Pty(os.path.dirname(data.link), data.number)
            data.close()
            return "ok"
    except (OSError, ValueError, IndexError) as e:
        return "error %s" % e
    return "error unknown command"


def main():
    args = sys.argv[1:]
    if len(args) < 4 or args[0] != "--prefix" or args[2] != "--":
        sys.stderr.write(__doc__)
        return 2
    dosdevices = os.path.join(args[1], "dosdevices")
    ports, control = [Pty(dosdevices)], Pty(dosdevices)
    env = dict(os.environ, DZ_DATA_PORT=ports[0].name, DZ_CONTROL_PORT=control.name)
    try:
        child = subprocess.Popen(args[3:], env=env)
        serve(ports, control, child)
        return child.wait()
    finally:
        for p in (ports[0], control):
            p.remove()

if __name__ == "__main__":
    sys.exit(main())
