#!/usr/bin/env python3
"""Fills every grid model and every schema libero size many times with
`cruciverba riempi` and lists the distinct words the fills placed that the
reading list does not hold yet, with their tier, score and how often they
were placed: the next batch for a setter to read.

Usage: collect_fill_words.py BIN_DIR READING_LIST OUTPUT [--seeds N]
       [--levels esteso,comune] [--qualities veloce,buona,migliore]
       [--free-seeds N] [--below SCORE] [--jobs N]

OUTPUT gets one line a word: word, tier, score, times placed, levels."""
import argparse
import collections
import concurrent.futures
import pathlib
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "cli"))
from cli_support import layout_text, read_layout, read_models, runs  # noqa: E402

TIER_NAMES = ["1", "2", "P", "3"]


def read_vocabulary(bin_dir):
    """word -> (tier, score) of LESSICO.DAT with its .LIV and .PUN."""
    data = (bin_dir / "LESSICO.DAT").read_bytes()
    tiers = {}
    for line in (bin_dir / "LESSICO.LIV").read_text().splitlines()[2:]:
        numbers = [int(x) for x in line.split()]
        if len(numbers) == 5:
            tiers[numbers[0]] = numbers[1:]
    scores = (bin_dir / "LESSICO.PUN").read_bytes()
    scores = scores[scores.index(b"\n", scores.index(b"\n") + 1) + 1:]
    found, at = {}, 0
    for n in range(3, 16):
        entry = data[200 + (n - 3) * 16:216 + (n - 3) * 16]
        start, end = int(entry[:8]), int(entry[8:])
        for i in range((end - start) // n):
            word = data[start - 1 + i * n:start - 1 + (i + 1) * n].decode()
            tier = next(t for t, bound in zip(TIER_NAMES, tiers[n]) if i < bound)
            found[word] = (tier, scores[at])
            at += 1
    return found


def read_list(path):
    words = set()
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            line = line.split("#", 1)[0].split()
            if line:
                words.add(line[0])
    return words


def placed_words(path):
    _, grid, _ = read_layout(path)
    words = []
    for c, r, dc, dr, length in runs(grid):
        if length >= 2:
            words.append("".join(grid[r + dr * k][c + dc * k] for k in range(length)))
    return words


def fill(tool, grid_file, arguments):
    with tempfile.TemporaryDirectory(prefix="collect-") as folder:
        output = pathlib.Path(folder) / "out.tvg"
        try:
            result = subprocess.run([tool, "riempi", grid_file, output, *arguments], capture_output=True)
        except OSError:  # the tool being rebuilt: that fill is left out
            return []
        return placed_words(output) if result.returncode == 0 and output.exists() else []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_dir", type=pathlib.Path)
    parser.add_argument("reading_list", type=pathlib.Path)
    parser.add_argument("output", type=pathlib.Path)
    parser.add_argument("--seeds", type=int, default=100)
    parser.add_argument("--first-seed", type=int, default=1000)
    parser.add_argument("--free-seeds", type=int, default=20)
    parser.add_argument("--levels", default="esteso,comune")
    parser.add_argument("--qualities", default="veloce,buona,migliore")
    parser.add_argument("--below", type=int, default=70)
    parser.add_argument("--seconds", default="5")
    parser.add_argument("--jobs", type=int, default=8)
    options = parser.parse_args()

    tool = str(options.bin_dir / "cruciverba")
    vocabulary = read_vocabulary(options.bin_dir)
    read = read_list(options.reading_list)
    models = read_models(options.bin_dir / "TRAVONEW.DAT")
    work = pathlib.Path(tempfile.mkdtemp(prefix="collect-grids-"))
    jobs = []
    for k, model in enumerate(models):
        if len(model) == 13 and len(model[0]) == 13:
            continue  # no fill of it is known
        model_file = work / f"modello{k}.tvg"
        model_file.write_bytes(layout_text(model))
        free_file = work / f"libero{k}.tvg"
        free_file.write_bytes(layout_text(["." * len(model[0])] * len(model)))
        for level in options.levels.split(","):
            for quality in options.qualities.split(","):
                for seed in range(options.first_seed, options.first_seed + options.seeds):
                    jobs.append((level, model_file, ["--livello", level, "--qualita", quality,
                                                     "--seme", str(seed), "--tempo", options.seconds]))
            for seed in range(options.first_seed, options.first_seed + options.free_seeds):
                jobs.append((level, free_file, ["--livello", level, "--nere", "libere", "--seme", str(seed),
                                                "--tempo", options.seconds]))

    counts = collections.Counter()
    levels = collections.defaultdict(set)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = pool.map(lambda job: (job[0], fill(tool, job[1], job[2])), jobs)
        for level, words in results:
            for word in words:
                counts[word] += 1
                levels[word].add(level)
    lines = []
    for word, count in counts.items():
        tier, score = vocabulary.get(word, ("-", 0))
        if word in read or (len(word) > 2 and score >= options.below):
            continue
        lines.append(f"{word}\t{tier}\t{score}\t{count}\t{','.join(sorted(levels[word]))}")
    options.output.write_text("\n".join(sorted(lines)) + "\n", encoding="utf-8")
    print(f"{len(jobs)} fills, {len(counts)} distinct words, {len(lines)} unread", file=sys.stderr)


if __name__ == "__main__":
    main()
