#!/usr/bin/python3
"""A standard XMPP client against the simulated server, for tst_chat_standard_client.

Signs in over loopback with the account's password (from the environment, never the command line),
asks the server what it is, joins a room and chats with a peer; or, with --presence, shows itself
away, fetches the peer's vCard, asks to see the peer's presence and waits for the answer, the
roster push (then reads the whole roster again) and the peer's presence, then chats with receipts
and typing both ways. Each step it has done is a line "STEP <json>" on standard output (see
script_steps.py). Exits 0 when the peer's answer came, 1 on any failure, within the time given.
"""

import argparse
import asyncio
import os
import sys

import slixmpp

from script_steps import end_of, run_until_end, step


class StandardClient(slixmpp.ClientXMPP):
    def __init__(self, args):
        super().__init__(args.jid, os.environ["STANDARD_CLIENT_PASSWORD"])
        self.args = args
        self.failed = False
        for plugin in ("xep_0030", "xep_0045", "xep_0054", "xep_0085", "xep_0092", "xep_0184", "xep_0199"):
            self.register_plugin(plugin)
        # Receipts are asked for on the one message that wants one, and answered by the test.
        self["xep_0184"].auto_request = False
        self["xep_0184"].auto_ack = False
        self.events = []  # (name, payload) in the order they came
        self.new_event = asyncio.Event()
        for event in ("roster_update", "receipt_received", "chatstate_composing", "presence_available",
                      "presence_unavailable"):
            self.add_event_handler(event, lambda payload, event=event: self.note(event, payload))
        for event in ("presence_subscribed", "presence_unsubscribed"):
            self.add_event_handler(event, lambda payload: self.note("presence_answer", payload))
        # Plain sign-in without TLS: the server listens on loopback only.
        self["feature_mechanisms"].unencrypted_plain = True
        self.add_event_handler("session_start", self.started)
        self.add_event_handler("failed_auth", self.refused)
        self.add_event_handler("message", self.message)
        self.ended = end_of(self)

    def refused(self, _event):
        step("refused")
        self.failed = True
        self.disconnect()

    def note(self, event, payload):
        self.events.append((event, payload))
        self.new_event.set()

    async def wait_event(self, wanted, accept=lambda _payload: True, seconds=10, after=0):
        """The first event of that name from position `after` on that the check accepts, with
        its position."""
        async def find():
            while True:
                for position in range(after, len(self.events)):
                    event, payload = self.events[position]
                    if event == wanted and accept(payload):
                        return position, payload
                self.new_event.clear()
                await self.new_event.wait()
        return await asyncio.wait_for(find(), seconds)

    async def presence_run(self):
        peer = self.args.peer
        self.send_presence(pshow="away", pstatus="Outside and away")
        step("presence sent")
        await self.get_roster(timeout=5)
        card = await self["xep_0054"].get_vcard(jid=peer, timeout=5)
        vcard = card["vcard_temp"]
        step("vcard", name=vcard["FN"], title=vcard["TITLE"])
        self.send_presence(pto=peer, ptype="subscribe")
        step("subscription asked")
        asked_at = len(self.events)
        answered_at, answer = await self.wait_event(
            "presence_answer", lambda p: p["from"].bare == peer, 20, asked_at)
        kind = answer["type"]
        step("answer", kind=kind, sender=str(answer["from"]))
        _, roster = await self.wait_event(
            "roster_update", lambda iq: iq["type"] == "set" and peer in [str(j) for j in iq["roster"]["items"]]
            and not iq["roster"]["items"][peer]["ask"], after=asked_at)
        step("roster push", subscription=roster["roster"]["items"][peer]["subscription"])
        # The whole roster, asked for again, says what the push said.
        answer = await self.get_roster(timeout=5)
        items = answer["roster"]["items"]
        step("roster", subscriptions={str(jid): items[jid]["subscription"] for jid in items})
        if kind == "unsubscribed":
            _, gone = await self.wait_event(
                "presence_unavailable", lambda p: p["from"].bare == peer and p["from"].resource != "world",
                after=answered_at)
            step("peer gone", resource=gone["from"].resource)
            self.disconnect()
            return
        _, seen = await self.wait_event(
            "presence_available", lambda p: p["from"].bare == peer and p["from"].resource != "world",
            after=answered_at)
        step("peer presence", resource=seen["from"].resource, show=seen["show"])
        message = self.make_message(mto=peer, mbody=self.args.text, mtype="chat")
        message["request_receipt"] = True
        message.send()
        step("sent", text=self.args.text, id=message["id"])
        _, receipt = await self.wait_event("receipt_received", lambda m: m["from"].bare == peer)
        step("receipt", id=receipt["receipt"])
        composing = self.make_message(mto=peer, mtype="chat")
        composing["chat_state"] = "composing"
        composing.send()
        step("typing sent")
        await self.wait_event("chatstate_composing", lambda m: m["from"].bare == peer, 20)
        step("peer typing")

    async def started(self, _event):
        if self.args.presence:
            try:
                step("signed in", jid=str(self.boundjid))
                await self.presence_run()
            except Exception as error:  # any failed step ends the run, said on stdout
                step("failed", error=repr(error))
                self.failed = True
                self.disconnect()
            return
        try:
            step("signed in", jid=str(self.boundjid))
            self.send_presence()
            await self.get_roster(timeout=5)
            domain = self.boundjid.domain
            info = await self["xep_0030"].get_info(jid=domain, timeout=5)
            step("features", features=sorted(info["disco_info"]["features"]))
            await self["xep_0199"].ping(jid=domain, timeout=5)
            step("pong")
            version = await self["xep_0092"].get_version(domain, timeout=5)
            software = version["software_version"]
            step("version", name=software["name"], version=software["version"], os=software["os"])
            if self.args.ask_version:
                answer = await self["xep_0092"].get_version(self.args.ask_version, timeout=5)
                software = answer["software_version"]
                # No <os/> at all, or an empty one.
                os_element = software.xml.find("{jabber:iq:version}os")
                step("peer version", name=software["name"],
                     os=(os_element.text or "") if os_element is not None else "")
            for contact in self.args.subscribe:
                answered = asyncio.get_event_loop().create_future()
                for kind in ("subscribed", "unsubscribed"):
                    self.add_event_handler(
                        "presence_" + kind,
                        lambda p, kind=kind, contact=contact, answered=answered: p["from"].bare == contact and not answered.done()
                        and answered.set_result(kind))
                self.send_presence(pto=contact, ptype="subscribe")
                step("subscription", contact=contact, answer=await asyncio.wait_for(answered, 5))
            if self.args.room:
                _own, subject, occupants, _history = await self["xep_0045"].join_muc_wait(
                    self.args.room, self.args.nick, maxstanzas=0, timeout=5)
                step("joined", subject=subject["subject"],
                     occupants=sorted(str(p["from"].resource) for p in occupants))
            self.send_message(mto=self.args.peer, mbody=self.args.text, mtype="chat")
            step("sent", text=self.args.text)
        except Exception as error:  # any failed step ends the run, said on stdout
            step("failed", error=repr(error))
            self.failed = True
            self.disconnect()

    def message(self, msg):
        if msg["type"] in ("chat", "normal") and msg["body"] and msg["from"].bare == self.args.peer:
            step("received", text=msg["body"], sender=str(msg["from"]))
            self.disconnect()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--jid", required=True)
    parser.add_argument("--peer", required=True)
    parser.add_argument("--text", required=True)
    parser.add_argument("--room", default="")
    parser.add_argument("--subscribe", action="append", default=[])
    parser.add_argument("--nick", default="outside")
    parser.add_argument("--ask-version", default="", help="a full address whose software version to ask")
    parser.add_argument("--presence", action="store_true")
    parser.add_argument("--seconds", type=float, default=20)
    args = parser.parse_args()
    client = StandardClient(args)
    client.connect(("127.0.0.1", args.port), use_ssl=False, force_starttls=False, disable_starttls=True)
    return 1 if run_until_end(client.ended, args.seconds) or client.failed else 0


if __name__ == "__main__":
    sys.exit(main())
