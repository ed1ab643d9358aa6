"""vnkmap fill, rect, replace and coast on real files: each result read back
with `vnkmap dump`, and every kind of bad argument refused with the usage
text and exit code 2, leaving no output file behind."""

import os
import sys
import tempfile

from vnkmap_script import check, run

SIDE = 99


def write_map(path, grid):
    with open(path, "w", newline="") as f:
        for y in range(SIDE):
            f.write("".join("%4d" % grid[y][x] for x in range(SIDE)) + "\r\n")


def read_map(vnkmap, path):
    done = run(vnkmap, "dump", path)
    if done.returncode != 0:
        raise AssertionError("dump %s failed: %s" % (path, done.stderr))
    return [[int(v) for v in line.split()] for line in done.stdout.splitlines()]


def main():
    vnkmap = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        start = [[0] * SIDE for _ in range(SIDE)]
        for x in range(SIDE):
            start[10][x] = 1  # a sand row splits the water
        source = os.path.join(work, "in.vnkmap")
        write_map(source, start)
        out = os.path.join(work, "out.vnkmap")

        check(run(vnkmap, "fill", source, out, 0, 0, 7).returncode == 0, "fill runs")
        got = read_map(vnkmap, out)
        check(sum(row.count(7) for row in got) == 10 * SIDE and got[11][0] == 0, "fill takes the upper water only")

        check(run(vnkmap, "rect", source, out, 98, 98, 96, 97, 24).returncode == 0, "rect runs")
        got = read_map(vnkmap, out)
        check(sum(row.count(24) for row in got) == 6 and got[97][96] == 24, "rect fills 3 x 2 cells")

        check(run(vnkmap, "replace", source, out, 0, 200).returncode == 0, "replace runs")
        got = read_map(vnkmap, out)
        check(sum(row.count(200) for row in got) == SIDE * SIDE - SIDE, "replace takes every water cell")

        check(run(vnkmap, "coast", source, out).returncode == 0, "coast runs")
        got = read_map(vnkmap, out)
        check(got[9][5] == 12 and got[11][5] == 11 and got[10][5] == 1 and got[0][0] == 0, "coast around the row")

        os.remove(out)
        bad = [("fill", source, out, 99, 0, 1), ("fill", source, out, -1, 0, 1), ("fill", source, out, 0, 0, 256),
               ("fill", source, out, "x", 0, 1), ("fill", source, out, 0, 0), ("rect", source, out, 0, 0, 1, 1),
               ("rect", source, out, 0, 0, 1, 1e3, 1), ("replace", source, out, 1, ""), ("coast", source),
               ("replace", source, out, "5x", 1), ("fill", source, out, 99999999999999999999, 0, 1)]
        for args in bad:
            done = run(vnkmap, *args)
            check(done.returncode == 2 and "usage:" in done.stderr, "refused: %s" % (args,))
            check(not os.path.exists(out), "no file after %s" % (args,))

        done = run(vnkmap, "coast", os.path.join(work, "missing.vnkmap"), out)
        check(done.returncode == 1 and done.stderr.strip() == "File not found.", "a missing file is reported")
        check(not os.path.exists(out), "no file after a failed load")
    print("vnkmap edit commands: OK")


if __name__ == "__main__":
    main()
