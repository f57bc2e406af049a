# Reads and drives the running program over AT-SPI, as a screen reader does: the menu
# window's name, the thumbnails and toolbar pictures as buttons with a press action, no
# decoration or file names in the tree, and the board's slots with the focus on the cursor's
# slot and every swap told. Keys and the name box go through xdotool (real X input).
import functools
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

print = functools.partial(print, flush=True)
fouten = []


stap = "start"


def vastgelopen(*_):
    # A call that the program never answers: say where, rather than be killed unheard.
    print("FAIL: no answer over AT-SPI at step %r" % stap, file=sys.stderr)
    sys.exit(1)


signal.signal(signal.SIGALRM, vastgelopen)
signal.alarm(150)


def fout(tekst):
    fouten.append(tekst)
    print("FAIL:", tekst, file=sys.stderr)


def toets(*namen):
    for naam in namen:
        subprocess.run(["xdotool", "key", naam], check=True)
        time.sleep(0.15)


def boom(o, diepte=0):
    yield o, diepte
    for i in range(o.childCount):
        kind = o.getChildAtIndex(i)
        if kind is not None:
            yield from boom(kind, diepte + 1)


def programma():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Verfvonk":
            return app
    return None


def wacht(vind, seconden=15):
    eind = time.time() + seconden
    while time.time() < eind:
        try:
            gevonden = vind()
        except GLib.GError:
            # A busy program answers the bus late, or a window went while it was walked:
            # not found yet.
            gevonden = None
        if gevonden:
            return gevonden
        time.sleep(0.2)
    return None


def acties(o):
    try:
        a = o.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def druk(o):
    a = o.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == "Press":
            return a.doAction(i)
    return False


def zichtbaar(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


stap = "program on the bus"
app = wacht(programma, 30)
if not app:
    print("FAIL: the program is not on the accessibility bus", file=sys.stderr)
    sys.exit(1)

stap = "name box"
# The start-up screen, then the name box: answered as a child would, once it is there.
naambox = wacht(lambda: next((o for o in app if o is not None and o.name == "JE NAAM IS ..."), None), 30)
if not naambox:
    print("FAIL: no name box: %s" % [(o.getRoleName(), o.name) for o in app], file=sys.stderr)
    sys.exit(1)
# Typed once its field has the keyboard, however long the box takes to get it.
veld = wacht(lambda: next((o for o, _ in boom(naambox) if o.getState().contains(pyatspi.STATE_FOCUSED)), None), 30)
if not veld:
    print("FAIL: nothing in the name box has the keyboard", file=sys.stderr)
    sys.exit(1)
subprocess.run(["xdotool", "type", "--delay", "50", "Tom"], check=True)
toets("Return")

stap = "menu"
MENU = "VERFVONK - HOOFDMENU"
venster = wacht(lambda: next((o for o, _ in boom(app) if o.getRole() == pyatspi.ROLE_FRAME and o.name == MENU), None))
if not venster:
    fout("no window named %r; top: %s" % (MENU, [(o.getRoleName(), o.name) for o in app]))
    sys.exit(1)

# The caption scrolls every 600 ms; the name stays.
for _ in range(4):
    time.sleep(0.7)
    if venster.name != MENU:
        fout("the window's name follows the marquee: %r" % venster.name)
        break

knoppen = [o for o, _ in boom(venster) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and zichtbaar(o)]
namen = [k.name for k in knoppen]
werkbalk = ["Over TULPWERK", "MUZIEK : aan / uit", "ACHTERGRONDMUZIEK : maak je keuze", "HELP : Uitleg", "INSTELLINGEN", "MIJN ALBUM", "AFSLUITEN"]
# Painter and title.
duimpjes = [k for k in knoppen if k.name not in werkbalk and ": " in k.name]
if len(duimpjes) != 19:
    fout("%d thumbnails as buttons, not 19: %s" % (len(duimpjes), namen))
for tip in werkbalk:
    if tip not in namen:
        fout("toolbar button %r missing: %s" % (tip, namen))
for k in knoppen:
    if "Press" not in acties(k):
        fout("%r has no press action" % k.name)
for o, _ in boom(venster):
    if o.getRole() == pyatspi.ROLE_FILLER and zichtbaar(o):
        fout("a filler in the menu: %r" % o.name)
    if o.name.lower() in ("kader", "naambord"):
        fout("a file name as a name: %r (%s)" % (o.name, o.getRoleName()))

stap = "puzzle"
# A thumbnail pressed starts its puzzle; the board lists its slots.
BRUEGEL = "Pieter Bruegel de Oude: De jagers in de sneeuw"
bruegel = next((k for k in duimpjes if k.name == BRUEGEL), None)
if not bruegel:
    fout("no button %r" % BRUEGEL)
    sys.exit(1)
druk(bruegel)
bord = wacht(lambda: next((o for o, _ in boom(app) if o.getRole() == pyatspi.ROLE_LIST and o.name == "puzzel" and zichtbaar(o)), None))
if not bord:
    fout("no board after pressing the thumbnail")
    sys.exit(1)
if bord.childCount != 25:
    fout("the 5 x 5 board lists %d slots" % bord.childCount)
vakjes = [bord.getChildAtIndex(i) for i in range(bord.childCount)]
for i, v in enumerate(vakjes):
    r, k = i // 5 + 1, i % 5 + 1
    if v.getRole() != pyatspi.ROLE_LIST_ITEM or not (v.name.startswith("rij %d, kolom %d, " % (r, k)) and v.name.split(", ")[-1] in ("juist", "fout")):
        fout("slot %d reads %r (%s)" % (i + 1, v.name, v.getRoleName()))

stap = "keys on the board"
# The keys, with what the reader hears of them.
gehoord = []


def luister(e):
    naam = e.source.name if e.source is not None else ""
    if e.type.startswith("object:state-changed:focused") and e.detail1 == 1:
        gehoord.append(("focus", naam))
    elif e.type.startswith("object:property-change:accessible-name"):
        gehoord.append(("naam", naam))
    elif e.type.startswith("object:announcement"):
        gehoord.append(("melding", e.any_data))


stappen = [("Tab",), ("Right",), ("space", "Down", "space")]


def volgende():
    if stappen:
        toets(*stappen.pop(0))
        return True
    return False


pyatspi.Registry.registerEventListener(luister, "object:state-changed:focused", "object:property-change:accessible-name",
                                       "object:announcement")
def alles_gehoord():
    focussen = [n for soort, n in gehoord if soort == "focus"]
    veranderd = [n for soort, n in gehoord if soort == "naam"]
    return (any(n.startswith("rij 1, kolom 2, ") for n in focussen) and
            all(any(n.startswith(plek) for n in veranderd) for plek in ("rij 1, kolom 2, ", "rij 2, kolom 2, ")))


# The keys go out in order and the reader's events come when they come: listen until all
# that is awaited was heard, however busy the machine, or a minute has passed.
einde_luisteren = time.time() + 60


def genoeg():
    if (not stappen and alles_gehoord()) or time.time() > einde_luisteren:
        pyatspi.Registry.stop()
        return False
    return True


GLib.timeout_add(800, volgende)
GLib.timeout_add(200, genoeg)
pyatspi.Registry.start()

focussen = [n for soort, n in gehoord if soort == "focus"]
if not any(n.startswith("rij 1, kolom 2, ") for n in focussen):
    fout("the cursor's slot never took the focus: %s" % gehoord)
veranderd = [n for soort, n in gehoord if soort == "naam"]
for plek in ("rij 1, kolom 2, ", "rij 2, kolom 2, "):
    if not any(n.startswith(plek) for n in veranderd):
        fout("the swap was not told of %r: %s" % (plek, gehoord))

# Closed unsolved ("BEN JE ZEKER ?", answered yes), the information screen follows. What
# lies under the middle of its reading button is that button, not the title beside it.
stap = "information screen"
toets("Escape")
vraag = wacht(lambda: next((o for o, _ in boom(app) if o.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and
                            zichtbaar(o)), None), 60)
if not vraag:
    fout("Escape on the board asks nothing")
toets("Return")
LEES = ("Lees voor", "Voorlezen kan niet op deze computer")
lees = wacht(lambda: next((o for o, _ in boom(app) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name in LEES and zichtbaar(o)), None))
if not lees:
    fout("no reading button on the information screen")
else:
    vak = lees.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = vak.x + vak.width // 2, vak.y + vak.height // 2
    hier = next(o for o, _ in boom(app) if o.getRole() == pyatspi.ROLE_FRAME and zichtbaar(o))
    while hier is not None:
        dieper = hier.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        if dieper is None or dieper == hier:
            break
        hier = dieper
    if hier is None or hier.name not in LEES:
        fout("under the reading button's middle lies %s" % ((hier.getRoleName(), hier.name) if hier else None))

if fouten:
    sys.exit(1)
print("AT-SPI: menu, buttons, board and swap as a screen reader hears them")
