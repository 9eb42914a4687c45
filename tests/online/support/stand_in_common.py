"""What the stand-in servers share: the server's TLS context, and the life after start."""

import signal
import ssl
import threading


def server_context(cert, key):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    return context


def announce_and_wait():
    """Tells the test the server listens, then waits until the test stops it (SIGTERM)."""
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *unused: stop.set())
    print("READY", flush=True)
    while not stop.wait(0.2):
        pass
