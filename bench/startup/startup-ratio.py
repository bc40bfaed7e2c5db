#!/usr/bin/python3
"""Start-up of the desktop program against a bare Qt window, side by side.

Starts each program in turn on an X server (a private Xvfb unless DISPLAY is set), measures the
time from the process start to the map of its first top-level window, and prints the medians
and their ratio. Usage:
  bench/startup/startup-ratio.py BUILD_DIR LEAGUE_DIR [ROUNDS]
Needs Xvfb and python3-xlib (Debian packages xvfb, python3-xlib)."""
import os, statistics, subprocess, sys, time

from Xlib import X, display


def first_map(d, command, env):
    """Seconds from starting `command` to the map of a window on the root of display `d`."""
    while d.pending_events():
        d.next_event()
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            event = d.next_event()
            if event.type == X.MapNotify and not event.override:
                return time.perf_counter() - start
    finally:
        proc.terminate()
        proc.wait()
        time.sleep(0.2)


def main():
    build, league = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    env = dict(os.environ)
    xvfb = None
    if "DISPLAY" not in env:
        env["DISPLAY"] = ":93"
        xvfb = subprocess.Popen(["Xvfb", ":93", "-ac", "-noreset", "-screen", "0", "1366x768x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
    env.pop("QT_QPA_PLATFORM", None)
    orbisk = [os.path.join(build, "bin/orbisk"), "--league", league]
    bare = [os.path.join(build, "bin/bench_bare_window")]
    times = {"orbisk": [], "bare": []}
    d = display.Display(env["DISPLAY"])
    d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    try:
        for _ in range(rounds):
            times["bare"].append(first_map(d, bare, env))
            times["orbisk"].append(first_map(d, orbisk, env))
    finally:
        d.close()
        if xvfb:
            xvfb.terminate()
    o, b = statistics.median(times["orbisk"]), statistics.median(times["bare"])
    print(f"first window, median of {rounds}: orbisk {o * 1000:.1f} ms, "
          f"bare Qt window {b * 1000:.1f} ms, ratio {o / b:.2f}")


if __name__ == "__main__":
    main()
