#!/usr/bin/env python3
"""The straight walkthrough's time, headless: the player's commands are recorded once by the
walkthrough's driver, then the game plays them as one script, timed as a whole command
(median of 5 runs, each on a fresh data folder). Goal: 1 s or less.

    bench/lodge_walkthrough_bench.py [--binary build/release/hearthside]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT_DIR = os.path.dirname(HERE)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default=os.path.join(ROOT_DIR, "build", "release", "hearthside"))
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="walkthrough-bench-")
    script = os.path.join(work, "walkthrough.txt")
    subprocess.run([sys.executable, os.path.join(ROOT_DIR, "tests", "Scripts", "Lodge",
                                                 "walkthrough.py"), "--binary", args.binary,
                    "--record", script, "--data", os.path.join(work, "record")], check=True,
                   stdout=subprocess.DEVNULL)
    with open(script, encoding="utf-8") as f:
        commands = sum(1 for line in f if line.strip())
    times = []
    for i in range(args.runs):
        data = os.path.join(work, f"run{i}")
        t0 = time.perf_counter()
        run = subprocess.run([args.binary, "--headless", "--data", data, "--script", script],
                             capture_output=True, text=True)
        times.append(time.perf_counter() - t0)
        if run.returncode != 0 or "= scene Clear" not in run.stdout:
            print("the recorded walkthrough did not reach the clear screen:", run.stderr[-500:])
            return 1
    shutil.rmtree(work, ignore_errors=True)
    median = statistics.median(times)
    print(f"Straight walkthrough, headless, {commands} commands from the title to the clear "
          f"screen: median {median:.3f} s of {args.runs} (min {min(times):.3f}, max "
          f"{max(times):.3f})   goal <= 1 s: {'met' if median <= 1.0 else 'NOT MET'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
