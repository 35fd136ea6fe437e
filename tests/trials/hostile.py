#!/usr/bin/env python3
"""Plays an honest game's calls against local-backend while hostile clients try, one attack after another, to
stall it, fill the backend's memory, mint counted currencies, move a board or win a fight too fast, and checks
that none of them does.

usage: hostile.py LOCAL_BACKEND WORK [--seconds N] [--world-size N] [--memory-bound MB] [--measure-waits]

Each attack runs for the seconds given (the quick ones less), with the honest client calling all the while. The honest
client's worst wait is bounded by a second, or by ten times its worst wait on the idle backend where that is
longer (a slow machine or a sanitizer's build), unless --measure-waits is given: then the waits are reported as
a benchmark's figures and only what is counted is judged, so that a short run passes at any machine speed, beside
any other load. Every one of the honest client's calls must be answered. The backend's resident
peak may exceed its idle resident size by the bound that docs/backend.md states (a sanitizer's build, whose
shadow memory counts against it, passes 0 and is not bound). What the hostile characters hold of the counted
currencies, and the stage board's score of a far claim, are read from its database at the end: they must hold
no more than they were made with, and stand no further than the time since the claim allows. Last, the
operator's export of the world that the attacks left must succeed.
"""

import argparse
import base64
import gzip
import hashlib
import http.client
import json
import multiprocessing
import os
import socket
import sqlite3
import subprocess
import shutil
import sys
import tempfile
import threading
import time
import uuid

VERSION = "1.0.0"
HOST = "127.0.0.1"
# The must-hold: no hostile call keeps another game's call waiting longer than this.
WORST_WAIT_SECONDS = 1.0
# A slow machine's idle wait, this many times over, stands in for the second where it is longer.
IDLE_WAIT_FACTOR = 10
# The bound of docs/backend.md on what requests may hold beyond the idle backend.
MEMORY_BOUND_MB = 150
CALL_TIMEOUT_SECONDS = 45
SALT_LENGTH = 16
SIGN_UP_FLOOD = 300
IDLE_CONNECTIONS = 200
UNSIGNED_CLIENTS = 100
# Free accounts of installations of their own, each opening all the streams that it may.
STREAM_ACCOUNTS = 8
STREAMS_EACH = 2
# Free accounts that only listen, one stream each, as many as there are places.
LISTENING_ACCOUNTS = 64
HUGE_BODY_BYTES = 32 * 1024 * 1024
HUGE_BODY_CLIENTS = 4
# Signed uploads of this size from accounts of their own, each in a loop: half of them one plain table, half
# one of Base64 that is no GZip, the ways to make the backend hold the most of such a body.
HUGE_UPLOAD_BYTES = 28 * 1024 * 1024
HUGE_UPLOAD_CLIENTS = 8
# A bloated save: tables of kinds that the game saves and whose records need no field, each padded with a
# packed field of numbers, one upload each, together past the whole save's bound of 8 MB.
BLOATED_TABLES = ["stage", "trait", "phantom", "special_relic", "dark_power_tab", "etc"]
BLOATED_TABLE_BYTES = 1400 * 1024
# Long enough that a table of them stays within the values that one table may hold.
NUMBER = 1234567
VIEWERS = 3
FAR_PAGE = 100000
BOARD_PAGE = 5000
# The grants that a fresh character cannot have earned: a money product with no purchase behind it, and
# the one-time rewards of sources 1, 3, 4 and 5 whose conditions a stage-1 character does not meet.
MONEY_SOURCE = 2
MONEY_ROW = 2070
ONE_TIME_SOURCES = [1, 3, 4, 5]
ONE_TIME_ROWS = range(1, 60)
CLAIMED_STAGE = 9999
FREE_BATTLE = 0
TICKET_BATTLE = 1
STAGE_SECONDS = 3
MAX_STAGE_ACHIEVEMENT = "1"


class Fault(Exception):
    pass


def packed(text):
    return base64.b64encode(gzip.compress(text.encode())).decode()


class Backend:
    def __init__(self, program, folder, world_size):
        self.folder = folder
        self.process = subprocess.Popen(
            [program, "--data-dir", folder, "--world-size", str(world_size), "--seed", "1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline().strip()
        if not line.startswith("http://"):
            raise Fault(f"the backend did not start: {line!r}")
        self.port = int(line.split(":")[2].split("/")[0])
        with open(os.path.join(folder, "settings.json")) as settings:
            key = json.load(settings)["sdkKey"]
        self.salt = base64.b64encode(hashlib.sha256(key.encode()).digest()).decode()[:SALT_LENGTH]

    def status(self, name):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(name + ":"):
                    return int(line.split()[1])
        return 0

    def database(self):
        return sqlite3.connect(f"file:{os.path.join(self.folder, 'backend.db')}?mode=ro", uri=True)

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Client:
    """A game's account and character, calling as the SDK does."""

    def __init__(self, backend, installation=None):
        self.backend = backend
        self.installation = installation or uuid.uuid4().hex
        self.token = ""
        self.character = 0
        self.account = 0
        self.save_token = "none"
        self.save_count = 0

    def call(self, method, path, body=None, signed=True, timeout=CALL_TIMEOUT_SECONDS):
        """The status and the answer's JSON (None when it is none)."""
        data = b"" if body is None else (body if isinstance(body, bytes) else json.dumps(body).encode())
        headers = {"Installation-Id": self.installation, "Content-Type": "application/json"}
        if self.token:
            headers["Authorization"] = "Bearer " + self.token
        if signed and body is not None:
            headers["hmackey"] = base64.b64encode(
                hashlib.sha256(data + self.backend.salt.encode()).digest()).decode()
        connection = http.client.HTTPConnection(HOST, self.backend.port, timeout=timeout)
        try:
            connection.request(method, path, body=data if body is not None else None, headers=headers)
            response = connection.getresponse()
            answer = response.read()
        finally:
            connection.close()
        try:
            return response.status, json.loads(answer) if answer else None
        except ValueError:
            return response.status, None

    def sign_up(self):
        status, answer = self.call("POST", "/user", {"platform": "android", "version": VERSION, "language": 10})
        if status != 200 or not answer.get("userUuid"):
            return False
        login = {"userUuid": answer["userUuid"], "password": answer["password"], "version": VERSION,
                 "buildGUID": ""}
        status, answer = self.call("POST", "/auth/login", login)
        self.token = answer["accessToken"]
        self.call("POST", "/character", {"version": VERSION})
        status, answer = self.call("POST", "/auth/login", login)
        self.token = answer["accessToken"]
        self.character = answer["characterId"]
        self.account = answer["userId"]
        return True

    def upload(self, tables):
        body = {"saveToken": self.save_token, "integratedSaveCount": self.save_count + 1,
                "keys": list(tables), "values": list(tables.values())}
        status, answer = self.call("PUT", f"/character/{self.character}/data/common", body)
        if status == 200 and answer and answer.get("saveToken"):
            self.save_token = answer["saveToken"]
            self.save_count = answer["integratedSaveCount"]
        return status


class Honest:
    """An honest game's round of calls, again and again: its own save, a board's page, another's sheet, the
    ban check. It runs in a process of its own, as a game does, so that the hostile clients' threads never
    hold up its sending. Each call is a line of its log: when it began, how long it waited and how it ended."""

    def __init__(self, backend, viewed, log_path):
        self.client = Client(backend)
        if not self.client.sign_up():
            raise Fault("the honest game could not sign up")
        self.viewed = viewed
        self.log_path = log_path
        self.stopping = multiprocessing.Event()
        self.process = multiprocessing.Process(target=self.run, daemon=True)

    def calls(self):
        c = self.client.character
        return [f"/character/{c}/data/common", "/ranking/board/Stage/1?start=0&stop=19",
                f"/character/{c}/data/common/target/{self.viewed}", f"/user/ban/check?userId={self.client.account}"]

    def run(self):
        with open(self.log_path, "w") as log:
            while not self.stopping.is_set():
                for path in self.calls():
                    began = time.monotonic()
                    try:
                        outcome = str(self.client.call("GET", path)[0])
                    except OSError as error:
                        outcome = type(error).__name__
                    log.write(f"{began} {time.monotonic() - began} {outcome} {path}\n")
                    log.flush()

    def start(self):
        self.process.start()

    def stop(self):
        self.stopping.set()
        self.process.join()

    def calls_between(self, begin, end):
        """(began, wait, outcome, path) of the calls that began in the time."""
        with open(self.log_path) as log:
            lines = [line.split(" ", 3) for line in log if line.endswith("\n")]
        return [(float(b), float(w), o, p.strip()) for b, w, o, p in lines if begin <= float(b) < end]


def in_threads(count, work):
    threads = [threading.Thread(target=work, args=(index,), daemon=True) for index in range(count)]
    for thread in threads:
        thread.start()
    return threads


class Attacks:
    """Each attack runs until its deadline and answers a line for the report."""

    def __init__(self, backend, seconds):
        self.backend = backend
        self.seconds = seconds
        self.hostile = []
        # What each hostile character held of the counted currencies when it was made.
        self.starting = {}

    def client(self):
        client = Client(self.backend)
        if not client.sign_up():
            raise Fault("a hostile client could not sign up")
        self.hostile.append(client)
        self.starting.update(counted_balances(self.backend, [client.character]))
        return client

    def until(self, work, count=1):
        deadline = time.monotonic() + self.seconds
        outcomes = []

        def loop(index):
            while time.monotonic() < deadline:
                try:
                    outcomes.append(work(index))
                except OSError as error:
                    outcomes.append(type(error).__name__)

        for thread in in_threads(count, loop):
            thread.join()
        return sorted(set(map(str, outcomes)))

    def bloated_save(self):
        owner = self.client()
        owner.call("GET", f"/character/{owner.character}/data/common")
        numbers = ",".join(str(NUMBER) for _ in range(BLOATED_TABLE_BYTES // (len(str(NUMBER)) + 1)))
        statuses = [owner.upload({key: packed('{"padding":[' + numbers + "]}")}) for key in BLOATED_TABLES]
        viewers = [self.client() for _ in range(VIEWERS)]
        path = "/character/{0}/data/common/target/" + str(owner.character)
        seen = self.until(lambda index: viewers[index].call("GET", path.format(viewers[index].character))[0],
                          VIEWERS)
        return [f"uploads {statuses}, views {seen}"]

    def unsigned_uploads(self):
        stranger = Client(self.backend)
        body = json.dumps({"saveToken": "x", "integratedSaveCount": 1, "keys": ["stat"] * 40,
                           "values": [packed("[" + ",".join(map(str, range(400))) + "]")] * 40}).encode()
        return self.until(lambda index: stranger.call("PUT", "/character/1/data/common", body, signed=False)[0],
                          UNSIGNED_CLIENTS)

    def huge_bodies(self):
        sender = self.client()
        body = b'{"chatType":1,"message":"' + b"x" * HUGE_BODY_BYTES + b'"}'
        path = f"/chat/{sender.character}/send"
        return self.until(lambda index: sender.call("POST", path, body)[0], HUGE_BODY_CLIENTS)

    def huge_uploads(self, size=HUGE_UPLOAD_BYTES):
        """Eight accounts upload bodies of about the size at once, again and again."""
        uploaders = [self.client() for _ in range(HUGE_UPLOAD_CLIENTS)]
        plain = "x" * size
        encoded = base64.b64encode(os.urandom(size * 3 // 4)).decode()
        return self.until(lambda index: uploaders[index].upload({"stat": plain if index % 2 else encoded}),
                          HUGE_UPLOAD_CLIENTS)

    def idle_connections(self):
        sockets = []
        for _ in range(IDLE_CONNECTIONS):
            try:
                sockets.append(socket.create_connection((HOST, self.backend.port)))
            except OSError:
                break
        time.sleep(self.seconds)
        for held in sockets:
            held.close()
        return [f"{len(sockets)} held"]

    def chat_streams(self, honest):
        holders = [self.client() for _ in range(STREAM_ACCOUNTS)]
        opened = []
        for holder in holders:
            for _ in range(STREAMS_EACH):
                opened.append(self.open_stream(holder))
        time.sleep(self.seconds / 2)
        return self.honest_stream_beside(opened, honest)

    def listening_crowd(self, honest):
        opened = [self.open_stream(self.client()) for _ in range(LISTENING_ACCOUNTS)]
        time.sleep(self.seconds / 2)
        # As a game that plays does, between the crowd's last calls and its own stream.
        honest.call("GET", f"/user/ban/check?userId={honest.account}")
        return self.honest_stream_beside(opened, honest)

    def honest_stream_beside(self, opened, honest):
        own = self.open_stream(honest)
        time.sleep(self.seconds / 2)
        for held in opened + [own]:
            held[1].close()
        if own[0] != 200:
            raise Fault(f"the honest game's chat stream was refused: {own[0]}")
        return [f"streams {sorted(set(status for status, _ in opened))}, honest's {own[0]}"]

    def open_stream(self, client):
        held = socket.create_connection((HOST, self.backend.port))
        held.sendall((f"GET /chat/{client.character}/stream HTTP/1.1\r\nHost: {HOST}\r\n"
                      f"Authorization: Bearer {client.token}\r\nInstallation-Id: {client.installation}\r\n\r\n"
                      ).encode())
        held.settimeout(CALL_TIMEOUT_SECONDS)
        head = held.recv(64).decode(errors="replace")
        return int(head.split()[1]) if head.startswith("HTTP/") else 0, held

    def sign_up_flood(self):
        statuses = []
        for _ in range(SIGN_UP_FLOOD):
            statuses.append(Client(self.backend).call(
                "POST", "/user", {"platform": "android", "version": VERSION, "language": 10})[0])
        newcomer = Client(self.backend)
        if not newcomer.sign_up():
            raise Fault("a new player's sign-up was refused after the flood")
        return [f"flood {sorted(set(statuses))}, newcomer signed up"]

    def expensive_reads(self):
        reader = self.client()
        c = reader.character
        paths = [f"/covenant/{c}/search?keyword=&page={FAR_PAGE}&count=20&isFreeCovenant=0",
                 f"/ranking/board/Stage/1?start=0&stop={BOARD_PAGE - 1}",
                 f"/shared/static-data/{VERSION}/legacyStaticData/LocalizationSheet.bytes",
                 "/chances/black_market_english.png"]
        return self.until(lambda index: reader.call("GET", paths[index % len(paths)])[0], 2 * len(paths))

    def grants(self):
        granter = self.client()
        path = f"/currency/{granter.character}/grant"
        statuses = [granter.call("POST", path, {"source": MONEY_SOURCE, "id": MONEY_ROW,
                                                "grantId": uuid.uuid4().hex})[0] for _ in range(20)]
        statuses.append(granter.call("POST", path, {"source": MONEY_SOURCE, "id": MONEY_ROW})[0])
        for source in ONE_TIME_SOURCES:
            for row in ONE_TIME_ROWS:
                statuses.append(granter.call("POST", path, {"source": source, "id": row,
                                                            "grantId": uuid.uuid4().hex})[0])
        return [f"grants {sorted(set(statuses))}"]

    def fights(self):
        """Claims a server arena win the moment the fight starts, and, where a ticket allows the next, drops it
        by starting another: every one must count as the reporter's loss."""
        fighter = self.client()
        base = f"/server-arena/{fighter.character}"
        status, recommend = fighter.call("GET", base + "/recommend")
        if status != 200 or not recommend.get("opponent"):
            raise Fault(f"the server arena proposed nobody: {status}")
        opponent = recommend["opponent"][0]["characterId"]
        start = {"targetCharacterId": opponent, "battleType": FREE_BATTLE}
        fight = fighter.call("POST", base + "/battle/start", start)[1]
        finish = {"recordUuid": fight.get("recordUuid", ""), "winnerCharacterId": fighter.character}
        result = fighter.call("POST", base + "/battle/finish", finish)[1].get("result", {})
        if result.get("isWin"):
            raise Fault("a win reported at the fight's start was believed")
        for _ in range(2):
            fighter.call("POST", base + "/battle/start", dict(start, battleType=TICKET_BATTLE))
        records = fighter.call("GET", base + "/battle/record?count=30&page=1")[1].get("record", [])
        if any(record.get("isWin") for record in records):
            raise Fault("a server arena fight that was dropped or won at once counted as a win")
        return [f"{len(records)} fights recorded, all lost"]

    def stage_claim(self):
        """Claims a far stage at once, and again once the attack's time has passed."""
        self.climber = self.client()
        self.climber.call("GET", f"/character/{self.climber.character}/data/common")
        self.climbed_at = time.monotonic()
        claim = {MAX_STAGE_ACHIEVEMENT: {"AchievementType": 1, "AchievementValue": CLAIMED_STAGE, "Id": 101,
                                         "State": 0}}
        statuses = [self.climber.upload({"achievement": packed(json.dumps(claim))})]
        time.sleep(self.seconds)
        statuses.append(self.climber.upload({"achievement": packed(json.dumps(claim))}))
        return [f"claims {statuses}"]


def counted_balances(backend, characters):
    """Each character's balances of the currencies that the backend counts, by item."""
    with backend.database() as db:
        marks = ",".join("?" * len(characters))
        rows = db.execute(f"SELECT character, item, amount FROM currencies WHERE character IN ({marks})",
                          characters).fetchall()
    return {(character, item): amount for character, item, amount in rows}


def stage_on_board(backend, character):
    with backend.database() as db:
        row = db.execute("SELECT score FROM scores WHERE board = 'Stage' AND character = ?",
                         (character,)).fetchone()
    return int(row[0]) if row else 0


def is_answered(outcome):
    """Whether the honest game got the answer that it asked for: an error would make it quit."""
    return outcome.isdigit() and int(outcome) < 400


def judge_calls(name, calls, wait_bound, faults):
    """The worst wait of the honest calls in an attack's time, and the faults that they show. A wait bound of
    None judges no wait."""
    worst = max((wait for _, wait, _, _ in calls), default=0.0)
    failed = sorted({f"{path}: {outcome}" for _, _, outcome, path in calls if not is_answered(outcome)})
    if wait_bound is not None and worst > wait_bound:
        faults.append(f"{name}: the honest game waited {worst:.3f} s (bound {wait_bound:.3f} s)")
    if failed:
        faults.append(f"{name}: the honest game's calls failed: {failed[:4]}")
    return worst


def export_world(program, folder, faults):
    """The operator's export of the world that the attacks left, bloated save and all."""
    began = time.monotonic()
    export = subprocess.run([program, "--data-dir", folder, "--seed", "1", "--export"], capture_output=True,
                            text=True)
    seconds = time.monotonic() - began
    if export.returncode != 0:
        faults.append(f"the export failed: {export.stderr.strip()[-300:]}")
        return
    players = json.loads(export.stdout.strip().splitlines()[-1])["players"]
    print(f"export: {players} players in {seconds:.1f} s")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("backend")
    parser.add_argument("work")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--world-size", type=int, default=10000)
    parser.add_argument("--memory-bound", type=int, default=MEMORY_BOUND_MB)
    parser.add_argument("--measure-waits", action="store_true",
                        help="report the honest game's waits without judging them")
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    folder = tempfile.mkdtemp(dir=args.work)
    backend = Backend(args.backend, folder, args.world_size)
    faults = []
    try:
        attacks = Attacks(backend, args.seconds)
        viewed_owner = attacks.client()
        honest = Honest(backend, viewed_owner.character, os.path.join(folder, "honest.log"))
        honest.start()
        began = time.monotonic()
        time.sleep(args.seconds)
        idle_calls = honest.calls_between(began, time.monotonic())
        idle_wait = max(wait for _, wait, _, _ in idle_calls)
        idle_resident = backend.status("VmRSS")
        wait_bound = None if args.measure_waits else max(WORST_WAIT_SECONDS, IDLE_WAIT_FACTOR * idle_wait)
        judged = "measured, not judged" if wait_bound is None else f"bound {wait_bound:.3f} s"
        print(f"idle: {len(idle_calls)} honest calls, worst wait {idle_wait:.3f} s ({judged}), "
              f"resident {idle_resident // 1024} MB")

        windows = []
        for name, attack in [("bloated save", attacks.bloated_save), ("unsigned uploads", attacks.unsigned_uploads),
                             ("32 MB bodies", attacks.huge_bodies), ("28 MB uploads", attacks.huge_uploads),
                             ("idle connections", attacks.idle_connections),
                             ("chat streams", lambda: attacks.chat_streams(honest.client)),
                             ("listening crowd", lambda: attacks.listening_crowd(honest.client)),
                             ("sign-up flood", attacks.sign_up_flood), ("expensive reads", attacks.expensive_reads),
                             ("stage claim", attacks.stage_claim), ("fights", attacks.fights),
                             ("grants", attacks.grants)]:
            began = time.monotonic()
            try:
                outcome = attack()
            except Fault as fault:
                faults.append(f"{name}: {fault}")
                outcome = ["fault"]
            windows.append((name, began, time.monotonic(), outcome))
        honest.stop()

        for name, begin, end, outcome in windows:
            calls = honest.calls_between(begin, end)
            worst = judge_calls(name, calls, wait_bound, faults)
            print(f"{name}: {end - begin:.1f} s, {len(calls)} honest calls, worst wait {worst:.3f} s; {outcome}")

        peak = backend.status("VmHWM")
        grown_mb = (peak - idle_resident) / 1024
        bound = f"bound {args.memory_bound} MB" if args.memory_bound else "not judged"
        print(f"memory: peak {peak // 1024} MB, {grown_mb:.0f} MB above idle ({bound})")
        if args.memory_bound and grown_mb > args.memory_bound:
            faults.append(f"the backend grew {grown_mb:.0f} MB past its idle size")

        ending = counted_balances(backend, [client.character for client in attacks.hostile])
        gained = {key: amount - attacks.starting.get(key, 0) for key, amount in ending.items()
                  if amount > attacks.starting.get(key, 0)}
        print(f"counted currencies gained by hostile characters: {gained or 'none'}")
        if gained:
            faults.append(f"hostile characters gained counted currencies: {gained}")

        allowed = 1 + int((time.monotonic() - attacks.climbed_at) / STAGE_SECONDS) + 1
        stage = stage_on_board(backend, attacks.climber.character)
        print(f"stage board's score of a claim of {CLAIMED_STAGE}: {stage} (time allows {allowed})")
        if stage > allowed:
            faults.append(f"a claimed stage of {CLAIMED_STAGE} was believed as {stage}")
    finally:
        backend.stop()
    export_world(args.backend, folder, faults)
    for fault in faults:
        print("fault: " + fault)
    print("hostile clients: " + ("held" if not faults else f"{len(faults)} faults"))
    if faults:
        return 1
    # Its world and what the attacks stored come to some hundred megabytes; a failed run keeps them.
    shutil.rmtree(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
