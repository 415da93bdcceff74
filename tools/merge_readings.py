#!/usr/bin/env python3
"""Merges batches of readings (WORD, tab, code, optional "# reason") into the
reading list, after checking that each batch codes every word of its input
once. A word coded twice keeps the stricter code (G < A < O < N < V).

Usage: merge_readings.py READING_LIST [INPUT_BATCH:READ_BATCH ...]"""
import pathlib
import sys

ORDER = "GAONV"


def entries(path):
    found = []
    for line in path.read_text(encoding="utf-8").splitlines():
        body, _, reason = line.partition("#")
        fields = body.split()
        if not fields:
            continue
        if len(fields) != 2 or fields[1] not in ORDER or not fields[0].isalpha() or not fields[0].isupper():
            sys.exit(f"{path}: malformed line {line!r}")
        found.append((fields[0], fields[1], reason.strip()))
    return found


def main():
    target = pathlib.Path(sys.argv[1])
    text = target.read_text(encoding="utf-8")
    header = [line for line in text.splitlines() if line.startswith("#")]
    merged = {word: (code, reason) for word, code, reason in entries(target)}
    for pair in sys.argv[2:]:
        given, read = map(pathlib.Path, pair.split(":"))
        wanted = [line.split()[0] for line in given.read_text(encoding="utf-8").splitlines() if line.strip()]
        coded = entries(read)
        words = [word for word, _, _ in coded]
        if sorted(words) != sorted(wanted):
            missing = sorted(set(wanted) - set(words))[:10]
            extra = sorted(set(words) - set(wanted))[:10]
            sys.exit(f"{read}: does not code {given} once each: missing {missing}, extra {extra}")
        for word, code, reason in coded:
            if word in merged and ORDER.index(merged[word][0]) >= ORDER.index(code):
                continue
            merged[word] = (code, reason)
    lines = header + [f"{word}\t{code}" + (f"\t# {reason}" if reason else "")
                      for word, (code, reason) in sorted(merged.items())]
    target.write_text("\n".join(lines) + "\n", encoding="utf-8")
    counts = {code: sum(1 for c, _ in merged.values() if c == code) for code in ORDER}
    print(len(merged), "words read:", counts)


if __name__ == "__main__":
    main()
