#!/usr/bin/python3
"""dazaderi-cli.exe under wine against a network serial server: Debian's ser2net on this (the
Linux) side, listening on 127.0.0.1 and bridging to a pseudo-terminal on which a tilt sensor
is played. Wine's Windows Sockets reach it as a Windows program reaches a server on its LAN.

Usage: cli_net_test.py -- COMMAND...   (COMMAND runs dazaderi-cli.exe)

Exit status 0 when every case held; each case prints what the program said and how it went.
"""
import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import termios
import time
import tty

from tilt_sensor import Sensor, info_failures

SER2NET = "/usr/sbin/ser2net" if os.path.exists("/usr/sbin/ser2net") else "ser2net"


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def listening(port):
    """Whether something listens on 127.0.0.1:port, read from the kernel's table: connecting
    would make the server open the line."""
    wanted = "0100007F:%04X" % port
    with open("/proc/net/tcp") as table:
        for line in table.readlines()[1:]:
            fields = line.split()
            if fields[1] == wanted and fields[3] == "0A":
                return True
    return False


class Server:
    """ser2net bridging a free TCP port to `device`, plain or RFC 2217, its line opened at
    `line` (ser2net's notation: "9600n81")."""

    def __init__(self, kind, device, line):
        self.dir = tempfile.mkdtemp(prefix="dz-ser2net-")
        self.port = free_port()
        accepter = "telnet(rfc2217),tcp," if kind == "rfc2217" else "tcp,"
        config = os.path.join(self.dir, "ser2net.yaml")
        with open(config, "w") as out:
            out.write("%%YAML 1.1\n---\nconnection: &bridge\n"
                      "  accepter: %s127.0.0.1,%d\n"
                      "  connector: serialdev,%s,%s,local\n"
                      "  options:\n    kickolduser: true\n" % (accepter, self.port, device, line))
        self.process = subprocess.Popen([SER2NET, "-n", "-u", "-c", config])
        deadline = time.monotonic() + 10
        while not listening(self.port):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("ser2net did not listen on port %d" % self.port)
            time.sleep(0.01)
        self.url = "%s://127.0.0.1:%d" % (kind, self.port)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def close(self):
        self.stop()
        for name in os.listdir(self.dir):
            os.unlink(os.path.join(self.dir, name))
        os.rmdir(self.dir)


class Line:
    """A pseudo-terminal: the sensor on its master end, ser2net on its slave device. The slave
    stays open here so that the settings ser2net gives the line can be read."""

    def __init__(self):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.path = os.ttyname(self.slave)

    def speed(self):
        return termios.tcgetattr(self.slave)[5]

    def close(self):
        os.close(self.master)
        os.close(self.slave)


def run(command, sensor, args, limit_s=60, during=None):
    """COMMAND with `args`, the sensor (if any) answering while it runs; `during(child)` is
    called once a second. Its exit status, standard output and standard error."""
    child = subprocess.Popen(command + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    deadline = time.monotonic() + limit_s
    if sensor is None:
        while child.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
    elif during:
        while child.poll() is None and time.monotonic() < deadline:
            sensor.serve(lambda: child.poll() is not None, time.monotonic() + 1)
            during(child)
    else:
        sensor.serve(lambda: child.poll() is not None, deadline)
    if child.poll() is None:
        child.kill()
    out, err = child.communicate(timeout=60)
    out, err = out.decode(errors="replace"), err.decode(errors="replace")
    print("$ dazaderi-cli %s -> %s" % (" ".join(args), child.returncode))
    print(out + err)
    return child.returncode, out, err


def info_through(command, kind, server_line, baud, wanted_speed):
    """`--baud BAUD --json info` through a server of `kind` whose line opens at `server_line`;
    the sensor hears only while the line runs at `wanted_speed`."""
    line = Line()
    server = Server(kind, line.path, server_line)
    try:
        sensor = Sensor(line.master, listens=lambda: line.speed() == wanted_speed)
        code, out, _ = run(command, sensor, ["--port", server.url, "--baud", str(baud), "--json",
                                             "info"])
    finally:
        server.close()
        line.close()
    if code != 0:
        return ["exit %d" % code]
    failures = info_failures(json.loads(out))
    # Only the requests reach the line: no Telnet negotiation, no doubled 0xFF.
    if sensor.stray:
        failures.append("stray bytes on the line: %s" % sensor.stray.hex())
    if len(sensor.requests) != 3:
        failures.append("requests %s" % [r.hex() for r in sensor.requests])
    return failures


def case_rfc2217_sets_the_line(command):
    # ser2net opens the line at 9600; only a client that set it to 19200 over Telnet is heard.
    return info_through(command, "rfc2217", "9600n81", 19200, termios.B19200)


def case_tcp_carries_the_frames(command):
    return info_through(command, "tcp", "19200n81", 19200, termios.B19200)


def case_refused_port_names_it(command):
    url = "tcp://127.0.0.1:%d" % free_port()
    code, _, err = run(command, None, ["--port", url, "--json", "info"], limit_s=30)
    failures = [] if code == 1 else ["exit %d" % code]
    if url + " refused the connection" not in err:
        failures.append("no refusal named in %r" % err)
    return failures


def case_server_stopped_mid_watch_ends_it(command):
    """ser2net stopped while the command line watches: its connection closes, which the port
    takes as a hang-up; the reads fail and the command ends with the device's exit status."""
    line = Line()
    server = Server("tcp", line.path, "19200n81")
    stopped = []

    def stop_after_some_readings(child):
        # The identity's reads, then a few readings.
        if not stopped and len(sensor.requests) >= 6:
            server.stop()
            stopped.append(time.monotonic())

    sensor = Sensor(line.master)
    try:
        code, out, err = run(command, sensor, ["--port", server.url, "--baud", "19200", "watch",
                                               "--interval", "0.5"], limit_s=90,
                             during=stop_after_some_readings)
        ended = time.monotonic()
    finally:
        server.close()
        line.close()
    failures = []
    if not stopped:
        return ["the watch ended before the server was stopped (exit %d)" % code]
    if code != 1:
        failures.append("exit %d" % code)
    if len(out.splitlines()) < 2:
        failures.append("too few readings before the stop")
    if ended - stopped[0] > 30:
        failures.append("still running %.0f s after the stop" % (ended - stopped[0]))
    return failures


CASES = [case_rfc2217_sets_the_line, case_tcp_carries_the_frames, case_refused_port_names_it,
         case_server_stopped_mid_watch_ends_it]


def main():
    args = sys.argv[1:]
    command = args[args.index("--") + 1:]
    failed = 0
    for case in CASES:
        try:
            failures = case(command)
        except Exception as e:  # a case that could not run is a failed case
            failures = ["%s: %s" % (type(e).__name__, e)]
        print("%s: %s" % (case.__name__, "FAILED: " + ", ".join(failures) if failures else "ok"))
        failed += bool(failures)
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
