#!/usr/bin/env python3
"""The published JSON Schema against the real export and import.

Every export validates against the schema (a check of the schema itself
first); every document of a table of faults, each made from a valid export,
is refused by the schema and by pandolin-cli import alike.

usage: json_schema_test.py PANDOLIN_CLI SCHEMA EXAMPLES_DIR
"""
import atexit
import copy
import json
import os
import shutil
import subprocess
import sys
import tempfile

import jsonschema

cli, schema_path, examples = sys.argv[1:4]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
work = tempfile.mkdtemp()
atexit.register(shutil.rmtree, work, ignore_errors=True)
env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"))
failures = []


def run(*arguments, stdin=None):
    return subprocess.run([cli, *arguments], input=stdin, capture_output=True, env=env, timeout=60)


def export(project):
    result = run("export", project, "-o", "-")
    if result.returncode != 0:
        sys.exit(f"export of {project} failed: {result.stderr.decode()}")
    return result.stdout


def imports(text):
    path = os.path.join(work, "in.json")
    with open(path, "wb") as f:
        f.write(text)
    return run("import", path, "-o", os.path.join(work, "out.pdl"), "-q").returncode == 0


# The projects exported: the sample, a new one, and one holding bytes that
# are no Shift-JIS character, deep files and several history rows.
new_project = os.path.join(work, "new.pdl")
run("new", new_project)
odd = json.loads(export(os.path.join(examples, "sample.pdl")))
odd["name"] = "a\udc80b\udcff"
odd["summary"] = ["one", "", "two"]
odd["files"] = [{"level": 1, "name": "/T", "comment": ""}, {"level": 2, "name": "a", "comment": "x\udc81"},
                {"level": 3, "name": "b", "comment": ""}, {"level": 2, "name": "c", "comment": ""}]
odd["history"] = [{"date": "d", "text": "t", "version": "v"}] * 3
readme_txt = {"file_name": "ReadMe.txt", "format": "text", "encoding": "shift_jis", "byte_order_mark": False,
              "line_end": "crlf", "shift_jis_line_end": "crlf", "compatible": True, "closing_block": None,
              "leave_out_empty_items": True}
odd["outputs"] = [readme_txt, dict(readme_txt, file_name="README.md", format="markdown", closing_block=True)]
odd["download_url"] = "https://example.org/tool/"
odd_text = json.dumps(odd, ensure_ascii=True).encode()
odd_project = os.path.join(work, "odd.pdl")
if run("import", "-", "-o", odd_project, stdin=odd_text).returncode != 0:
    sys.exit("the project with escapes does not import")

exports = {}
for project in (os.path.join(examples, "sample.pdl"), new_project, odd_project):
    text = export(project)
    exports[project] = json.loads(text)
    errors = [error.message for error in validator.iter_errors(exports[project])]
    if errors:
        failures.append(f"the export of {os.path.basename(project)} is refused: {errors[:3]}")
    if not imports(text):
        failures.append(f"the export of {os.path.basename(project)} does not import")

sample = exports[os.path.join(examples, "sample.pdl")]

# jq reads the escapes as U+FFFD, as the README says.
shown = subprocess.run(["jq", "-r", ".name"], input=export(odd_project), capture_output=True, timeout=60)
if shown.stdout.decode() != "a\ufffdb\ufffd\n":
    failures.append(f"jq shows the escaped name as {shown.stdout!r}")


def changed(change):
    document = copy.deepcopy(sample)
    change(document)
    return document


faults = {
    "another format": lambda d: d.update(format="other"),
    "version 2": lambda d: d.update(version=2),
    "a missing key": lambda d: d.pop("summary"),
    "an unknown key": lambda d: d.update(extra=""),
    "an author without its mail": lambda d: d["author"].pop("mail"),
    "an unknown author key": lambda d: d["author"].update(fax=""),
    "a number as a text": lambda d: d.update(name=1),
    "a line that is no string": lambda d: d.update(notes=["a", 2]),
    "22 line counts": lambda d: d["item_lines"].pop(),
    "24 indents": lambda d: d["item_indents"].append(0),
    "a negative count": lambda d: d.update(line1_count=-1),
    "a count past 32 bits": lambda d: d.update(line2_count=4294967296),
    "a text as a count": lambda d: d.update(line1_count="3"),
    "an empty sequence entry": lambda d: d["sequence_codes"].append(""),
    "a history row of three keys and one more": lambda d: d["history"][0].update(extra=""),
    "a history row without its date": lambda d: d["history"][0].pop("date"),
    "a file at level 0": lambda d: d["files"][0].update(level=0),
    "a file without its comment": lambda d: d["files"][0].pop("comment"),
    "files that are no array": lambda d: d.update(files={}),
    "an author that is no object": lambda d: d.update(author=[]),
    "an output of an unknown format": lambda d: d.update(outputs=[dict(readme_txt, format="html")]),
    "an output of an unknown encoding": lambda d: d.update(outputs=[dict(readme_txt, encoding="utf-16")]),
    "an output of an unknown line end": lambda d: d.update(outputs=[dict(readme_txt, line_end="cr")]),
    "an output without its format": lambda d: d.update(outputs=[{k: v for k, v in readme_txt.items() if k != "format"}]),
    "a byte-order mark of null": lambda d: d.update(outputs=[dict(readme_txt, byte_order_mark=None)]),
    "a download address that is a number": lambda d: d.update(download_url=1),
    "a tab in the download address": lambda d: d.update(download_url="https://example.org/\tx"),
}
for what, change in faults.items():
    document = changed(change)
    if validator.is_valid(document):
        failures.append(f"the schema takes {what}")
    if imports(json.dumps(document, ensure_ascii=False).encode()):
        failures.append(f"import takes {what}, which the schema refuses")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{len(exports)} exports valid, {len(faults)} faults refused by the schema and by import")
