"""vnkmap's command line: help on standard output with exit 0, every wrong
command line on standard error with the usage and exit 2 (and nothing
written), a picture name it cannot write refused, and the thumbnail the file
managers ask for."""

import os
import sys
import tempfile

from vnkmap_script import check, run


def run_bytes_of(vnkmap):
    return lambda *args: run(vnkmap, *args, text=False)


def main():
    vnkmap = sys.argv[1]
    run_bytes = run_bytes_of(vnkmap)
    with tempfile.TemporaryDirectory() as work:
        water = os.path.join(work, "water.vnkmap")
        check(run_bytes("generate", "--new", water).returncode == 0, "generate --new")
        for args in (["--help"], ["help"], ["-h"], ["render", "--help"], ["thumbnail", "-h"], ["copy", "a", "--help"]):
            done = run_bytes(*args)
            check(done.returncode == 0 and done.stdout.startswith(b"usage: vnkmap") and not done.stderr,
                  "%s: exit %d, stdout %r" % (args, done.returncode, done.stdout[:60]))
        out = os.path.join(work, "out")
        wrong = [
            ([], b"usage: vnkmap"),
            (["frob"], b"unknown command frob"),
            (["copy", water, out + ".vnkmap", "--force"], b"unknown option --force"),
            (["copy", water], b"usage: vnkmap copy"),
            (["render", water, out + ".jpg"], b"not \"%s.jpg\"" % out.encode()),
            (["render", water, out + ".png", "--scale", "5"], b"usage: vnkmap render"),
            (["shot", out + ".PNG.txt"], b".png or .bmp"),
            (["thumbnail", water, out + ".png", "0"], b"usage: vnkmap thumbnail"),
            (["thumbnail", water, out + ".png", "big"], b"usage: vnkmap thumbnail"),
        ]
        for args, said in wrong:
            done = run_bytes(*args)
            check(done.returncode == 2 and said in done.stderr and not done.stdout,
                  "%s: exit %d, stderr %r" % (args, done.returncode, done.stderr[:200]))
            check(not [n for n in os.listdir(work) if n.startswith("out")], "%s left a file" % args)
        thumbnail = os.path.join(work, "thumb.png")
        done = run_bytes("thumbnail", water, thumbnail, 256)
        check(done.returncode == 0, "thumbnail: %r" % done.stderr)
        with open(thumbnail, "rb") as f:
            head = f.read(24)
        check(head[:8] == b"\x89PNG\r\n\x1a\n", "the thumbnail is not a PNG")
        width, height = int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
        check((width, height) == (198, 198), "a 256 thumbnail is %dx%d, not 198x198" % (width, height))
        missing = run_bytes("thumbnail", os.path.join(work, "none.vnkmap"), thumbnail, 128)
        check(missing.returncode == 1 and b"File not found." in missing.stderr, "thumbnail of a missing map")
    print("vnkmap command line: help, %d wrong command lines, thumbnail" % len(wrong))


if __name__ == "__main__":
    try:
        main()
    except AssertionError as error:
        sys.exit("FAILED: %s" % error)
