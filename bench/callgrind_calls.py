#!/usr/bin/env python3
"""Prints the number of calls of the functions whose name contains a text, from a callgrind
output file (the calls= lines under each cfn= naming them), for bench/instructions.sh."""
import re
import sys


def main():
    path, text = sys.argv[1], sys.argv[2]
    names = {}
    calls = 0
    current_target = None
    with open(path, errors="replace") as f:
        for line in f:
            m = re.match(r"c?fn=\((\d+)\)(?: (.*))?", line.strip())
            if m:
                ident, name = m.group(1), m.group(2)
                if name is not None:
                    names[ident] = name
                current_target = names.get(ident, "") if line.startswith("cfn=") else None
                continue
            if line.startswith("calls=") and current_target and text in current_target:
                calls += int(line.split("=")[1].split()[0])
                current_target = None
    print(calls)


main()
