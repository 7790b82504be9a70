#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""check_tool.py BUILD_DIR VERSION [--sanitized]: installs the build into a scratch prefix and drives the
installed `quor` as a user and a shell script would: command lines with their output, exit
status and standard error; answers streamed line by line; a terminal in another encoding."""
import os
import pty
import re
import select
import subprocess
import sys
import tempfile
import time
import unicodedata
import unittest

BUILD, VERSION = sys.argv[1], sys.argv[2]
SANITIZED = "--sanitized" in sys.argv[3:]
PREFIX = tempfile.mkdtemp(prefix="quor-tool-")
subprocess.run(["cmake", "--install", BUILD, "--prefix", PREFIX], check=True,
               stdout=subprocess.DEVNULL)
QUOR = os.path.join(PREFIX, "bin", "quor")
BASE_ENV = {k: v for k, v in os.environ.items()
            if not k.startswith(("NLS_", "LC_")) and k not in ("LANG", "ORACLE_HOME")}
BASE_ENV["LANG"] = "C.UTF-8"


def env(**extra):
    e = dict(BASE_ENV)
    e.update(extra)
    return e


def run(args, stdin=b"", **extra):
    return subprocess.run([QUOR] + args, input=stdin, capture_output=True, env=env(**extra),
                          timeout=60)


# (arguments, standard input, environment, standard output, status, standard error pattern)
CASES = [
    (["--version"], b"", {}, f"quor {VERSION}\n".encode(), 0, r"^$"),
    (["length", "abc", "Straße"], b"", {}, b"3 3\n6 7\n", 0, r"^$"),
    (["length", "--", "-h"], b"", {}, b"2 2\n", 0, r"^$"),
    (["--", "length", "-x"], b"", {}, b"2 2\n", 0, r"^$"),
    (["length"], b"ab\n\xc3\xa9\nlast", {}, b"2 2\n1 2\n4 4\n", 0, r"^$"),
    (["--hex", "length", "616263"], b"", {}, b"3 3\n", 0, r"^$"),
    (["find", "--hex", "62", "616263"], b"", {}, b"1\n", 0, r"^$"),
    (["words", "--hex", "--delim", "2c", "612c2c62"], b"", {}, b"61\t62\n", 0, r"^$"),
    (["words", "--delim", ",", "a,b,,c"], b"", {}, b"a\tb\tc\n", 0, r"^$"),
    (["mid", "1", "2", "Straße"], b"", {}, b"tr\n", 0, r"^$"),
    (["ident", "emp", "select"], b"", {}, b"0\t1\t0\tEMP\n1\t0\t0\tSELECT\n", 0, r"^$"),
    (["hex", "1aF0", "1a f0"], b"", {}, b"2 1af0\n2 1af0\n", 0, r"^$"),
    (["escape", "it's"], b"", {}, b"it''s\n", 0, r"^$"),
    (["date", "--format", "YYYY-MM-DD", "--to", "DD.MM.YYYY"], b"1998-01-05\n", {},
     b"05.01.1998\n", 0, r"^$"),
    (["date", "--format", "YYYY-MM-DD"], b"1998-01-05\n",
     {"NLS_DATE_FORMAT": "YYYY-MM-DD HH24:MI:SS"}, b"1998-01-05 00:00:00\n", 0, r"^$"),
    (["date", "--format", "YYYY-MM-DD"], b"1998-01-05\nnot a date\n1999-02-03\n", {},
     b"05-JAN-98\n03-FEB-99\n", 1, r"^quor: line 2: not a date"),
    (["message", "--prefix", "QUOR", "42"], b"", {}, b"QUOR-00042: Disk full\n", 0, r"^$"),
    (["msgbox", "Delete %s?", "emp"], b"", {}, b"OK\n", 0, r"Delete emp\?"),
    # Bad usage: one line naming the fault, status 2, nothing on standard output.
    (["message", "QUOR", "42", "extra"], b"", {}, b"", 2, r"^quor: unexpected argument 'extra'[^\n]*\n$"),
    (["message", "QUOR"], b"", {}, b"", 2, r"^quor: missing NUMBER[^\n]*\n$"),
    (["nosuch"], b"", {}, b"", 2, r"^quor: unknown command 'nosuch'[^\n]*\n$"),
    ([], b"", {}, b"", 2, r"^quor: missing COMMAND[^\n]*\n$"),
    (["--version", "extra"], b"", {}, b"", 2, r"^quor: unexpected argument 'extra'[^\n]*\n$"),
    (["length", "--bogus"], b"", {}, b"", 2, r"^quor: unknown option --bogus[^\n]*\n$"),
    (["words", "--delim"], b"", {}, b"", 2, r"^quor: option --delim needs a value[^\n]*\n$"),
    (["hex", "zz"], b"", {}, b"", 2, r"^quor: TEXT 1 is not hexadecimal[^\n]*\n$"),
    (["--hex", "length", "6g"], b"", {}, b"", 2, r"^quor: TEXT 1 is not hexadecimal[^\n]*\n$"),
    (["--hex", "length", "00"], b"", {}, b"", 2, r"^quor: TEXT 1 holds a NUL byte[^\n]*\n$"),
    (["mid", "x", "2", "abc"], b"", {}, b"", 2, r"^quor: FIRST is not a whole number[^\n]*\n$"),
    (["msgbox", "%d", "1"], b"", {}, b"", 2, r"^quor: FORMAT may hold only %s[^\n]*\n$"),
    # A line that cannot be taken is named; the others are answered; the status is 1.
    (["length"], b"a\x00b\nabc\n", {}, b"3 3\n", 1, r"^quor: line 1: holds a NUL byte\n$"),
    (["--hex", "length"], b"zz\n6162\n", {}, b"2 2\n", 1, r"^quor: line 1: not hexadecimal[^\n]*\n$"),
    (["hex"], b"zz\n1a\n", {}, b"1 1a\n", 1, r"^quor: line 1: not hexadecimal[^\n]*\n$"),
    # Pipes carry client-set bytes; arguments come in the locale's encoding.
    (["upper", "日本"], b"", {"NLS_LANG": "JAPANESE_JAPAN.JA16SJIS"}, b"\x93\xfa\x96\x7b\n", 0,
     r"^$"),
    (["length", "日本"], b"", {"NLS_LANG": "JAPANESE_JAPAN.JA16SJIS"}, b"2 4\n", 0, r"^$"),
    (["--raw", "length", "é"], b"", {"NLS_LANG": "AMERICAN_AMERICA.WE8MSWIN1252"}, b"2 2\n", 0,
     r"^$"),
    (["length", "é"], b"", {"NLS_LANG": "AMERICAN_AMERICA.WE8MSWIN1252"}, b"1 1\n", 0, r"^$"),
    (["length", "é"], b"", {"NLS_LANG": "AMERICAN_AMERICA.WE8MSWIN1252", "LANG": "C"},
     b"2 2\n", 0, r"^$"),
    (["length", "日本"], b"", {"NLS_LANG": "AMERICAN_AMERICA.WE8MSWIN1252"}, b"", 2,
     r"^quor: TEXT 1 '日本' has no form in WE8MSWIN1252"),
    (["length", "x"], b"", {"NLS_LANG": "KLINGON"}, b"1 1\n", 0, r"^quor: unknown NLS_LANG"),
]


class CommandLines(unittest.TestCase):
    def test_table(self):
        for args, stdin, extra, out, status, err in CASES:
            with self.subTest(args=args, stdin=stdin, env=extra):
                r = run(args, stdin, **extra)
                self.assertEqual(r.stdout, out)
                self.assertEqual(r.returncode, status)
                self.assertRegex(r.stderr.decode("utf-8", "replace"), err)

    def test_help(self):
        for args in (["--help"], ["-h"], ["help"]):
            with self.subTest(args=args):
                r = run(args)
                self.assertEqual(r.returncode, 0)
                text = r.stdout.decode()
                self.assertIn("usage: quor", text)
                self.assertIn("the characters and the bytes of each text", text)
                self.assertIn("exit status:", text)
        for args in (["length", "--help"], ["length", "-h"], ["help", "length"]):
            with self.subTest(args=args):
                r = run(args)
                self.assertEqual(r.returncode, 0)
                self.assertIn("usage: quor length", r.stdout.decode())
                self.assertIn("example:", r.stdout.decode())
        self.assertIn("IsOracleKeyword", run(["ident", "--help"]).stdout.decode())

    def test_msgbox_status(self):
        self.assertEqual(run(["msgbox", "--status", "--style", "okcancel", "Go?"]).returncode, 1)
        self.assertEqual(run(["msgbox", "--status", "--style", "yesno", "Go?"]).stdout, b"")

    def test_write_errors(self):
        with open("/dev/full", "wb") as full:
            r = subprocess.run([QUOR, "upper", "abc"], stdout=full, stderr=subprocess.PIPE,
                               env=env())
        self.assertEqual(r.returncode, 1)
        self.assertRegex(r.stderr.decode(), r"^quor: cannot write the output: [^\n]+\n$")
        # A reader that stops early ends the tool quietly.
        r = subprocess.run(["bash", "-c", f"yes abc | head -n 200000 | '{QUOR}' upper | head -n 1"],
                           capture_output=True, env=env())
        self.assertEqual(r.stdout, b"ABC\n")
        self.assertEqual(r.stderr, b"")

    def test_manual_page(self):
        page = os.path.join(PREFIX, "share", "man", "man1", "quor.1")
        with open(page) as f:
            text = f.read()
        self.assertIn(f"quor {VERSION}", text)
        self.assertIn("EXIT STATUS", text)


class Streaming(unittest.TestCase):
    def test_each_answer_before_the_next_line(self):
        p = subprocess.Popen([QUOR, "upper"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             env=env())
        try:
            for line in (b"first", b"second", b"third"):
                p.stdin.write(line + b"\n")
                p.stdin.flush()
                ready, _, _ = select.select([p.stdout], [], [], 10)
                self.assertTrue(ready, f"no answer to {line!r} while the input stays open")
                self.assertEqual(p.stdout.readline(), line.upper() + b"\n")
        finally:
            p.stdin.close()
            p.wait(timeout=10)
            p.stdout.close()
        self.assertEqual(p.returncode, 0)

    @unittest.skipIf(SANITIZED, "a sanitizer's quarantine keeps freed memory")
    def test_memory_stays_flat(self):
        # A million lines pass through without being held.
        source = subprocess.Popen(["bash", "-c", "yes abcdef | head -n 1000000"],
                                  stdout=subprocess.PIPE)
        p = subprocess.Popen([QUOR, "length"], stdin=source.stdout, stdout=subprocess.DEVNULL,
                             env=env())
        source.stdout.close()
        _, status, usage = os.wait4(p.pid, 0)
        p.returncode = os.waitstatus_to_exitcode(status)
        source.wait()
        self.assertEqual(p.returncode, 0)
        self.assertLess(usage.ru_maxrss, 40 * 1024)  # kilobytes; the lines alone are 7 MB


def on_terminal(args, **extra):
    """Runs quor with its standard output on a pseudo-terminal; returns what the terminal got."""
    master, slave = pty.openpty()
    p = subprocess.Popen([QUOR] + args, stdin=subprocess.DEVNULL, stdout=slave,
                         stderr=subprocess.DEVNULL, env=env(**extra))
    os.close(slave)
    got = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:
            break
        if not chunk:
            break
        got += chunk
    os.close(master)
    p.wait(timeout=30)
    return got.replace(b"\r\n", b"\n"), p.returncode


def columns(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else
               0 if unicodedata.category(c) in ("Mn", "Me", "Cf") else 1 for c in text)


class Terminal(unittest.TestCase):
    def test_client_set_shown_in_the_terminal_encoding(self):
        out, status = on_terminal(["upper", "日本"], NLS_LANG="JAPANESE_JAPAN.JA16SJIS")
        self.assertEqual(status, 0)
        self.assertEqual(out.decode("utf-8"), "日本\n")

    def test_what_the_terminal_cannot_show_is_escaped(self):
        out, _ = on_terminal(["--hex", "mid", "0", "9", "ff41"],
                             NLS_LANG="AMERICAN_AMERICA.AL32UTF8")
        self.assertEqual(out, b"ff41\n")  # hexadecimal output is never converted
        out, _ = on_terminal(["upper", "abc"], NLS_LANG="AMERICAN_AMERICA.AL32UTF8", LANG="C")
        self.assertEqual(out, b"ABC\n")
        master, slave = pty.openpty()
        p = subprocess.Popen([QUOR, "upper"], stdin=subprocess.PIPE, stdout=slave,
                             env=env(NLS_LANG="AMERICAN_AMERICA.AL32UTF8"))
        os.close(slave)
        # A byte that is no character, and control characters a terminal would obey.
        p.communicate(b"a\xffb\n\x1b[2Jc\x07\td\n", timeout=30)
        got = os.read(master, 4096).replace(b"\r\n", b"\n")
        os.close(master)
        self.assertEqual(got, b"A\\xffB\n\\x1b[2JC\\x07\tD\n")

    def test_tour_readable_and_aligned_in_every_language(self):
        for lang, sort in (("AMERICAN_AMERICA.AL32UTF8", None),
                           ("AMERICAN_AMERICA.US7ASCII", None),
                           ("ARABIC_EGYPT.AR8ISO8859P6", None),
                           ("AMERICAN_AMERICA.WE8MSWIN1252", None),
                           ("JAPANESE_JAPAN.JA16SJIS", None),
                           ("SIMPLIFIED CHINESE_CHINA.ZHS16GBK", None),
                           ("SIMPLIFIED CHINESE_CHINA.ZHS32GB18030", None),
                           ("KOREAN_KOREA.KO16MSWIN949", None),
                           ("TURKISH_TURKEY.WE8ISO8859P9", "XTURKISH"),
                           ("RUSSIAN_RUSSIA.CL8MSWIN1251", None)):
            extra = {"NLS_LANG": lang}
            if sort:
                extra["NLS_SORT"] = sort
            with self.subTest(lang=lang):
                out, status = on_terminal(["tour"], **extra)
                self.assertEqual(status, 0)
                text = out.decode("utf-8")  # readable: the terminal's own encoding
                self.assertNotIn("\\x", text)
                self.assertNotIn("??", text)
                # Samples of every width line up: the values start at column 33.
                lengths = [l for l in text.splitlines() if l.startswith("  length of ")]
                self.assertEqual(len(lengths), 3, text)
                for line in lengths:
                    k = next((k for k in range(len(line)) if columns(line[:k]) == 33), None)
                    self.assertIsNotNone(k, line)
                    self.assertEqual(line[k - 1:k + 1].count(" "), 1, line)
                if sort == "XTURKISH":
                    self.assertIn("İSTANBUL", text)
                if "JA16SJIS" in lang:
                    self.assertRegex(text, "[\u30a0-\u30ff\uff66-\uff9f]")  # kana
                if "949" in lang:
                    self.assertRegex(text, "[\uac00-\ud7a3]")  # hangul


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
