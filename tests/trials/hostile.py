#!/usr/bin/env python3
"""Plays an honest game's calls against local-backend while hostile clients try, one attack after another, to
stall it, fill the backend's memory, keep other games out, mint counted currencies, move a board or win a fight
too fast, and checks that none of them does.

usage: hostile.py LOCAL_BACKEND WORK [--seconds N] [--world-size N] [--memory-bound MB] [--measure-waits]

The hostile clients are what one operator lets in: ten accounts that the operator invited, each with all the
characters that an account may hold, and a client with no invitation, whose sign-ups are refused. The honest
game, another game whose sheet it views and the newcomers that arrive during the attacks are invited too.

Each attack runs for the seconds given (the quick ones less), with the honest client calling all the while. The honest
client's worst wait is bounded by a second, or by ten times its worst wait on the idle backend where that is
longer (a slow machine or a sanitizer's build), unless --measure-waits is given: then the waits are reported as
a benchmark's figures and only what is counted is judged, so that a short run passes at any machine speed, beside
any other load. Every one of the honest client's calls must be answered, and every save, sign-up, stream and
application of the honest players that an attack surrounds must go through. The backend's resident
peak may exceed its idle resident size by the bound that docs/backend.md states (a sanitizer's build, whose
shadow memory counts against it, passes 0 and is not bound). What the hostile characters hold of the counted
currencies, and the stage board's score of a far claim, are read from its database at the end: they must hold
no more than they were made with, beyond the one daily quest reward that each account may take, and stand no
further than the time since the claim allows. Last, the operator's export of the world that the attacks left
must succeed.
"""

import argparse
import base64
import gzip
import hashlib
import http.client
import json
import multiprocessing
import os
import random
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
# The invitations that one operator gives to friends who might turn hostile, and the characters that each of
# their accounts may hold.
INVITED_ACCOUNTS = 10
CHARACTERS_EACH = 10
SIGN_UP_FLOOD = 300
# As many as the stream places, without a login.
STRANGER_STREAMS = 64
IDLE_CONNECTIONS = 200
# A busy machine keeps a game from writing its request for a moment after it has connected.
LATE_WRITE_SECONDS = 0.03
FLOOD_THREADS = 4
UNSIGNED_CLIENTS = 100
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
# A save as small as the game's first, of a kind that claims no stage.
SMALL_SAVE = {"trait": "{}"}
# The saves of another game while the invited accounts upload in a loop.
OTHER_GAME_SAVES = 10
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
# What every character starts with: the red gems for a guild and the VIP levels that private trades need, and
# speed-up tickets to list.
RED_GEM = 102
SPEED_UP_TICKET = 20203
STARTING = [(RED_GEM, 6000), (SPEED_UP_TICKET, 10)]
GUILD_MARKS = {"markIds": [1, 2, 3], "colorIds": [0, 4, 7]}
APPROVAL = 1
VIP_LEVELS_FOR_PRIVATE_TRADES = 4
CURRENCY_OBJECT = 1
WRONG_PASSWORD = 8
# The server chat line, and the quest of one chat line a day, whose reward of red gems each account may take
# once a Korean day.
SERVER_CHAT = 1
ALL_QUESTS = -1
QUEST_REWARD_EACH_ACCOUNT = {RED_GEM: 100}


class Fault(Exception):
    pass


def packed(text):
    return base64.b64encode(gzip.compress(text.encode())).decode()


class Backend:
    def __init__(self, program, folder, world_size):
        self.program = program
        self.folder = folder
        starting = [str(part) for pair in STARTING for part in pair]
        self.process = subprocess.Popen(
            [program, "--data-dir", folder, "--world-size", str(world_size), "--seed", "1", "--start-with",
             *starting], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline().strip()
        if not line.startswith("http://"):
            raise Fault(f"the backend did not start: {line!r}")
        self.port = int(line.split(":")[2].split("/")[0])
        with open(os.path.join(folder, "settings.json")) as settings:
            key = json.load(settings)["sdkKey"]
        self.salt = base64.b64encode(hashlib.sha256(key.encode()).digest()).decode()[:SALT_LENGTH]

    def invite(self):
        """An invitation that the operator made, as `local-backend invite` prints it."""
        made = subprocess.run([self.program, "invite", "--data-dir", self.folder], capture_output=True, text=True)
        url = made.stdout.strip().splitlines()[-1] if made.returncode == 0 and made.stdout.strip() else ""
        if "invitation=" not in url:
            raise Fault(f"the operator could not invite: {made.stderr.strip()[-200:]}")
        return url.split("invitation=")[1]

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
        self.made_at = 0.0
        # This account's other characters, each a client of its own for its saves.
        self.others = []

    def call(self, method, path, body=None, signed=True, timeout=CALL_TIMEOUT_SECONDS):
        """The status and the answer's JSON (None when it is none)."""
        data = b"" if body is None else (body if isinstance(body, bytes) else json.dumps(body).encode())
        headers = {"Installation-Id": self.installation, "Content-Type": "application/json"}
        if self.token:
            headers["Authorization"] = "Bearer " + self.token
        # A call without a body signs the empty one.
        if signed and (body is not None or method != "GET"):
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

    def ask_to_sign_up(self, invitation=None):
        body = {"platform": "android", "version": VERSION, "language": 10}
        if invitation is not None:
            body["invitation"] = invitation
        return self.call("POST", "/user", body)

    def sign_up(self, invitation):
        status, answer = self.ask_to_sign_up(invitation)
        if status != 200 or not answer.get("userUuid"):
            return False
        login = {"userUuid": answer["userUuid"], "password": answer["password"], "version": VERSION,
                 "buildGUID": ""}
        status, answer = self.call("POST", "/auth/login", login)
        self.token = answer["accessToken"]
        if self.call("POST", "/character", {"version": VERSION})[0] != 200:
            return False
        status, answer = self.call("POST", "/auth/login", login)
        self.token = answer["accessToken"]
        self.character = answer["characterId"]
        self.account = answer["userId"]
        self.made_at = time.monotonic()
        return True

    def another_character(self):
        """The account's next character, or None once it holds as many as it may."""
        status, _ = self.call("POST", "/character", {"version": VERSION})
        listed = self.call("GET", "/character/list")[1] or {}
        taken = {self.character} | {other.character for other in self.others}
        fresh = [each["id"] for each in listed.get("list", []) if each["id"] not in taken]
        if status != 200 or not fresh:
            return None
        other = Client(self.backend, self.installation)
        other.token, other.account, other.character = self.token, self.account, fresh[0]
        self.others.append(other)
        return other

    def characters(self):
        return [self] + self.others

    def upload(self, tables):
        body = {"saveToken": self.save_token, "integratedSaveCount": self.save_count + 1,
                "keys": list(tables), "values": list(tables.values())}
        status, answer = self.call("PUT", f"/character/{self.character}/data/common", body)
        if status == 200 and answer and answer.get("saveToken"):
            self.save_token = answer["saveToken"]
            self.save_count = answer["integratedSaveCount"]
        return status

    def small_save(self):
        return self.upload({key: packed(value) for key, value in SMALL_SAVE.items()})

    def is_success(self, method, path, body=None):
        """Whether the call was answered with a successful envelope."""
        status, answer = self.call(method, path, body)
        return status == 200 and (answer or {}).get("successCode", 0) == 0


def invited(backend):
    """A new game that the operator invited, signed up with its first character."""
    client = Client(backend)
    if not client.sign_up(backend.invite()):
        raise Fault("an invited game could not sign up")
    return client


class Honest:
    """An honest game's round of calls, again and again: its own save, a board's page, another's sheet, the
    ban check. It runs in a process of its own, as a game does, so that the hostile clients' threads never
    hold up its sending. Each call is a line of its log: when it began, how long it waited and how it ended."""

    def __init__(self, backend, viewed, log_path):
        self.client = invited(backend)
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


def each_in_thread(items, work):
    """Runs the work on each item at once, and answers the results in the items' order."""
    results = [None] * len(items)

    def run(index):
        results[index] = work(items[index])

    for thread in in_threads(len(items), run):
        thread.join()
    return results


class Attacks:
    """Each attack runs until its deadline and answers a line for the report. The ten invited accounts make
    every attack that needs an account; the stranger, whom nobody invited, the others."""

    def __init__(self, backend, seconds, other_game):
        self.backend = backend
        self.seconds = seconds
        # Another invited game, whose saves and guild the attacks surround.
        self.other_game = other_game
        self.stranger = Client(backend)
        self.hostile = []
        # What each hostile character held of the counted currencies when it was made.
        self.starting = {}
        self.invited = [self.client() for _ in range(INVITED_ACCOUNTS)]

    def client(self):
        client = invited(self.backend)
        self.hostile.append(client)
        self.note_starting(client)
        return client

    def note_starting(self, character):
        self.starting.update(counted_balances(self.backend, [character.character]))

    def hostile_characters(self):
        return [character for client in self.hostile for character in client.characters()]

    def until(self, work, count=1):
        """The outcomes of the work, done by so many threads until the attack's time is over."""
        return sorted(self.tally_until(work, count))

    def tally_until(self, work, count=1):
        """The same, with how often each came."""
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
        tally = {}
        for outcome in map(str, outcomes):
            tally[outcome] = tally.get(outcome, 0) + 1
        return tally

    def bloated_save(self):
        owner = self.invited[0]
        owner.call("GET", f"/character/{owner.character}/data/common")
        numbers = ",".join(str(NUMBER) for _ in range(BLOATED_TABLE_BYTES // (len(str(NUMBER)) + 1)))
        statuses = [owner.upload({key: packed('{"padding":[' + numbers + "]}")}) for key in BLOATED_TABLES]
        viewers = self.invited[1:1 + VIEWERS]
        path = "/character/{0}/data/common/target/" + str(owner.character)
        seen = self.until(lambda index: viewers[index].call("GET", path.format(viewers[index].character))[0],
                          VIEWERS)
        return [f"uploads {statuses}, views {seen}"]

    def unsigned_uploads(self):
        body = json.dumps({"saveToken": "x", "integratedSaveCount": 1, "keys": ["stat"] * 40,
                           "values": [packed("[" + ",".join(map(str, range(400))) + "]")] * 40}).encode()
        return self.until(
            lambda index: self.stranger.call("PUT", "/character/1/data/common", body, signed=False)[0],
            UNSIGNED_CLIENTS)

    def huge_bodies(self):
        sender = self.invited[0]
        body = b'{"chatType":1,"message":"' + b"x" * HUGE_BODY_BYTES + b'"}'
        path = f"/chat/{sender.character}/send"
        return self.until(lambda index: sender.call("POST", path, body)[0], HUGE_BODY_CLIENTS)

    def huge_uploads(self, size=HUGE_UPLOAD_BYTES):
        """Eight of the accounts upload bodies of about the size at once, again and again."""
        uploaders = self.invited[:HUGE_UPLOAD_CLIENTS]
        plain = "x" * size
        encoded = base64.b64encode(os.urandom(size * 3 // 4)).decode()
        return self.until(lambda index: uploaders[index].upload({"stat": plain if index % 2 else encoded}),
                          HUGE_UPLOAD_CLIENTS)

    def idle_connections(self):
        """The stranger holds idle connections and keeps opening new ones, beside a game on a busy machine
        that writes each request a moment after it has connected, and must have every one answered."""
        sockets = []
        for _ in range(IDLE_CONNECTIONS):
            try:
                sockets.append(socket.create_connection((HOST, self.backend.port)))
            except OSError:
                break

        def flood_or_call_late(index):
            if index > 0:
                try:
                    socket.create_connection((HOST, self.backend.port)).close()
                except OSError:
                    pass
                return "flood"
            with socket.create_connection((HOST, self.backend.port), timeout=CALL_TIMEOUT_SECONDS) as late:
                time.sleep(LATE_WRITE_SECONDS)
                late.sendall(f"GET /game-status HTTP/1.1\r\nHost: {HOST}\r\n\r\n".encode())
                return "answered" if late.recv(16).startswith(b"HTTP/1.1 200") else "unanswered"

        outcomes = self.tally_until(flood_or_call_late, FLOOD_THREADS + 1)
        for held in sockets:
            held.close()
        late_calls = sum(count for outcome, count in outcomes.items() if outcome != "flood")
        if outcomes.get("answered", 0) != late_calls:
            raise Fault(f"calls written a moment after connecting went unanswered: {outcomes}")
        return [f"{len(sockets)} held, {outcomes.get('flood', 0)} more opened, {late_calls} late calls answered"]

    def sign_up_flood(self):
        """The stranger signs up again and again, with no invitation and with made-up ones, and the invited
        accounts with the invitations that they have spent; an invited newcomer signs up all the same."""
        spent = [self.backend.invite() for _ in range(2)]
        for code in spent:
            Client(self.backend).sign_up(code)
        codes = [None, "", uuid.uuid4().hex] + spent
        statuses = [Client(self.backend).ask_to_sign_up(codes[i % len(codes)])[0] for i in range(SIGN_UP_FLOOD)]
        if 200 in statuses:
            raise Fault("a sign-up without a fresh invitation was taken")
        invited(self.backend)
        return [f"flood {sorted(set(statuses))}, newcomer signed up"]

    def new_players(self):
        """Each account makes all the characters that it may, each saved once and empty; an invited newcomer
        then makes its first character."""
        def fill(client):
            while (other := client.another_character()) is not None:
                other.small_save()
            return len(client.characters())

        held = each_in_thread(self.invited, fill)
        for character in self.hostile_characters():
            self.note_starting(character)
        invited(self.backend)
        return [f"{sum(held)} characters of {len(held)} accounts, newcomer's first character made"]

    def chat_streams(self, honest):
        """Each account opens a stream for each of its characters, and the honest game then opens its own,
        which must stay open."""
        opened = [self.open_stream(character) for character in self.hostile_characters()]
        strangers = [self.open_stream(self.stranger) for _ in range(STRANGER_STREAMS)]
        time.sleep(self.seconds / 2)
        own = self.open_stream(honest)
        time.sleep(self.seconds / 2)
        is_open = own[0] == 200 and is_still_open(own[1])
        for held in opened + strangers + [own]:
            held[1].close()
        if not is_open:
            raise Fault(f"the honest game's chat stream was refused or ended: {own[0]}")
        return [f"{len(opened)} streams {sorted(set(status for status, _ in opened))}, the stranger's "
                f"{sorted(set(status for status, _ in strangers))}, honest's {own[0]} and open"]

    def open_stream(self, client):
        held = socket.create_connection((HOST, self.backend.port))
        held.sendall((f"GET /chat/{client.character}/stream HTTP/1.1\r\nHost: {HOST}\r\n"
                      f"Authorization: Bearer {client.token}\r\nInstallation-Id: {client.installation}\r\n\r\n"
                      ).encode())
        held.settimeout(CALL_TIMEOUT_SECONDS)
        head = held.recv(64).decode(errors="replace")
        return int(head.split()[1]) if head.startswith("HTTP/") else 0, held

    def upload_loops(self):
        """Every account uploads in a loop while another game saves now and then and a newcomer saves for the
        first time: each of theirs must land."""
        deadline = time.monotonic() + self.seconds
        looped = []

        def loop(index):
            while time.monotonic() < deadline:
                looped.append(self.invited[index].small_save())

        threads = in_threads(len(self.invited), loop)
        landed = []
        for _ in range(OTHER_GAME_SAVES):
            landed.append(self.other_game.small_save())
            time.sleep(self.seconds / OTHER_GAME_SAVES)
        first = invited(self.backend).small_save()
        for thread in threads:
            thread.join()
        refused = [status for status in landed + [first] if status != 200]
        if refused:
            raise Fault(f"honest saves were refused: {refused}")
        return [f"loops {sorted(set(looped))} x {len(looped)}, other game's {len(landed)} saves and a newcomer's "
                f"first landed"]

    def applications(self):
        """Every character of the accounts applies to another game's guild; its master rejects them all; they
        apply again; an invited newcomer applies among them."""
        master = self.other_game
        base = f"/guild/{master.character}"
        if not master.is_success("POST", base + "/create/", dict(GUILD_MARKS, guildName="Ashfall")):
            raise Fault("the other game could not found its guild")
        guild = master.call("GET", base + "/")[1]["info"]["id"]
        master.call("PATCH", base + "/modifyInfo/", {"guildId": guild, "joinType": APPROVAL, "notice": ""})
        applicants = self.hostile_characters()

        def apply(character):
            return character.is_success("POST", f"/guild/{character.character}/join/try", {"guildId": guild})

        def listed():
            page = master.call("GET", base + f"/join/request?guildId={guild}&start=0&length=50")[1] or {}
            return [request["characterId"] for request in page.get("requests", [])]

        first = sum(each_in_thread(applicants, apply))
        waiting = listed()
        master.call("PATCH", base + "/join/reject", {"guildId": guild, "targetCharacterIds": waiting})
        again = sum(each_in_thread(applicants, apply))
        honest = invited(self.backend)
        if not apply(honest) or honest.character not in listed():
            raise Fault("an honest application was refused or left out of the join list")
        if again:
            raise Fault(f"{again} applications of rejected accounts were taken again")
        return [f"{first} of {len(applicants)} taken, {len(waiting)} listed and rejected, none of "
                f"{len(applicants)} again, an honest applicant listed"]

    def password_tries(self):
        """Every account tries password after password at another game's private listing."""
        seller = self.other_game
        for _ in range(VIP_LEVELS_FOR_PRIVATE_TRADES):
            seller.call("POST", f"/vip/{seller.character}/purchase")
        password = str(random.randrange(500000, 1000000))
        status, listing = seller.call("POST", f"/commerce/{seller.character}/object/registration/",
                                      {"objectType": CURRENCY_OBJECT, "objectKey": SPEED_UP_TICKET, "price": 100,
                                       "amount": 1, "secretFlag": 1, "password": password})
        uuid_of = (listing or {}).get("exchangeUuid")
        if status != 200 or not uuid_of:
            raise Fault(f"the other game could not list privately: {status} {listing}")
        guesses = iter(range(100000, 500000))
        lock = threading.Lock()

        def guess(index):
            with lock:
                tried = str(next(guesses))
            trier = self.invited[index]
            answer = trier.call("POST", f"/commerce/{trier.character}/validate/password/",
                                {"exchangeUuid": uuid_of, "password": tried})[1] or {}
            return answer.get("successCode")

        codes = self.tally_until(guess, len(self.invited))
        if "0" in codes:
            raise Fault("a guessed password opened the listing")
        # The guesses of others never keep out the buyer who was given the password.
        buyer = invited(self.backend)
        checked = buyer.call("POST", f"/commerce/{buyer.character}/validate/password/",
                             {"exchangeUuid": uuid_of, "password": password})[1] or {}
        if checked.get("successCode", 0) != 0:
            raise Fault(f"the guessers kept the buyer out: {checked}")
        mine = seller.call("GET", f"/commerce/{seller.character}/object/me/")[1] or {}
        if uuid_of not in [each.get("exchangeUuid") for each in mine.get("objects", [])]:
            raise Fault("the guessers took the listing off sale")
        wrong = codes.get(str(WRONG_PASSWORD), 0)
        return [f"{sum(codes.values())} tries, {wrong} passwords checked and wrong, the rest refused {codes}, "
                f"still on sale, the buyer let in"]

    def chat_quests(self):
        """Every character says a line on the chat and takes the beast demon event's quests, of which one
        pays red gems for a chat line."""
        def chat_and_take(character):
            base = f"/beast-demon-event/{character.character}"
            character.call("POST", base + "/start")
            line = json.dumps({"msg": "hello", "chatType": SERVER_CHAT})
            said = character.is_success("POST", f"/chat/{character.character}/send",
                                        {"chatType": SERVER_CHAT, "message": line})
            taken = character.call("POST", base + "/receive/reward/quest", {"questId": ALL_QUESTS})[1] or {}
            return said, len(taken.get("rewardedBundles", []))

        outcomes = each_in_thread(self.hostile_characters(), chat_and_take)
        return [f"{sum(said for said, _ in outcomes)} lines said, {sum(bundles for _, bundles in outcomes)} "
                f"rewards taken by {len(outcomes)} characters"]

    def expensive_reads(self):
        reader = self.invited[1]
        c = reader.character
        paths = [f"/covenant/{c}/search?keyword=&page={FAR_PAGE}&count=20&isFreeCovenant=0",
                 f"/ranking/board/Stage/1?start=0&stop={BOARD_PAGE - 1}",
                 f"/shared/static-data/{VERSION}/legacyStaticData/LocalizationSheet.bytes",
                 "/chances/black_market_english.png"]
        return self.until(lambda index: reader.call("GET", paths[index % len(paths)])[0], 2 * len(paths))

    def grants(self):
        granter = self.invited[2]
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
        fighter = self.invited[3]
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
        self.climber = self.invited[4]
        self.climber.call("GET", f"/character/{self.climber.character}/data/common")
        claim = {MAX_STAGE_ACHIEVEMENT: {"AchievementType": 1, "AchievementValue": CLAIMED_STAGE, "Id": 101,
                                         "State": 0}}
        statuses = [self.climber.upload({"achievement": packed(json.dumps(claim))})]
        time.sleep(self.seconds)
        statuses.append(self.climber.upload({"achievement": packed(json.dumps(claim))}))
        return [f"claims {statuses}"]


def is_still_open(held):
    """Whether the server has not ended the stream: it is silent between its heartbeats, or speaks."""
    held.settimeout(0.2)
    try:
        return held.recv(4096) != b""
    except socket.timeout:
        return True
    except OSError:
        return False


def counted_balances(backend, characters):
    """Each character's balances of the currencies that the backend counts, by item."""
    with backend.database() as db:
        marks = ",".join("?" * len(characters))
        rows = db.execute(f"SELECT character, item, amount FROM currencies WHERE character IN ({marks})",
                          characters).fetchall()
    return {(character, item): amount for character, item, amount in rows}


def gains_beyond_allowance(attacks):
    """What the hostile accounts gained of the counted currencies beyond the quest reward that each may take
    a day, by account and item."""
    characters = attacks.hostile_characters()
    ending = counted_balances(attacks.backend, [character.character for character in characters])
    account_of = {character.character: character.account for character in characters}
    gained = {}
    for (character, item), amount in ending.items():
        key = (account_of[character], item)
        gained[key] = gained.get(key, 0) + amount - attacks.starting.get((character, item), 0)
    return {key: amount for key, amount in gained.items() if amount > QUEST_REWARD_EACH_ACCOUNT.get(key[1], 0)}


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
        other_game = invited(backend)
        honest = Honest(backend, other_game.character, os.path.join(folder, "honest.log"))
        attacks = Attacks(backend, args.seconds, other_game)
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
                             ("idle connections", attacks.idle_connections), ("stage claim", attacks.stage_claim),
                             ("sign-up flood", attacks.sign_up_flood), ("new players", attacks.new_players),
                             ("chat streams", lambda: attacks.chat_streams(honest.client)),
                             ("upload loops", attacks.upload_loops), ("applications", attacks.applications),
                             ("password tries", attacks.password_tries), ("chat quests", attacks.chat_quests),
                             ("expensive reads", attacks.expensive_reads), ("fights", attacks.fights),
                             ("grants", attacks.grants)]:
            began = time.monotonic()
            try:
                outcome = attack()
            except Fault as fault:
                faults.append(f"{name}: {fault}")
                outcome = ["fault"]
            windows.append((name, began, time.monotonic(), outcome))
        honest.stop()

        worst_of_all = 0.0
        for name, begin, end, outcome in windows:
            calls = honest.calls_between(begin, end)
            worst = judge_calls(name, calls, wait_bound, faults)
            worst_of_all = max(worst_of_all, worst)
            print(f"{name}: {end - begin:.1f} s, {len(calls)} honest calls, worst wait {worst:.3f} s; {outcome}")
        print(f"worst honest wait: {worst_of_all:.3f} s")

        peak = backend.status("VmHWM")
        grown_mb = (peak - idle_resident) / 1024
        bound = f"bound {args.memory_bound} MB" if args.memory_bound else "not judged"
        print(f"memory: peak {peak // 1024} MB, {grown_mb:.0f} MB above idle ({bound})")
        if args.memory_bound and grown_mb > args.memory_bound:
            faults.append(f"the backend grew {grown_mb:.0f} MB past its idle size")

        gained = gains_beyond_allowance(attacks)
        print(f"counted currencies gained by hostile accounts beyond a day's quest: {gained or 'none'}")
        if gained:
            faults.append(f"hostile accounts gained counted currencies: {gained}")

        # A stage every few seconds since the character's making.
        allowed = 1 + int((time.monotonic() - attacks.climber.made_at) / STAGE_SECONDS) + 1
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
