"""Renders Markdown documents to HTML as Python-Markdown does.

The documents come on standard input, each ended by a NUL character; their
HTML goes to standard output in the same order, each ended by a NUL.
"""
import sys

import markdown

documents = sys.stdin.buffer.read().decode("utf-8").split("\0")[:-1]
sys.stdout.buffer.write("".join(markdown.markdown(text) + "\0" for text in documents).encode("utf-8"))
