#!/usr/bin/env python3
"""Generates a folder tree for the scan benchmark: a software distribution
with nested modules, sources, documents and images, a few hidden files and
some Japanese names, FOLDER holding ENTRIES files and folders in all.

With --bytes N each file holds up to N bytes of text (for the archive
benchmark); without it every file is empty.

Usage: gen_scan_folder.py FOLDER [--entries N] [--seed S] [--bytes N]
"""
import argparse
import os
import random

STEMS = ["main", "window", "dialog", "util", "config", "parser", "reader", "writer", "model", "view",
         "image", "icon", "sound", "test", "sample", "data", "layout", "history", "author", "tree"]
EXTENSIONS = [".cpp", ".h", ".txt", ".png", ".dat", ".ini", ".wav", ".bmp", ".html", ".pdl"]
JAPANESE = ["説明書", "画像", "設定", "履歴", "サンプル", "ﾌｧｲﾙ構成", "音声", "データ"]
FOLDERS = ["src", "include", "docs", "assets", "images", "tests", "lib", "bin", "data", "samples", "modules"]
HIDDEN = [".gitignore", ".config", ".cache"]
SUB_FOLDERS = [10, 8, 6, 4, 3]  # per folder at depth 1, 2, ...; the deepest folders hold files only


def unique(name, taken):
    stem, dot, extension = name.partition(".") if not name.startswith(".") else (name, "", "")
    candidate, number = name, 1
    while candidate in taken:
        number += 1
        candidate = f"{stem} ({number}){dot}{extension}"
    taken.add(candidate)
    return candidate


def file_name(rng):
    roll = rng.random()
    if roll < 0.03:
        return rng.choice(HIDDEN)
    stem = rng.choice(JAPANESE) if roll < 0.13 else rng.choice(STEMS)
    if rng.random() < 0.5:
        stem = f"{stem}_{rng.randrange(1000):03d}"
    elif rng.random() < 0.3:
        stem = stem.capitalize() + rng.choice(STEMS).capitalize()
    return stem + rng.choice(EXTENSIONS)


def folder_name(rng):
    name = rng.choice(FOLDERS)
    return f"{name}{rng.randrange(100)}" if rng.random() < 0.6 else name


def file_text(rng, most):
    """Up to most bytes of lines such as a small source or text file holds."""
    if most == 0:
        return b""
    lines, size, limit = [], 0, rng.randint(most // 4, most)
    while size < limit:
        line = " ".join(rng.choice(STEMS) for _ in range(rng.randint(2, 8))) + f" = {rng.randrange(10000)};\n"
        lines.append(line)
        size += len(line)
    return "".join(lines).encode()[:limit]


def generate(root, entries, rng, most_bytes=0):
    """Makes the folders breadth first, then spreads the files over them."""
    folders = [(root, 0)]
    os.makedirs(root)
    names = {root: set()}
    made = 0
    for folder, depth in folders:
        if depth == len(SUB_FOLDERS):
            continue
        for _ in range(SUB_FOLDERS[depth]):
            if made >= entries:
                break
            path = os.path.join(folder, unique(folder_name(rng), names[folder]))
            os.mkdir(path)
            names[path] = set()
            folders.append((path, depth + 1))
            made += 1
    average = max(1, (entries - made) // len(folders))
    for index, (folder, _) in enumerate(folders):
        last = index == len(folders) - 1
        count = entries - made if last else min(entries - made, rng.randint(average // 2, average * 3 // 2))
        for _ in range(count):
            with open(os.path.join(folder, unique(file_name(rng), names[folder])), "wb") as file:
                file.write(file_text(rng, most_bytes))
        made += count
    return made


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("--entries", type=int, default=100_000)
    parser.add_argument("--seed", type=int, default=4)
    parser.add_argument("--bytes", type=int, default=0)
    arguments = parser.parse_args()
    made = generate(arguments.folder, arguments.entries, random.Random(arguments.seed), arguments.bytes)
    print(f"{arguments.folder}: {made} entries")


if __name__ == "__main__":
    main()
