#!/usr/bin/python3
"""A standard XMPP client on an outside server (prosody), for tst_chat_outside_server.

Signs in over loopback with STARTTLS, trusting the test's authority (--ca), with the password from
the environment (never the command line). It then does what the test writes on standard input,
one JSON object a line ({"do": "message", "to": ..., "text": ...}, "join", "upload", "quit"), and
reports what it did and what came as steps (see script_steps.py). Ends on "quit", standard input's
end or --seconds.
"""

import argparse
import asyncio
import json
import os
import sys
import urllib.request

import slixmpp

from script_steps import end_of, run_until_end, step


class OutsideClient(slixmpp.ClientXMPP):
    def __init__(self, args):
        super().__init__(args.jid, os.environ["OUTSIDE_CLIENT_PASSWORD"])
        self.args = args
        self.ca_certs = args.ca
        for plugin in ("xep_0030", "xep_0045", "xep_0066", "xep_0199", "xep_0363"):
            self.register_plugin(plugin)
        self.add_event_handler("session_start", self.started)
        self.add_event_handler("failed_auth", lambda _e: step("refused"))
        self.add_event_handler("message", self.message)
        self.add_event_handler("groupchat_message", self.room_message)
        self.ended = end_of(self)

    async def started(self, _event):
        self.send_presence()
        await self.get_roster(timeout=5)
        step("signed in", jid=str(self.boundjid))
        asyncio.ensure_future(self.commands())

    async def commands(self):
        loop = asyncio.get_event_loop()
        while True:
            line = await loop.run_in_executor(None, sys.stdin.readline)
            if not line:
                break
            command = json.loads(line)
            try:
                if not await self.run(command):
                    break
            except Exception as error:  # a failed command is said, and the client goes on
                step("failed", command=command.get("do"), error=repr(error))
        self.disconnect()

    async def run(self, command):
        what = command["do"]
        if what == "quit":
            return False
        if what == "message":
            self.send_message(mto=command["to"], mbody=command["text"], mtype="chat")
            step("sent", text=command["text"])
        elif what == "join":
            _own, subject, occupants, _history = await self["xep_0045"].join_muc_wait(
                command["room"], command["nick"], maxstanzas=0, timeout=10)
            step("joined", subject=subject["subject"],
                 occupants=sorted(str(p["from"].resource) for p in occupants))
        elif what == "room message":
            self.send_message(mto=command["room"], mbody=command["text"], mtype="groupchat")
            step("sent", text=command["text"])
        elif what == "upload":
            url = await self.upload(command["service"], command["path"])
            message = self.make_message(mto=command["to"], mbody=url, mtype="chat")
            message["oob"]["url"] = url
            message.send()
            step("uploaded", url=url)
        return True

    async def upload(self, service, path):
        # The slot by XEP-0363, the bytes by a plain PUT (the library's own upload needs aiohttp).
        with open(path, "rb") as file:
            data = file.read()
        slot = await self["xep_0363"].request_slot(
            service, os.path.basename(path), len(data), "application/octet-stream", timeout=10)
        put = slot["http_upload_slot"]["put"]
        request = urllib.request.Request(put["url"], data=data, method="PUT")
        request.add_header("Content-Type", "application/octet-stream")
        for header in put["headers"]:
            request.add_header(header["name"], header["value"])
        await asyncio.get_event_loop().run_in_executor(None, lambda: urllib.request.urlopen(request, timeout=10).read())
        return slot["http_upload_slot"]["get"]["url"]

    def message(self, msg):
        if msg["type"] in ("chat", "normal") and msg["body"]:
            step("received", text=msg["body"], sender=str(msg["from"].bare))

    def room_message(self, msg):
        if msg["body"]:
            step("room message", text=msg["body"], nick=str(msg["from"].resource))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--jid", required=True)
    parser.add_argument("--ca", required=True)
    parser.add_argument("--seconds", type=float, default=60)
    args = parser.parse_args()
    client = OutsideClient(args)
    client.connect(("127.0.0.1", args.port), use_ssl=False, force_starttls=True)
    return run_until_end(client.ended, args.seconds)


if __name__ == "__main__":
    sys.exit(main())
