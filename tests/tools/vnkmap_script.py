"""What the scripts that drive vnkmap share: running it, and a check that
fails the script with a readable reason."""

import subprocess


def run(vnkmap, *args, text=True):
    return subprocess.run([vnkmap] + [str(a) for a in args], capture_output=True, text=text, timeout=60)


def check(condition, what):
    if not condition:
        raise AssertionError(what)
