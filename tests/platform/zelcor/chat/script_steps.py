"""What the chat tests' slixmpp scripts share: their report of a step, and their end.

A step is a line "STEP <json>" on standard output, which the test reads; anything else there (the
library's own output) is to be ignored. A script runs until its client's connection ends, or never
came, or its time is up (a step "timeout").
"""

import asyncio
import json


def step(what, **details):
    print("STEP " + json.dumps(dict(details, step=what)), flush=True)


def end_of(client):
    """A future done once the client's connection has ended or could not be made."""
    ended = asyncio.get_event_loop().create_future()

    def end(_event):
        if not ended.done():
            ended.set_result(True)

    for event in ("disconnected", "connection_failed"):
        client.add_event_handler(event, end)
    return ended


def run_until_end(ended, seconds):
    """0 when the connection ended within the seconds, 1 (and a step "timeout") when not."""
    try:
        asyncio.get_event_loop().run_until_complete(asyncio.wait_for(ended, seconds))
    except asyncio.TimeoutError:
        step("timeout")
        return 1
    return 0
