"""Renders Markdown documents to HTML as Python-Markdown does on static sites.

With the extensions that MkDocs turns on unless told otherwise: tables,
fenced code blocks and heading anchors.

The documents come on standard input, each ended by a NUL character; their
HTML goes to standard output in the same order, each ended by a NUL.
"""
import sys

import markdown

EXTENSIONS = ["tables", "fenced_code", "toc"]

documents = sys.stdin.buffer.read().decode("utf-8").split("\0")[:-1]
sys.stdout.buffer.write("".join(markdown.markdown(text, extensions=EXTENSIONS) + "\0" for text in documents).encode("utf-8"))
