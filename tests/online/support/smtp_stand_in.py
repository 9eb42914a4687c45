"""Stand-in SMTP server for the mail tests (aiosmtpd on 127.0.0.1).

Modes: "implicit" (TLS from the first byte), "starttls" (STARTTLS required before AUTH) and
"plain" (no TLS offered at all). Only AUTH LOGIN with the given user and password is
accepted. Each accepted message is stored as N.eml with N.json beside it: the envelope
and what Python's own e-mail parser reads from the message. Every AUTH attempt appends a
line to auth.log. The first --refuse-data messages are refused at DATA.
Prints READY once it listens; stops on SIGTERM.
"""

import argparse
import email
import email.policy
import hashlib
import json
import os
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

from stand_in_common import announce_and_wait, server_context


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--mode", choices=["implicit", "starttls", "plain"], required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--refuse-data", type=int, default=0)
    parser.add_argument("--no-summary", action="store_true",
                        help="store the raw message only (for timing the client)")
    return parser.parse_args()


class Recorder:
    def __init__(self, out, refuse, summary=True):
        self.out = out
        self.refuse = refuse
        self.summary = summary
        self.count = 0
        self.lock = threading.Lock()

    async def handle_DATA(self, server, session, envelope):
        with self.lock:
            if self.refuse > 0:
                self.refuse -= 1
                return "554 Transaction failed"
            self.count += 1
            number = self.count
        raw = envelope.original_content or envelope.content
        with open(os.path.join(self.out, "%d.eml" % number), "wb") as f:
            f.write(raw)
        if not self.summary:
            return "250 OK"
        message = email.message_from_bytes(raw, policy=email.policy.default)
        summary = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "subject": str(message["subject"]),
            "from_name": message["from"].addresses[0].display_name,
            "from_address": message["from"].addresses[0].addr_spec,
            "to": [str(a) for a in message["to"].addresses],
            "content_type": message.get_content_type(),
            "charset": message.get_param("charset"),
            "body": None,
            "attachments": [],
        }
        for part in message.walk():
            if part.is_multipart():
                continue
            if part.get_content_disposition() == "attachment":
                data = part.get_payload(decode=True)
                summary["attachments"].append({
                    "filename": part.get_filename(),
                    "content_type": part.get_content_type(),
                    "size": len(data),
                    "sha256": hashlib.sha256(data).hexdigest(),
                })
            elif part.get_content_type() == "text/plain" and summary["body"] is None:
                summary["body"] = part.get_content().replace("\r\n", "\n")
        with open(os.path.join(self.out, "%d.json" % number), "w", encoding="utf-8") as f:
            json.dump(summary, f, ensure_ascii=False)
        return "250 OK"


def make_authenticator(user, password, out):
    def authenticate(server, session, envelope, mechanism, auth_data):
        accepted = (mechanism == "LOGIN" and isinstance(auth_data, LoginPassword)
                    and auth_data.login.decode() == user and auth_data.password.decode() == password)
        with open(os.path.join(out, "auth.log"), "a") as f:
            f.write("%s %s\n" % (mechanism, "ok" if accepted else "refused"))
        if accepted:
            return AuthResult(success=True)
        # handled=False makes the server answer 535; otherwise it would send nothing.
        return AuthResult(success=False, handled=False)
    return authenticate


def main():
    args = parse_arguments()
    context = server_context(args.cert, args.key) if args.mode != "plain" else None
    options = dict(hostname=args.host, port=args.port,
                   authenticator=make_authenticator(args.user, args.password, args.out),
                   auth_exclude_mechanism=["PLAIN"])
    if args.mode == "implicit":
        controller = Controller(Recorder(args.out, args.refuse_data, not args.no_summary), ssl_context=context,
                                auth_require_tls=False, **options)
    elif args.mode == "starttls":
        controller = Controller(Recorder(args.out, args.refuse_data, not args.no_summary), tls_context=context,
                                require_starttls=True, auth_require_tls=True, **options)
    else:
        controller = Controller(Recorder(args.out, args.refuse_data, not args.no_summary), auth_require_tls=False, **options)
    controller.start()
    announce_and_wait()
    controller.stop()


if __name__ == "__main__":
    main()
