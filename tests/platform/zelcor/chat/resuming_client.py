#!/usr/bin/python3
"""A standard XMPP client with stream management (XEP-0198) against the simulated server, for
tst_chat_standard_client.

Signs in over loopback with the account's password (from the environment), asks for resumption
("managed"), and when its connection breaks ("connection lost") connects again and resumes its
stream ("resumed"; a new binding would be "bound" again). It reports the peer's messages
("received") and ends after the one whose text is --last. Steps as in script_steps.py.
"""

import argparse
import asyncio
import os
import sys

import slixmpp

from script_steps import run_until_end, step


class ResumingClient(slixmpp.ClientXMPP):
    def __init__(self, args):
        super().__init__(args.jid, os.environ["STANDARD_CLIENT_PASSWORD"])
        self.args = args
        self.register_plugin("xep_0198")
        self["feature_mechanisms"].unencrypted_plain = True
        self.broken = False
        self.finishing = False
        self.ended = asyncio.get_event_loop().create_future()
        self.add_event_handler("session_bind", lambda _jid: step("bound"))
        self.add_event_handler("session_start", self.started)
        self.add_event_handler("sm_enabled", lambda stanza: step("managed", resumable=bool(stanza["resume"])))
        self.add_event_handler("session_resumed", lambda _stanza: step("resumed"))
        self.add_event_handler("failed_auth", lambda _event: self.end())
        self.add_event_handler("disconnected", self.dropped)
        self.add_event_handler("connection_failed", lambda _event: self.end())
        self.add_event_handler("message", self.message)

    def end(self):
        if not self.ended.done():
            self.ended.set_result(True)

    def open(self):
        self.connect(("127.0.0.1", self.args.port), use_ssl=False, force_starttls=False, disable_starttls=True)

    def started(self, _event):
        self.send_presence()
        step("signed in", jid=str(self.boundjid))

    def dropped(self, _event):
        if self.finishing or self.broken:
            self.end()
            return
        self.broken = True
        step("connection lost")
        self.open()

    def message(self, msg):
        if msg["type"] in ("chat", "normal") and msg["body"] and msg["from"].bare == self.args.peer:
            step("received", text=msg["body"])
            if msg["body"] == self.args.last:
                self.finishing = True
                self.disconnect()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--jid", required=True)
    parser.add_argument("--peer", required=True)
    parser.add_argument("--last", required=True)
    parser.add_argument("--seconds", type=float, default=20)
    args = parser.parse_args()
    client = ResumingClient(args)
    client.open()
    return run_until_end(client.ended, args.seconds) or (0 if client.finishing else 1)


if __name__ == "__main__":
    sys.exit(main())
