#!/usr/bin/env python3
"""Rejects an #include that runs against the directions between the layers (the READMEs of
platform/, ui/pc/Utils/ and ui/pc/libqml/ say them):

  - platform/ is the bottom: nothing in it includes a header of ui/.
  - ui/pc/Utils/ sits below the application: nothing in it includes the application classes'
    headers (application.h and the run-mode applications, startup.h); it reaches the running
    application through Utils/application_services.h.
  - ui/pc/libqml/ (the windows and QML items) sits above Utils/ and may include it; Utils/
    includes libqml/ only in the files of scripts/utils_including_libqml.txt, which await their
    move out of Utils/. The list only shrinks: a file new to it is an include against the rule.

Arguments: the tracked C++ files to check. Exit status 1 when one breaks a rule.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
UI_FOLDERS = ("Utils/", "libqml/", "Models/", "Providers/", "Dialogs/", "Widgets/")
APPLICATION_HEADERS = {
    "application.h",
    "kelo_application.h",
    "confroom_application.h",
    "lmc_application.h",
    "startup.h",
}


def ui_top_headers():
    folder = os.path.join(ROOT, "ui", "pc")
    return {name for name in os.listdir(folder) if name.endswith(".h")}


def listed_files(name):
    with open(os.path.join(ROOT, "scripts", name), encoding="utf-8") as listing:
        return {line.strip() for line in listing if line.strip() and not line.startswith("#")}


def main(paths):
    top_headers = ui_top_headers()
    utils_with_libqml = listed_files("utils_including_libqml.txt")
    faults = []
    for path in paths:
        relative = os.path.relpath(os.path.abspath(path), ROOT)
        in_platform = relative.startswith("platform/")
        in_utils = relative.startswith("ui/pc/Utils/")
        if not (in_platform or in_utils):
            continue
        with open(path, encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                local = os.path.exists(os.path.join(os.path.dirname(path), header))
                reason = None
                if in_platform and not local and (header.startswith(UI_FOLDERS) or header in top_headers):
                    reason = "platform/ includes nothing of ui/"
                elif in_utils and header in APPLICATION_HEADERS:
                    reason = "Utils/ reaches the application through Utils/application_services.h"
                elif in_utils and header.startswith("libqml/") and os.path.basename(path) not in utils_with_libqml:
                    reason = "libqml/ sits above Utils/ (scripts/utils_including_libqml.txt lists the files that still do)"
                if reason:
                    faults.append("%s:%d: #include \"%s\": %s" % (relative, number, header, reason))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
