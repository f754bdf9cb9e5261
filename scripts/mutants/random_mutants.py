#!/usr/bin/env python3
"""Draws small faults at random over the game's sources, builds and tests each, and reports how
many the suite caught (docs/testing.md).

    python3 scripts/mutants/random_mutants.py --random N --seed S [--jobs J] [--list] [PATHS...]

PATHS are source files or folders (default: src). Only .cpp files are mutated: a header would
rebuild most of the game for every fault. The same seed over the same sources draws the same
faults. Each fault is one of: a relational operator turned (< <= > >=), an equality turned
(== !=), + and - swapped, && and || swapped, an integer constant off by one, a statement deleted,
two neighbouring statements swapped, a condition negated. A fault that does not build is dropped;
one the suite passes with survives, unless scripts/mutants/equivalent.txt names it as equivalent
(it changes nothing a player or a file could ever show) with its reason.
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
EQUIVALENT = ROOT / "scripts" / "mutants" / "equivalent.txt"
KINDS = ["relational", "equality", "arithmetic", "logical", "constant", "delete", "swap", "negate"]
# Lines that declare or steer rather than act: deleting or swapping them only breaks the build.
NOT_A_STATEMENT = re.compile(
    r"^\s*(return|break|continue|case|default|using|typedef|namespace|template|static|const|"
    r"constexpr|auto|int|float|double|bool|char|void|struct|class|enum|unsigned|size_t|"
    r"std::|engine::\w+\s+\w|if|else|for|while|do|switch|try|catch|public|private|protected|\}|\{)\b")
STATEMENT = re.compile(r"^\s*[\w:.\->\[\]*&]+(\(.*\)|\s*(=|\+=|-=|\*=|/=)\s.*|\+\+|--);\s*$")
# The checks of the sources' form, which a fault may upset without anything in the game going
# wrong, and the kill and soak rounds, which take minutes each and run in CI as they are.
SUITE_EXCLUDE = "^(sources_formatted|no_sdl_outside_backend|layers_point_one_way)$|^CrashTest|^SoakTest"


@dataclass(frozen=True)
class Mutant:
    file: str  # relative to the root
    line: int  # 1-based; a swap takes this line and the next
    kind: str
    before: str  # the line(s) as they are
    after: str  # the line(s) with the fault

    def key(self):
        return f"{self.file}\t{self.before.strip()}\t{self.after.strip()}"

    def describe(self):
        was = " / ".join(s.strip() for s in self.before.split("\n"))
        now = " / ".join(s.strip() for s in self.after.split("\n"))
        return f"{self.file}:{self.line} [{self.kind}] {was}  ->  {now}"


def code_mask(lines):
    """Each line with comments, strings and characters blanked, so operators are found in code
    only; lines of preprocessor directives are blanked whole."""
    masked, in_block = [], False
    for text in lines:
        out, i = [], 0
        if not in_block and text.lstrip().startswith("#"):
            masked.append(" " * len(text))
            continue
        while i < len(text):
            if in_block:
                if text.startswith("*/", i):
                    in_block = False
                    out.append("  ")
                    i += 2
                else:
                    out.append(" ")
                    i += 1
            elif text.startswith("/*", i):
                in_block = True
                out.append("  ")
                i += 2
            elif text.startswith("//", i):
                out.append(" " * (len(text) - i))
                break
            elif text[i] in "\"'":
                quote, j = text[i], i + 1
                while j < len(text) and text[j] != quote:
                    j += 2 if text[j] == "\\" else 1
                out.append(" " * (min(j + 1, len(text)) - i))
                i = j + 1
            else:
                out.append(text[i])
                i += 1
        masked.append("".join(out))
    return masked


def replace_at(text, start, end, new):
    return text[:start] + new + text[end:]


def operator_sites(rel, lines, mask):
    swaps = {
        "relational": {" < ": [" <= ", " > "], " <= ": [" < ", " > "], " > ": [" >= ", " < "],
                       " >= ": [" > ", " < "]},
        "equality": {" == ": [" != "], " != ": [" == "]},
        "arithmetic": {" + ": [" - "], " - ": [" + "], " += ": [" -= "], " -= ": [" += "]},
        "logical": {" && ": [" || "], " || ": [" && "]},
    }
    for kind, table in swaps.items():
        pattern = re.compile("|".join(re.escape(op) for op in sorted(table, key=len, reverse=True)))
        for n, code in enumerate(mask):
            for match in pattern.finditer(code):
                around = lines[n][max(0, match.start() - 1):match.end() + 1]
                if kind == "arithmetic" and '"' in around:
                    continue  # text joined to text: taking it away does not build
                for new in table[match.group()]:
                    after = replace_at(lines[n], match.start(), match.end(), new)
                    yield Mutant(rel, n + 1, kind, lines[n], after)


def constant_sites(rel, lines, mask):
    for n, code in enumerate(mask):
        for match in re.finditer(r"(?<![\w.])(\d+)(?![\w.'])", code):
            value = int(match.group(1))
            for new in (value + 1, value - 1):
                if new >= 0:
                    after = replace_at(lines[n], match.start(), match.end(), str(new))
                    yield Mutant(rel, n + 1, "constant", lines[n], after)


def is_statement(code, previous):
    # A whole statement on its own line: the line before ended one (or opened a block).
    return (STATEMENT.match(code) and not NOT_A_STATEMENT.match(code)
            and previous.rstrip().endswith((";", "{", "}")))


def statement_sites(rel, lines, mask):
    for n, code in enumerate(mask):
        previous = mask[n - 1] if n else ";"
        if not is_statement(code, previous):
            continue
        indent = len(lines[n]) - len(lines[n].lstrip())
        yield Mutant(rel, n + 1, "delete", lines[n], " " * indent)
        if n + 1 < len(lines) and is_statement(mask[n + 1], code) and \
                lines[n + 1][:indent + 1].strip() == "" and lines[n + 1].strip() != lines[n].strip():
            yield Mutant(rel, n + 1, "swap", lines[n] + "\n" + lines[n + 1],
                         lines[n + 1] + "\n" + lines[n])


def negate_sites(rel, lines, mask):
    for n, code in enumerate(mask):
        for match in re.finditer(r"\b(if|while) \(", code):
            depth, start = 0, match.end() - 1
            for end in range(start, len(code)):
                depth += {"(": 1, ")": -1}.get(code[end], 0)
                if depth == 0:
                    break
            else:
                continue  # the condition goes on to the next line
            condition = lines[n][start + 1:end]
            after = replace_at(lines[n], start + 1, end, f"!({condition})")
            yield Mutant(rel, n + 1, "negate", lines[n], after)


def sources(paths):
    for path in paths:
        full = (ROOT / path).resolve()
        files = [full] if full.is_file() else sorted(full.rglob("*.cpp"))
        for f in files:
            if f.suffix == ".cpp":
                yield f.relative_to(ROOT).as_posix()


def all_sites(paths):
    by_kind = {kind: [] for kind in KINDS}
    for rel in sources(paths):
        lines = (ROOT / rel).read_text(encoding="utf-8").split("\n")
        mask = code_mask(lines)
        for finder in (operator_sites, constant_sites, statement_sites, negate_sites):
            for mutant in finder(rel, lines, mask):
                by_kind[mutant.kind].append(mutant)
    return by_kind


def draw(paths, count, seed):
    """A kind first, evenly, then a site of that kind: rare kinds are tried as often as the
    plentiful constants. No site is drawn twice."""
    by_kind = {k: v for k, v in all_sites(paths).items() if v}
    rng, drawn, seen = random.Random(seed), [], set()
    while len(drawn) < count and by_kind:
        kind = rng.choice(sorted(by_kind))
        mutant = rng.choice(by_kind[kind])
        by_kind[kind].remove(mutant)
        if not by_kind[kind]:
            del by_kind[kind]
        if mutant.key() not in seen:
            seen.add(mutant.key())
            drawn.append(mutant)
    return drawn


def equivalents():
    known = {}
    if EQUIVALENT.exists():
        for row in EQUIVALENT.read_text(encoding="utf-8").splitlines():
            if row.strip() and not row.startswith("#"):
                file, before, after, reason = row.split("\t")
                known[f"{file}\t{before}\t{after}"] = reason
    return known


class Worker:
    """A copy of the sources with a build tree of its own, so mutants build side by side."""

    def __init__(self, scratch, index, jobs):
        self.src = scratch / f"w{index}" / "src"
        self.build = scratch / f"w{index}" / "build"
        self.jobs = jobs
        # A build tree left by an earlier run is used again: only the files that differ from
        # its copy (a fault left by a stopped run among them) are written, so only they build.
        files = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT,
                               check=True, capture_output=True).stdout.split(b"\0")
        for f in files:
            if f and (ROOT / f.decode()).is_file():
                source, target = ROOT / f.decode(), self.src / f.decode()
                if not target.exists() or target.read_bytes() != source.read_bytes():
                    target.parent.mkdir(parents=True, exist_ok=True)
                    shutil.copyfile(source, target)
        subprocess.run(["cmake", "-S", self.src, "-B", self.build, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Debug", "-DZOO_BENCH=OFF"], check=True,
                       capture_output=True)
        if not self.compiles():
            raise SystemExit(f"the sources do not build in {self.build}")
        if not self.suite_passes():
            raise SystemExit(f"the suite fails without any fault; see {self.build}/last.log")

    def compiles(self):
        return subprocess.run(["cmake", "--build", self.build, "-j", str(self.jobs)],
                              capture_output=True).returncode == 0

    def ctest(self, *args):
        # A fault can make a loop endless: a test past the time limit counts as failed.
        run = subprocess.run(["ctest", "--test-dir", self.build, "-j", str(self.jobs),
                              "--timeout", "300", "-E", SUITE_EXCLUDE, *args],
                             capture_output=True, text=True)
        (self.build / "last.log").write_text(run.stdout + run.stderr, encoding="utf-8")
        return run.returncode == 0

    def suite_passes(self):
        # A test that fails only once on a loaded machine (a timing, a killed child) is tried
        # again: a fault must fail it twice. After a failure that did not come again, the rest of
        # the suite runs too.
        if self.ctest("--stop-on-failure"):
            return True
        return self.ctest("--rerun-failed") and self.ctest()

    def judge(self, mutant):
        path = self.src / mutant.file
        original = path.read_text(encoding="utf-8")
        lines = original.split("\n")
        span = mutant.before.count("\n") + 1
        assert "\n".join(lines[mutant.line - 1:mutant.line - 1 + span]) == mutant.before
        lines[mutant.line - 1:mutant.line - 1 + span] = mutant.after.split("\n")
        path.write_text("\n".join(lines), encoding="utf-8")
        try:
            if not self.compiles():
                return "does not build"
            return "survived" if self.suite_passes() else "caught"
        finally:
            path.write_text(original, encoding="utf-8")
            os.utime(path)


def folder_of(file):
    parts = Path(file).parts
    return "/".join(parts[:3]) if parts[:2] == ("src", "engine") and len(parts) > 3 else \
        "/".join(parts[:2])


def report(results, known):
    folders = {}
    survivors, equivalent = [], []
    for mutant, verdict in results:
        if verdict == "does not build":
            continue
        row = folders.setdefault(folder_of(mutant.file), [0, 0])
        if verdict == "survived" and mutant.key() in known:
            equivalent.append((mutant, known[mutant.key()]))
            continue
        row[1] += 1
        if verdict == "caught":
            row[0] += 1
        else:
            survivors.append(mutant)
    caught = sum(r[0] for r in folders.values())
    applicable = sum(r[1] for r in folders.values())
    dropped = sum(1 for _, v in results if v == "does not build")
    print(f"\ncaught {caught} of {applicable} applicable "
          f"({100 * caught / applicable if applicable else 0:.0f} %); "
          f"{len(equivalent)} equivalent, {dropped} did not build")
    print("\n| folder | caught | applicable | % |\n|---|---|---|---|")
    for folder, (c, a) in sorted(folders.items()):
        print(f"| {folder} | {c} | {a} | {100 * c / a if a else 100:.0f} |")
    if equivalent:
        print("\nequivalent:")
        for mutant, reason in equivalent:
            print(f"  {mutant.describe()}\n    ({reason})")
    if survivors:
        print("\nsurvived:")
        for mutant in survivors:
            print(f"  {mutant.describe()}")
            print(f"    key: {mutant.key()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--random", type=int, required=True, metavar="N")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("MUTANT_WORKERS", 3)),
                        help="build trees side by side (3)")
    parser.add_argument("--list", action="store_true", help="only print the drawn faults")
    parser.add_argument("--scratch", default=None,
                        help="work folder; its build trees are used again")
    parser.add_argument("paths", nargs="*", default=["src"])
    o = parser.parse_args()

    mutants = draw(o.paths, o.random, o.seed)
    if o.list:
        for m in mutants:
            print(m.describe())
        return
    scratch = Path(o.scratch or tempfile.mkdtemp(prefix="zoo-random-mutants-"))
    threads = max(1, (os.cpu_count() or 2) // o.jobs)
    print(f"{len(mutants)} faults drawn with seed {o.seed}; {o.jobs} build trees in {scratch}",
          flush=True)
    with concurrent.futures.ThreadPoolExecutor(o.jobs) as pool:
        workers = list(pool.map(lambda i: Worker(scratch, i, threads), range(o.jobs)))
    free = list(workers)
    results = []

    def judge(mutant):
        worker = free.pop()
        try:
            return mutant, worker.judge(mutant)
        finally:
            free.append(worker)

    with concurrent.futures.ThreadPoolExecutor(o.jobs) as pool:
        for mutant, verdict in pool.map(judge, mutants):
            print(f"{verdict:15} {mutant.describe()}", flush=True)
            results.append((mutant, verdict))
    report(results, equivalents())


if __name__ == "__main__":
    sys.exit(main())
