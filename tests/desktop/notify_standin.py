#!/usr/bin/python3
"""A stand-in for a desktop's notification server on a private session bus.

Owns org.freedesktop.Notifications, answers Notify as a server does (a replaced notification
keeps its id, a new one gets the next id) and appends one JSON line per call to LOG_FILE:
app_name, replaces_id, app_icon, summary, body, hints (each as text), expire_timeout and the
id it answered.

Usage: DBUS_SESSION_BUS_ADDRESS=... notify_standin.py LOG_FILE
It prints "ready" once it owns the name, and runs until terminated (SIGTERM).
"""
import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Server(dbus.service.Object):
    def __init__(self, bus, log_path):
        super().__init__(bus, PATH)
        self.log_path = log_path
        self.next_id = 1
        self.open_ids = set()

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
        if replaces_id in self.open_ids:
            nid = int(replaces_id)
        else:
            nid = self.next_id
            self.next_id += 1
            self.open_ids.add(nid)
        entry = {
            "app_name": str(app_name),
            "replaces_id": int(replaces_id),
            "app_icon": str(app_icon),
            "summary": str(summary),
            "body": str(body),
            "actions": [str(a) for a in actions],
            "hints": {str(k): str(v) for k, v in hints.items()},
            "expire_timeout": int(timeout),
            "id": nid,
        }
        with open(self.log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps(entry, ensure_ascii=False) + "\n")
        return dbus.UInt32(nid)

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, nid):
        self.open_ids.discard(int(nid))
        self.NotificationClosed(nid, 3)

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body", "body-markup"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("notify-standin", "Tunecatch tests", "1.0", "1.2")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: notify_standin.py LOG_FILE")
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    loop = GLib.MainLoop()
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    server = Server(bus, sys.argv[1])
    print("ready", flush=True)
    loop.run()
    del server, name


if __name__ == "__main__":
    main()
