#!/usr/bin/env python3
"""Runs clang-tidy-19 over every source of src/, tools/ and tests/, in the build's own batches of a folder.

One file at a time, most of the time goes into the standard library's headers, again and again; ten files of a folder
read them once. The files of a folder may be batched because their file-local names are unique there anyway.
Needs the debug build's compile_commands.json: cmake --preset debug && cmake --build build-debug --target text_ids.

    tools/tidy.py [-j JOBS] [PATH-PREFIX...]
"""

import argparse
import collections
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BATCH_SIZE = 10
# The batches include .cpp files, which is all this check reports in them.
WRAPPER_NOISE = re.compile(r"suspicious #include of file with '\.cpp' extension|did you mean to include")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-j", "--jobs", type=int, default=3)
    parser.add_argument("prefixes", nargs="*", default=["src/", "tools/", "tests/"])
    args = parser.parse_args()

    build = ROOT / "build-debug"
    folder = build / "tidy"
    folder.mkdir(exist_ok=True)
    groups = collections.defaultdict(list)
    for entry in json.loads((build / "compile_commands.json").read_text()):
        source = pathlib.Path(entry["file"])
        relative = source.relative_to(ROOT).as_posix() if source.is_relative_to(ROOT) else ""
        if not relative.startswith(tuple(args.prefixes)):
            continue
        # Programs go alone, since each has a main of its own.
        alone = re.search(r"^int main\(", source.read_text(), re.M)
        groups[relative if alone else pathlib.PurePosixPath(relative).parent.as_posix()].append(entry)

    batches = []
    for group, entries in sorted(groups.items()):
        entries.sort(key=lambda entry: entry["file"])
        for start in range(0, len(entries), BATCH_SIZE):
            chunk = entries[start : start + BATCH_SIZE]
            wrapper = folder / f"{re.sub(r'[^A-Za-z0-9]', '_', group)}_{start // BATCH_SIZE}.cpp"
            wrapper.write_text("".join(f'#include "{entry["file"]}"\n' for entry in chunk))
            first = chunk[0]
            command = first["command"].replace(f" -c {first['file']}", f" -c {wrapper}")
            batches.append({"directory": first["directory"], "command": command, "file": str(wrapper)})
    (folder / "compile_commands.json").write_text(json.dumps(batches, indent=1))
    print(f"{len(batches)} batches", file=sys.stderr)

    run = subprocess.run(
        ["run-clang-tidy-19", "-p", str(folder), f"-config-file={ROOT / '.clang-tidy'}", "-j", str(args.jobs),
         "-quiet", str(folder) + "/"],
        capture_output=True, text=True)
    # A finding in a header comes once from every batch that includes it.
    findings = dict.fromkeys(
        line for line in (run.stdout + run.stderr).splitlines()
        if re.search(r": (warning|error): ", line) and not WRAPPER_NOISE.search(line))
    print("\n".join(findings))
    print(f"{len(findings)} findings", file=sys.stderr)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
