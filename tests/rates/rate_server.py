"""A stand-in web server for the rate tests, on 127.0.0.1 at a free port.

Serves the files of the folder given as its argument by their paths. Beside a file name:
  <path>.redirect  holds an address; the request is answered 302 to it;
  <path>.silent    the request is accepted and never answered.
Any other path answers 404. Prints its port on the first line of its output, then serves
until it is terminated.
"""
import http.server
import os
import socketserver
import sys
import threading

ROOT = os.path.abspath(sys.argv[1])


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        path = os.path.normpath(os.path.join(ROOT, self.path.split("?")[0].lstrip("/")))
        if not path.startswith(ROOT):
            self.send_error(404)
            return
        with open(os.path.join(ROOT, "requests.log"), "a", encoding="utf-8") as log:
            log.write(self.path + "\n")
        if os.path.isfile(path + ".silent"):
            threading.Event().wait(120)
            return
        if os.path.isfile(path + ".redirect"):
            with open(path + ".redirect", encoding="utf-8") as f:
                target = f.read().strip()
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "text/xml" if path.endswith(".xml") else "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
