#!/usr/bin/env python3
"""Checks that every GoogleTest test of a build folder runs with the environment the test presets
give (the content pack, the source tree, the LeakSanitizer suppressions), so plain `ctest` in the
folder runs the suites as `ctest --preset` does.

Usage: check_environment.py CTEST BUILD_DIR RESOURCES_DIR SOURCE_DIR
"""
import json
import subprocess
import sys


def main(ctest, build, resources, source):
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True, capture_output=True, text=True)
    wanted = {
        "KORVATH_RESOURCES": resources,
        "KORVATH_SOURCE_DIR": source,
        "LSAN_OPTIONS": f"suppressions={source}/tests/lsan.supp:print_suppressions=0",
    }
    checked, wrong = 0, []
    for test in json.loads(listing.stdout)["tests"]:
        if not any(argument.startswith("--gtest_filter=") for argument in test.get("command", [])):
            continue
        checked += 1
        environment = {}
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                environment.update(entry.split("=", 1) for entry in prop["value"])
        differing = [name for name, value in wanted.items() if environment.get(name) != value]
        if differing:
            wrong.append(f"{test['name']}: {', '.join(differing)}")
    for line in wrong[:20]:
        print(line)
    print(f"{checked} tests checked, {len(wrong)} without the presets' environment")
    return 1 if wrong or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
