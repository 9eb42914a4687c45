"""Stand-in HTTPS server for the register, error-report and update tests, on 127.0.0.1.

The scenario file (JSON) maps "METHOD path" to an answer: {"status": 200, "body": "...",
"content_type": "...", "delay": seconds}; "body_file" sends that file's bytes instead of
"body", and "cut_after" announces the whole body but sends only that many bytes before it
closes the connection. "METHOD path#2" answers the second request to that path, and so on.
Unknown paths get 404. Every request is appended to the log file as one JSON line: method,
path, headers, body. Prints READY once it listens; stops on SIGTERM.
"""

import argparse
import json
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from stand_in_common import announce_and_wait, server_context


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--log", required=True)
    return parser.parse_args()


def make_handler(scenario, log_path):
    counts = {}
    lock = threading.Lock()

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *unused):
            pass

        def answer(self, method):
            length = int(self.headers.get("Content-Length") or 0)
            body = self.rfile.read(length) if length else b""
            key = "%s %s" % (method, self.path)
            with lock:
                counts[key] = counts.get(key, 0) + 1
                with open(log_path, "a", encoding="utf-8") as log:
                    log.write(json.dumps({"method": method, "path": self.path,
                                          "headers": {k: v for k, v in self.headers.items()},
                                          "body": body.decode("utf-8", "replace")}, ensure_ascii=False) + "\n")
                number = counts[key]
            reply = scenario.get("%s#%d" % (key, number)) or scenario.get(key)
            if reply is None:
                reply = {"status": 404, "body": "not found"}
            time.sleep(reply.get("delay", 0))
            if "body_file" in reply:
                with open(reply["body_file"], "rb") as source:
                    data = source.read()
            else:
                data = reply.get("body", "").encode(reply.get("encoding", "utf-8"))
            self.send_response(reply.get("status", 200))
            self.send_header("Content-Type", reply.get("content_type", "application/json; charset=utf-8"))
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            if "cut_after" in reply:
                self.wfile.write(data[:reply["cut_after"]])
                self.wfile.flush()
                self.close_connection = True
                self.connection.shutdown(2)
                return
            self.wfile.write(data)

        def do_GET(self):
            self.answer("GET")

        def do_POST(self):
            self.answer("POST")

    return Handler


def main():
    args = parse_arguments()
    with open(args.scenario, encoding="utf-8") as f:
        scenario = json.load(f)
    server = ThreadingHTTPServer(("127.0.0.1", args.port), make_handler(scenario, args.log))
    server.daemon_threads = True
    server.socket = server_context(args.cert, args.key).wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    announce_and_wait()
    server.shutdown()


if __name__ == "__main__":
    main()
