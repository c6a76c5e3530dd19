#!/usr/bin/env python3
"""Writes the Phobos and Mars campaign rooms' creation code from placed_codes.tsv.

Each row of placed_codes.tsv is one placed instance's creation code: its room, code number, instance id,
object and settings in statement order. The settings are written as the rows read:

    FIELD = NUMBER | "TEXT" | room_speed × NUMBER      one assignment to the instance's own field
    FIELD queue: ID, ID, ...                           one ds_queue_enqueue on FIELD per id, in order
    FIELD list: ID, ID, ...                            one ds_list_add on FIELD per id, in order
    [then] SCRIPT [with NUMBER]                        a script called with the instance as self

separated by "; " or ", "; a note in brackets after a value or an id is kept as a comment.

Out: game/rooms/<room>.cpp for every room (its room code the shared campaign body, then its placed
instances' codes in code order), and tests/game/rooms/CampaignRoomCodes.h, the same rows as a table that
the rooms' table test runs. The build does not run this; run it from the repository's top after editing
the rows (python3 tools/campaignrooms/make_rooms.py) and check in what it writes.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))

ROOMS = [f"rm_CPho_{n}" for n in range(1, 9)] + [f"rm_CMar_{n}" for n in range(1, 13)]

PURPOSE = {
    "rm_CPho_1": "the marine escort under a capital ship, its power vaults, laser trip, drill ambush and spawners",
    "rm_CPho_2": "the assault on five shielded solar plants, their generators, levers, pistons and drill ambush",
    "rm_CPho_3": "the assault on four miners' headquarters, with lever doors, a power node and a drill ambush",
    "rm_CPho_4": "the demolition by rockfall: bomb targets set off chains of rock droppers",
    "rm_CPho_5": "the raid on three communications buildings and the power dispenser",
    "rm_CPho_6": "the artillery attack on a capital ship: target lists, hit points, push buttons and checkpoints",
    "rm_CPho_7": "the defence of two capital ships against artillery on the ground",
    "rm_CPho_8": "the defence of a capital ship against the miners' missile launchers",
    "rm_CMar_1": "the brain-harvester mission with its shielded spawners and lever door",
    "rm_CMar_2": "the demolition and marine escort: bomb targets, bomb holes and the explosives dispenser",
    "rm_CMar_3": "the cog and door machinery mission",
    "rm_CMar_4": "the see-saw, power node and piston machinery mission",
    "rm_CMar_5": "the restart of four cog machines, counted by a counting trigger",
    "rm_CMar_6": "the hostage rescue with its wheel switch and piston doors",
    "rm_CMar_7": "the assault on three miners' headquarters",
    "rm_CMar_8": "the heavy-water mission with its lever door",
    "rm_CMar_9": "the brain-harvester mission with its drill ambushes",
    "rm_CMar_10": "the defence of two capital ships against missile launchers",
    "rm_CMar_11": "the defence against six boarding pods with timed launches and shield inverters",
    "rm_CMar_12": "held by the shared campaign body alone, the room having no placed instances",
}


def split_top(text, sep):
    """Splits on sep outside quotes and brackets."""
    parts, depth, quoted, cur, i = [], 0, False, "", 0
    while i < len(text):
        c = text[i]
        if c == '"':
            quoted = not quoted
        if not quoted:
            if c == "(":
                depth += 1
            elif c == ")":
                depth -= 1
            elif depth == 0 and text.startswith(sep, i):
                parts.append(cur)
                cur, i = "", i + len(sep)
                continue
        cur += c
        i += 1
    parts.append(cur)
    return [p.strip() for p in parts if p.strip()]


NOTE = re.compile(r'\s*\(((?:[^()"]|"[^"]*")*)\)\s*$')


def value_and_note(text):
    m = NOTE.search(text)
    if not m:
        return text.strip(), None
    return text[: m.start()].strip(), m.group(1)


NUMBER = r"-?\d+(?:\.\d+)?"


def parse(settings, where):
    """The statements of one row: (op, field, value, note) with op set/text/speed/enqueue/add/call."""
    out = []
    for seg in split_top(settings, "; "):
        m = re.match(r"^(\w+) (queue|list): (.*)$", seg)
        if m:
            field, kind, rest = m.groups()
            rest, shared = value_and_note(rest) if re.search(r"\((each|all) [^()]*\)$", rest) else (rest, None)
            shared = re.sub(r"^(each|all) ", "", shared) if shared else None
            for item in split_top(rest, ", "):
                number, note = value_and_note(item)
                if not re.fullmatch(r"\d+", number):
                    sys.exit(f"{where}: not an id: {item}")
                out.append(("enqueue" if kind == "queue" else "add", field, number, note or shared))
            continue
        for item in split_top(seg, ", "):
            m = re.fullmatch(r"(?:then )?(\w+)(?: with (" + NUMBER + r"))?", item)
            if m and " = " not in item:
                out.append(("call", m.group(1), m.group(2), None))
                continue
            m = re.fullmatch(r"(\w+) = (.*)", item)
            if not m:
                sys.exit(f"{where}: cannot read: {item}")
            field, value = m.groups()
            value, note = value_and_note(value)
            speed = re.fullmatch(r"room_speed × (" + NUMBER + ")", value)
            if speed:
                out.append(("speed", field, speed.group(1), note))
            elif re.fullmatch(NUMBER, value):
                out.append(("set", field, value, note))
            elif re.fullmatch(r'"[^"\\]*"', value):
                out.append(("text", field, value, note))
            else:
                sys.exit(f"{where}: cannot read the value: {item}")
    return out


def read_rows():
    rows = {room: [] for room in ROOMS}
    with open(os.path.join(HERE, "placed_codes.tsv"), encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        assert header == ["room", "code", "instance", "object", "settings"], header
        for n, line in enumerate(f, 2):
            room, code, instance, obj, settings = line.rstrip("\n").split("\t")
            if room not in rows:
                sys.exit(f"placed_codes.tsv:{n}: not a campaign room: {room}")
            rows[room].append((int(code), int(instance), obj, parse(settings, f"placed_codes.tsv:{n}")))
    for room in rows:
        rows[room].sort()
    return rows


def wrap(words, first, indent, width=120):
    lines, cur = [], first
    for i, w in enumerate(words):
        piece = w + ("," if i + 1 < len(words) else ");")
        if len(cur) + len(piece) + 1 > width:
            lines.append(cur.rstrip())
            cur = indent
        cur += piece + " "
    lines.append(cur.rstrip())
    return "\n".join(lines)


def statement(op, field, value, note):
    if op in ("set", "text"):
        code = f"{field} = {value};"
    elif op == "speed":
        code = f"{field} = room_speed * {value};"
    elif op == "enqueue":
        code = f"ds_queue_enqueue({field}, {value});"
    elif op == "add":
        code = f"ds_list_add({field}, {value});"
    else:
        code = f"{field}({value or ''});"
    return code + (f" // {note}" if note else "")


def room_file(room, rows):
    fields = sorted({s[1] for _, _, _, stmts in rows for s in stmts if s[0] != "call"}, key=str)
    scripts = sorted({s[1] for _, _, _, stmts in rows for s in stmts if s[0] == "call"})
    out = [f"// {room}: the campaign mission room code and the placed instances' creation codes; the mission is"]
    out.append(f"// {PURPOSE[room]}.")
    out.append("// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.")
    out.append('#include "game/kit/Kit.h"')
    out.append('#include "game/rooms/CampaignMissionRoom.h"')
    out.append("")
    if fields:
        out.append(wrap(fields, "VARIABLES(", "          "))
    if scripts:
        out.append(wrap(scripts, "SCRIPTS(", "        "))
    if fields or scripts:
        out.append("")
    out.append(f"ROOM_CREATE({room}) {{ campaign::CampaignMissionRoom(); }}")
    for code, instance, obj, stmts in rows:
        out.append("")
        out.append(f"// {instance} {obj}")
        body = [statement(*s) for s in stmts]
        one = f"INSTANCE_CREATE({room}, {code}) {{ {body[0]} }}" if len(body) == 1 else None
        if one and "//" not in body[0] and len(one) <= 120:
            out.append(one)
        else:
            out.append(f"INSTANCE_CREATE({room}, {code})")
            out.append("{")
            out.extend("    " + b for b in body)
            out.append("}")
    return "\n".join(out) + "\n"


OPS = {"set": "Set", "text": "Text", "speed": "RoomSpeedTimes", "enqueue": "Enqueue", "add": "ListAdd",
       "call": "Call"}


def table_file(rows):
    out = ["// The Phobos and Mars campaign rooms' placed-instance creation codes as rows: each code's writes and",
           "// appends in statement order. Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv.",
           "#pragma once",
           "#include <vector>",
           "",
           "namespace campaign_rooms {",
           "",
           "enum class Op { Set, Text, RoomSpeedTimes, Enqueue, ListAdd, Call };",
           "",
           "struct Statement {",
           "    Op op;",
           "    const char* field; // the field written or appended to, or the script called",
           "    double number = 0; // the value, id, factor or script argument",
           "    const char* text = nullptr; // a text value; a script's argument when it has one (\"\" when not)",
           "};",
           "",
           "struct Code {",
           "    const char* room;",
           "    int code, instance;",
           "    const char* object;",
           "    std::vector<Statement> statements;",
           "};",
           "",
           "inline const std::vector<Code>& Codes()",
           "{",
           "    static const std::vector<Code> codes = {"]
    for room in ROOMS:
        for code, instance, obj, stmts in rows[room]:
            items = []
            for op, field, value, _ in stmts:
                if op == "text":
                    items.append(f'{{Op::Text, "{field}", 0, {value}}}')
                elif op == "call":
                    items.append(f'{{Op::Call, "{field}", {value or 0}, "{"arg" if value else ""}"}}')
                else:
                    items.append(f'{{Op::{OPS[op]}, "{field}", {value}}}')
            out.append(f'        {{"{room}", {code}, {instance}, "{obj}",')
            line = "         {"
            for i, item in enumerate(items):
                piece = item + (", " if i + 1 < len(items) else "}},")
                if len(line) + len(piece.rstrip()) > 120:
                    out.append(line.rstrip())
                    line = "          "
                line += piece
            out.append(line.rstrip() if items else "         {}},")
    out += ["    };", "    return codes;", "}", "", "} // namespace campaign_rooms", ""]
    return "\n".join(out)


def main():
    rows = read_rows()
    for room in ROOMS:
        with open(os.path.join(TOP, "game", "rooms", room + ".cpp"), "w", encoding="utf-8") as f:
            f.write(room_file(room, rows[room]))
    with open(os.path.join(TOP, "tests", "game", "rooms", "CampaignRoomCodes.h"), "w", encoding="utf-8") as f:
        f.write(table_file(rows))
    print(sum(len(r) for r in rows.values()), "placed-instance codes in", len(ROOMS), "rooms")


if __name__ == "__main__":
    main()
