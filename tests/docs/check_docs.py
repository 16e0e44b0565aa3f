#!/usr/bin/env python3
"""Checks the facts the project's docs state that the repository can confirm: every table marked
`<!-- check: FILE MEMBER COLUMN... -->` matches the content table it names, row for row, and every path
the docs quote in backticks exists.

    check_docs.py <repository root>
"""

import glob
import json
import os
import re
import sys

CHECK = re.compile(r"<!-- check: (\S+) (\S+) ((?:\S+ ?)+) -->")
SPAN = re.compile(r"`([^`\n]+)`")
TOP_FOLDERS = ("Classes/", "engine/", "server/", "host/", "tools/", "content/", "tests/", "bench/", "scripts/",
               "docs/", ".ci/", "cmake/")


def table_rows(lines, start):
    """The body rows of the markdown table that begins at or after line `start`."""
    i = start
    while i < len(lines) and not lines[i].startswith("|"):
        i += 1
    rows = []
    for line in lines[i + 2:]:
        if not line.startswith("|"):
            break
        rows.append([cell.strip() for cell in line.strip().strip("|").split("|")])
    return rows


def cell_value(entry, column):
    value = entry[column]
    return str(len(value)) if isinstance(value, list) else str(value)


def check_table(root, doc, line_no, marker, rows, errors):
    file_name, member, columns = marker[0], marker[1], marker[2].split()
    with open(os.path.join(root, "content", "tables", file_name), encoding="utf-8") as f:
        entries = {str(e[columns[0]]): e for e in json.load(f)[member]}
    where = "%s:%d" % (doc, line_no)
    seen = set()
    for row in rows:
        key = row[0]
        seen.add(key)
        entry = entries.get(key)
        if entry is None:
            errors.append("%s: %s %s is not in %s" % (where, columns[0], key, file_name))
            continue
        for column, cell in zip(columns[1:], row[1:]):
            if cell_value(entry, column) != cell:
                errors.append("%s: %s %s has %s %s in %s, the doc says %s"
                              % (where, columns[0], key, column, cell_value(entry, column), file_name, cell))
    for key in sorted(set(entries) - seen):
        errors.append("%s: %s %s of %s is missing from the doc's table" % (where, columns[0], key, file_name))


def check_paths(root, doc, text, errors):
    for span in SPAN.findall(text):
        path = span.split()[0] if span.split() else ""
        if not path.startswith(TOP_FOLDERS) or "<" in path or "..." in path:
            continue
        path = path.rstrip(".,:;")
        if not glob.glob(os.path.join(root, path)):
            errors.append("%s: names `%s`, which does not exist" % (doc, path))


def main():
    root = sys.argv[1]
    errors = []
    docs = sorted(glob.glob(os.path.join(root, "docs", "*.md"))) + [os.path.join(root, "README.md")]
    for path in docs:
        doc = os.path.relpath(path, root)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        lines = text.splitlines()
        for i, line in enumerate(lines):
            match = CHECK.search(line)
            if match:
                check_table(root, doc, i + 1, match.groups(), table_rows(lines, i + 1), errors)
        check_paths(root, doc, text, errors)
    for error in errors:
        print(error)
    print("docs: %d files checked, %d errors" % (len(docs), len(errors)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
