#!/usr/bin/env python3
"""Installs the build into a scratch DESTDIR and checks what a desktop reads
from it: the launcher, the file type, the thumbnailer, the icons and the
manual pages; then uninstalls and checks that nothing is left."""
import argparse
import os
import subprocess
import sys
import tempfile

EXPECTED = [
    "usr/bin/varnock",
    "usr/bin/vnkmap",
    "usr/share/applications/varnock.desktop",
    "usr/share/mime/packages/varnock.xml",
    "usr/share/thumbnailers/varnock.thumbnailer",
    "usr/share/icons/hicolor/16x16/apps/varnock.png",
    "usr/share/icons/hicolor/32x32/apps/varnock.png",
    "usr/share/icons/hicolor/48x48/apps/varnock.png",
    "usr/share/icons/hicolor/256x256/apps/varnock.png",
    "usr/share/man/man1/varnock.1.gz",
    "usr/share/man/man1/vnkmap.1.gz",
    "usr/share/doc/varnock/copyright",
    "usr/share/doc/varnock/changelog.Debian.gz",
    "usr/share/varnock/tiled/vnkmap.js",
    "usr/share/varnock/tiled/varnock-tiles.png",
]


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        sys.exit("FAILED: %s\n%s%s" % (" ".join(command), result.stdout, result.stderr))
    return result


def installed_files(root):
    return sorted(os.path.relpath(os.path.join(folder, name), root)
                  for folder, _, names in os.walk(root) for name in names)


def check_tree(root):
    found = installed_files(root)
    if found != sorted(EXPECTED):
        sys.exit("FAILED: installed %s, expected %s" % (found, sorted(EXPECTED)))
    run(["desktop-file-validate", os.path.join(root, "usr/share/applications/varnock.desktop")])
    run(["xmllint", "--noout", os.path.join(root, "usr/share/mime/packages/varnock.xml")])
    # Thumbnailer entries have the launcher's syntax under another group name.
    with open(os.path.join(root, "usr/share/thumbnailers/varnock.thumbnailer")) as entry:
        text = entry.read()
    for line in ("[Thumbnailer Entry]", "Exec=vnkmap thumbnail %i %o %s", "MimeType=application/x-varnock-map;"):
        if line not in text.splitlines():
            sys.exit("FAILED: the thumbnailer entry lacks %r" % line)
    for page in ("varnock", "vnkmap"):
        path = os.path.join(root, "usr/share/man/man1/%s.1.gz" % page)
        warnings = run(["man", "--warnings", "-l", path], env=dict(os.environ, MANWIDTH="80")).stderr
        if warnings.strip():
            sys.exit("FAILED: man %s warns:\n%s" % (page, warnings))
    icon = run(["identify", "-format", "%wx%h", os.path.join(root, "usr/share/icons/hicolor/256x256/apps/varnock.png")])
    if icon.stdout != "256x256":
        sys.exit("FAILED: the large icon is %s" % icon.stdout)
    strip = run(["identify", "-format", "%wx%h", os.path.join(root, "usr/share/varnock/tiled/varnock-tiles.png")])
    if strip.stdout != "1600x25":
        sys.exit("FAILED: the tile strip for Tiled is %s" % strip.stdout)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--uninstall-script", required=True)
    args = parser.parse_args()
    build_manifest = os.path.join(args.build, "install_manifest.txt")
    with tempfile.TemporaryDirectory() as scratch:
        root = os.path.join(scratch, "root")
        manifest = os.path.join(scratch, "install_manifest.txt")
        env = dict(os.environ, DESTDIR=root)
        # The install writes its manifest into the build folder: a developer's
        # own `make install` manifest is put back afterwards.
        kept = build_manifest + ".kept"
        if os.path.exists(build_manifest):
            os.replace(build_manifest, kept)
        try:
            run(["cmake", "--install", args.build, "--prefix", "/usr"], env=env)
            os.replace(build_manifest, manifest)
        finally:
            if os.path.exists(kept):
                os.replace(kept, build_manifest)
        check_tree(root)
        run(["cmake", "-DMANIFEST=" + manifest, "-P", args.uninstall_script], env=env)
        left = installed_files(root)
        if left:
            sys.exit("FAILED: uninstall left %s" % left)
    print("install: %d files checked, all removed again" % len(EXPECTED))


if __name__ == "__main__":
    main()
