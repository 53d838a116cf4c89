#!/usr/bin/env python3
"""Checks the arrows between the source folders: each folder includes
headers only from the folders below it, and the core includes no Qt.

Headers are included by bare name, each library exporting its folder, so a
name is looked up in the folder that holds it."""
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
sources = {folder: [p for p in (root / folder).rglob("*") if p.suffix in (".h", ".cpp")] for folder in BELOW}
home = {}
for folder, files in sources.items():
    for path in files:
        if path.suffix == ".h":
            home.setdefault(path.name, folder)

include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
faults = []
for folder, files in sources.items():
    for path in files:
        for quote, name in include.findall(path.read_text(encoding="utf-8")):
            where = path.relative_to(root)
            if quote == "<":
                if folder == "core" and re.match(r"Q|qt", name):
                    faults.append(f"{where}: the core includes Qt's <{name}>")
                continue
            target = home.get(pathlib.Path(name).name)
            if target and target != folder and target not in BELOW[folder]:
                faults.append(f'{where}: includes "{name}" from {target}/')

print("\n".join(faults) if faults else "every include points down")
sys.exit(1 if faults else 0)
