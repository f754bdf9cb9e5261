#!/usr/bin/env python3
"""Writes measured figures into a page of docs/: replaces the text between the page's lines
<!-- figures NAME --> and <!-- end figures NAME --> with the text read from stdin.
   python3 scripts/doc_figures.py PAGE NAME < TEXT
The page is written only when its text changes."""
import re
import sys

page, name = sys.argv[1], sys.argv[2]
text = sys.stdin.read().strip()
with open(page, encoding="utf-8") as f:
    old = f.read()
block = re.compile(rf"(<!-- figures {re.escape(name)} -->\n).*?(\n<!-- end figures {re.escape(name)} -->)",
                   re.S)
if not block.search(old):
    sys.exit(f"{page} has no block of figures '{name}'")
new = block.sub(lambda m: m.group(1) + text + m.group(2), old)
if new != old:
    with open(page, "w", encoding="utf-8") as f:
        f.write(new)
