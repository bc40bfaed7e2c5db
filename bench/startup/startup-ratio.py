#!/usr/bin/python3
"""Start-up of the desktop program against a bare Qt window, side by side.

Starts each program in turn on an X server (a private Xvfb unless DISPLAY is set), measures the
time from the process start to the map of its first top-level window and to its first paint
(the first drawing on the screen after the map, seen through the DAMAGE extension), and prints
the medians and their ratios. Usage:
  bench/startup/startup-ratio.py BUILD_DIR LEAGUE_DIR [ROUNDS]
Needs Xvfb and python3-xlib (Debian packages xvfb, python3-xlib)."""
import os, statistics, subprocess, sys, time

from Xlib import X, display
from Xlib.ext import damage


def first_window(d, watch, damage_code, command, env):
    """Seconds from starting `command` to the map of its first window on the root of display `d`,
    and to the first drawing on the screen after that map (its first paint)."""
    d.damage_subtract(watch)
    d.sync()
    while d.pending_events():
        d.next_event()
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped = None
        while True:
            event = d.next_event()
            if mapped is None and event.type == X.MapNotify and not event.override:
                mapped = time.perf_counter() - start
                d.damage_subtract(watch)
                d.flush()
            elif mapped is not None and event.type == damage_code:
                return mapped, time.perf_counter() - start
            elif event.type == damage_code:
                d.damage_subtract(watch)
                d.flush()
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
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    # Drawing into any window on the screen damages the root's area.
    d.damage_query_version()
    watch = root.damage_create(damage.DamageReportNonEmpty)
    damage_code = d.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
    d.sync()
    try:
        for _ in range(rounds):
            times["bare"].append(first_window(d, watch, damage_code, bare, env))
            times["orbisk"].append(first_window(d, watch, damage_code, orbisk, env))
    finally:
        d.close()
        if xvfb:
            xvfb.terminate()
    print(f"median of {rounds} starts")
    for what, index in (("first window", 0), ("first paint", 1)):
        o = statistics.median(t[index] for t in times["orbisk"])
        b = statistics.median(t[index] for t in times["bare"])
        print(f"{what}: orbisk {o * 1000:.1f} ms, bare Qt window {b * 1000:.1f} ms, "
              f"ratio {o / b:.2f}")


if __name__ == "__main__":
    main()
