#!/usr/bin/env python3
"""Checks the arrows between the source folders: each folder includes
headers only from the folders below it, the core includes no Qt, and the
core's private headers (core/detail/) are included by the core alone.

Every include names its folder from the one include root ("core/Canvas.h"),
so the folder an include points at is read from its own text."""
import pathlib
import re
import sys

# What each folder may include besides itself.
BELOW = {
    "core": set(),
    "platform": {"core"},
    "tools": {"core"},
    "resources": {"core", "platform"},
    "components": {"core", "platform"},
    "screens": {"core", "platform", "components", "resources"},
    "output": {"core", "platform", "components"},
    "shell": {"core", "platform", "components", "resources", "screens", "output"},
}

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
faults = []
for folder in BELOW:
    for path in sorted((root / folder).rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        where = path.relative_to(root)
        for quote, name in include.findall(path.read_text(encoding="utf-8")):
            if quote == "<":
                if folder == "core" and re.match(r"Q|qt", name):
                    faults.append(f"{where}: the core includes Qt's <{name}>")
                continue
            target = name.split("/")[0] if "/" in name else None
            if target is None:
                # Only what the build makes (moc files) is included bare.
                if not name.endswith(".moc"):
                    faults.append(f'{where}: includes "{name}" without its folder')
                continue
            if not (root / name).is_file():
                faults.append(f'{where}: includes "{name}", which is not there')
            elif name.startswith("core/detail/") and folder != "core":
                faults.append(f'{where}: includes the core\'s private "{name}"')
            elif target != folder and target not in BELOW[folder]:
                faults.append(f'{where}: includes "{name}" from {target}/')

print("\n".join(faults) if faults else "every include points down")
sys.exit(1 if faults else 0)
