#!/usr/bin/env python3
"""Started where no display can be reached, the editor says so and ends at
once with exit code 1 instead of waiting for input that never comes."""
import os
import subprocess
import sys

env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
try:
    result = subprocess.run([sys.argv[1]], env=env, capture_output=True, text=True, timeout=20)
except subprocess.TimeoutExpired:
    sys.exit("FAILED: varnock without a display was still running after 20 s")
if result.returncode != 1 or "varnock: no display" not in result.stderr:
    sys.exit("FAILED: exit %d, stderr %r" % (result.returncode, result.stderr))
print("no display: exit 1, %r" % result.stderr.strip().splitlines()[-1])
