#!/usr/bin/env python3
"""Writes a deterministic outline of N rows whose names come in many scripts, in
the benchmark driver's tab-separated format (level, is-super-item, expanded, icon,
name, description), for the text path at scale: shaping, fallback faces, both
directions, graphemes of several code points, collation.

Names are Latin with accents, Japanese, Korean, Chinese, Arabic, Hebrew,
Devanagari, Thai, Greek, Cyrillic and emoji (ZWJ sequences and skin tones among
them), alone or mixed with Latin and digits; descriptions likewise. The rows form
a tree of folders and files like gen_tree.py's.

usage: gen_scripts.py N [SEED]   (default seed 1)
"""
import random
import sys

WORDS = [
    "résumé", "Ünïcödé", "naïve", "straße", "Zoë", "Ångström", "façade",
    "日本語", "ファイル", "写真", "東京", "한국어", "파일", "서울", "中文", "文件",
    "مرحبا", "بالعالم", "ملف", "שלום", "עולם", "קובץ", "नमस्ते", "क्षत्रिय",
    "สวัสดี", "ครับ", "Ελληνικά", "Москва", "файл",
    "👨\u200d👩\u200d👧", "👍🏽", "🇯🇵", "😀", "e\u0301te\u0301",
    "notes", "file", "Report", "data", "Backup",
]
EXTS = ["", ".txt", ".jpg", ".pdf", ".md", ".png"]
DESCR = ["日本語のファイル", "ملف نصي", "קובץ טקסט", "Große Datei mit Umlauten äöü",
         "사진 모음", "Résumé draft 2024", "नमस्ते दुनिया", "ข้อความ", "Documents 👍🏽",
         "Fotos vom Urlaub", "Текстовый файл"]
ICONS = ["Paper", "CDPlayer", "BeIDE", "Midi"]


def name(rng):
    parts = [rng.choice(WORDS)]
    if rng.random() < 0.5:
        parts.append(rng.choice(WORDS))
    text = (" " if rng.random() < 0.5 else "_").join(parts)
    if rng.random() < 0.4:
        text += str(rng.randint(0, 120))
    return text


def main():
    n = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    out = []
    level = 0
    while len(out) < n:
        folder = rng.random() < 0.1 and level < 6
        if folder:
            out.append((level, 1, 1, "Folder", name(rng), rng.choice(DESCR)))
            level += 1
        else:
            out.append((level, 0, 0, rng.choice(ICONS), name(rng) + rng.choice(EXTS),
                        rng.choice(DESCR)))
            if level > 0 and rng.random() < 0.08:
                level -= 1
    sys.stdout.write("".join("\t".join(str(f) for f in row) + "\n" for row in out))


if __name__ == "__main__":
    main()
