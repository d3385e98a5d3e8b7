#!/usr/bin/env python3
"""The fake printer's web server on 127.0.0.1: the three programs of the job
archive, answered from fixtures.

Usage: archive-server.py DIR PORTFILE [PORT]

Listens on PORT (default: a free port) and writes the port to PORTFILE. Every request line goes to
DIR/requests.log. The job list answers as DIR/scenario names (one of
JOB_LISTS below, "utf8" when the file is missing). Page pictures come from
DIR/page.tiff, DIR/page.png and DIR/page.jpg by job number (see PICTURES).
"""

import os
import struct
import sys
import zlib
from http.server import BaseHTTPRequestHandler, HTTPServer
from urllib.parse import parse_qs, urlsplit

JOBS = ("30\tQuarterly report\t12\tA4\t600 dpi\r\n"
        "4\tLetterhead\t1\tLetter\t1200 dpi\r\n"
        "100\t\tFlyer\t2\r\n"
        "x5\tBad id\t3\r\n"
        "7\tOnly a name\r\n"
        "\t\t8\tLeading tabs\t4\tA3\t\t600 dpi\textra\r\n\r\n")

FORMS = ("1\tLetterhead\t1\tA4\t600 dpi\r\n"
         "2\tInvoice\t9\tA4\t1200 dpi\r\n"
         "3\tBrochure\t25\tA3\t600 dpi\r\n"
         "8\tManual\t100\tLetter\t1200 dpi\r\n")

# Scenario: (body bytes, headers).
JOB_LISTS = {
    "utf8": ((JOBS + "9\tB\u00fcro\t1\r\n").encode("utf-8"), {"Content-Type": "text/plain; charset=UTF-8"}),
    "utf8-spelled": ((JOBS + "9\tB\u00fcro\t1\r\n").encode("utf-8"), {"Content-Type": "TEXT/PLAIN; CHARSET=Utf8"}),
    "charset-header": ((JOBS + "9\tB\u00fcro\t1\r\n").encode("utf-8"), {"Content-Type": "text/plain", "charset": "UTF-8"}),
    "mixed": (b"1\tB\xfcro\t1\r\n2\tB\xc3\xbcro\t2\r\n", {"Content-Type": "text/plain"}),
    "utf8-invalid": (b"1\tB\xfcro\t1\r\n2\tPlain\t2\r\n", {"Content-Type": "text/plain; charset=utf-8"}),
    "no-length": (JOBS.encode("ascii"), {"Content-Type": "text/plain", "Content-Length": None}),
    "oversized": (b"1\tBig\t1\r\n" * 600000, {"Content-Type": "text/plain"}),
    # The forms page's jobs: pictures for 1 to 3, a body that is no picture for 8.
    "forms": (FORMS.encode("utf-8"), {"Content-Type": "text/plain; charset=UTF-8"}),
    "forms-without-invoice": (FORMS.replace("2\tInvoice\t9\tA4\t1200 dpi\r\n", "").encode("utf-8"),
                              {"Content-Type": "text/plain; charset=UTF-8"}),
}


def huge_png():
    """A PNG whose header claims 100,000 by 100,000 pixels."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", 100000, 100000, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"\0" * 16))
            + chunk(b"IEND", b""))


def read(directory, name):
    with open(os.path.join(directory, name), "rb") as f:
        return f.read()


# Job number: (body, Content-Length header; None = the body's length,
# "omit" = no header).
def pictures(directory):
    return {
        1: (read(directory, "page.tiff"), None),
        2: (read(directory, "page.png"), None),
        3: (read(directory, "page.jpg"), None),
        4: (read(directory, "page.png"), "0"),
        5: (read(directory, "page.png"), "134217729"),
        6: (read(directory, "page.png"), "omit"),
        7: (huge_png(), None),
        8: (b"no picture at all", None),
        9: (read(directory, "page.png"), "-5"),
    }


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def answer(self, status, body, headers):
        self.send_response(status)
        length = headers.get("Content-Length", str(len(body)))
        for name, value in headers.items():
            if name != "Content-Length" and value is not None:
                self.send_header(name, value)
        if length is not None and length != "omit":
            self.send_header("Content-Length", length)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        directory = self.server.directory
        with open(os.path.join(directory, "requests.log"), "a", encoding="latin-1") as log:
            log.write(self.requestline + "\n")
        url = urlsplit(self.path)
        query = parse_qs(url.query, keep_blank_values=True)
        if url.path == "/cgi-bin/get_archive_jobs.cgi":
            try:
                scenario = read(directory, "scenario").decode().strip()
            except OSError:
                scenario = "utf8"
            body, headers = JOB_LISTS[scenario]
            self.answer(200, body, dict(headers))
        elif url.path == "/cgi-bin/get_bitmap.cgi":
            job = int(query.get("job", ["0"])[0])
            picture = pictures(directory).get(job)
            if picture is None:
                self.answer(404, b"no such job", {})
                return
            body, length = picture
            self.answer(200, body, {"Content-Type": "application/octet-stream",
                                    "Content-Length": length if length is not None else str(len(body))})
        elif url.path == "/cgi-bin/delete_archive_job.cgi":
            # Job 302 sends the client to a login page instead of deleting.
            if query.get("id") == ["302"]:
                self.answer(302, b"", {"Location": "/login.html"})
                return
            self.answer(200, b"deleted", {"Content-Type": "text/plain"})
        else:
            self.answer(404, b"not found", {})


def main():
    directory, port_file = sys.argv[1], sys.argv[2]
    port = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    server = HTTPServer(("127.0.0.1", port), Handler)
    server.directory = directory
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
