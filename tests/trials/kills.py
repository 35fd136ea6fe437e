#!/usr/bin/env python3
"""Kills the game at random moments, and checks that each next start reaches the fight with at least the save
that the backend had acknowledged, and that no file of the data folder is left torn.

usage: kills.py DRIVE WORK [--kills N] [--seed N] [--play-seconds N]

Each round starts in a new data folder, so that first starts are killed too. A run plays from the title into
the fight, idles there so that the save is uploaded, and quits; the kill falls at a moment of it drawn from the
seed: any moment, the middle of an upload or the quit. After every kill the next start must go cleanly: the
fight comes, the state that it loads is no older than the backend's record, and that record holds each upload
that the game saw acknowledged.

Then the game starts on a full disk, and the disk fills while it enters, in the fight and as an upload begins;
the game is held still while the disk fills, so that each moment is the same at any speed. Last it starts on a
read-only and on an unwritable folder. Each time the player is told, the game ends on no error of its own, and
the old save stays whole.
"""

import argparse
import base64
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import zlib

KILLS_PER_ROUND = 10
PLAY_SECONDS = 240
START_PATIENCE_SECONDS = 180
PREFERENCE_FILE = "preferences.dat"
PREFERENCE_HEADING = b"emberhorn preferences 1\n"
CHECKSUM_LINE_SIZE = 9
STATE_FILE = "kills-state.json"

# The lines of the game's log that tell which moment a kill falls on.
UPLOAD_START = "서버 데이터 저장 시도"
UPLOAD_DONE = "반텔 데이터 전송 완료"
QUIT_START = "종합 테이블 업데이트 시도"
FIGHT_START = "The player's state comes from the cloud copy"
# The backend has answered the game's first call, so the start is behind it and the entering has begun.
ENTERING_START = "반텔 Config 로드 완료"
DISK_FULL_WORDS = "The disk is full, so your progress is not being saved."
READ_ONLY_WORDS = "The game's data folder cannot be written to, so your progress is not being saved."
FULL_DISK_BYTES = 16 * 1024 * 1024
FILLER_BLOCK = 64 * 1024
UNWRITABLE_MODE = 0o555
WRITABLE_MODE = 0o755
# A kill aimed at a line falls this long after it, at most.
AIMED_DELAY_SECONDS = 0.005
# How drive ends a run when the full disk kept a wait from coming true, as the title's retry or the exit scene
# do: the game stopped where the disk stopped it, which is no error of its own.
DRIVE_FAILURE = "\ndrive: "
WAITED_IN_VAIN = ("did not come within", "did not appear within")
# What the game logs when a write of its own or of its backend met the full disk.
DISK_FULL_LINES = (DISK_FULL_WORDS, "database or disk is full", "No space left on device")


def play_script(state_path, play_seconds):
    return "\n".join(["enter", "until StageBossBtn 60", f"state {state_path}", f"wait {play_seconds}", "quit", ""])


class Fault(Exception):
    pass


def read_backend(folder):
    """The backend's record of the save, read from a copy so that the folder stays as the kill left it."""
    database = os.path.join(folder, "backend.db")
    if not os.path.exists(database):
        return None
    with tempfile.TemporaryDirectory() as copy:
        for suffix in ("", "-wal"):
            if os.path.exists(database + suffix):
                shutil.copy(database + suffix, os.path.join(copy, "backend.db" + suffix))
        connection = sqlite3.connect(os.path.join(copy, "backend.db"))
        try:
            check = connection.execute("PRAGMA integrity_check").fetchone()[0]
            if check != "ok":
                raise Fault(f"backend.db is damaged: {check}")
            if not connection.execute("SELECT 1 FROM sqlite_master WHERE name = 'saves'").fetchone():
                return None
            save = connection.execute("SELECT character, count FROM saves").fetchone()
            if not save:
                return None
            tables = dict(connection.execute("SELECT key, value FROM save_tables WHERE character = ?",
                                             (save[0],)).fetchall())
            return {"count": save[1], "tables": {key: unpack(value) for key, value in tables.items()}}
        finally:
            connection.close()


def unpack(value):
    packed = base64.b64decode(value)
    try:
        return json.loads(zlib.decompress(packed, 16 + zlib.MAX_WBITS))
    except zlib.error:
        return json.loads(packed)


def check_preferences(folder):
    """The preference file, if any, is whole: its checksum holds."""
    path = os.path.join(folder, PREFERENCE_FILE)
    if not os.path.exists(path):
        return
    data = open(path, "rb").read()
    content, checksum = data[:-CHECKSUM_LINE_SIZE], data[-CHECKSUM_LINE_SIZE:]
    if not content.startswith(PREFERENCE_HEADING) or checksum != b"%08x\n" % zlib.crc32(content):
        raise Fault(f"{PREFERENCE_FILE} is torn ({len(data)} bytes)")


def check_folder(folder):
    check_preferences(folder)
    for name in os.listdir(folder):
        if ".damaged" in name:
            raise Fault(f"the game set {name} aside")
        if name == "settings.json":
            json.load(open(os.path.join(folder, name)))


def moment_of(log):
    if QUIT_START in log:
        return "quit"
    if log.count(UPLOAD_START) + log.count(QUIT_START) > log.count(UPLOAD_DONE):
        return "upload"
    if FIGHT_START in log:
        return "fight"
    return "start-up"


class Game:
    """One run of drive, whose log is read as it comes, so that a kill can wait for a line."""

    def __init__(self, drive, folder, script, user=()):
        self.folder = folder
        self.lines = []
        self.changed = threading.Condition()
        self.process = subprocess.Popen([*user, drive, "--data-dir", folder, "-"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        env=dict(os.environ, EMBERHORN_VERBOSE="1"))
        self.process.stdin.write(script.encode())
        self.process.stdin.close()
        self.reader = threading.Thread(target=self.read)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            with self.changed:
                self.lines.append(line.decode("utf-8", "replace"))
                self.changed.notify_all()
        with self.changed:
            self.changed.notify_all()

    def wait_for(self, marker, count, timeout):
        """Whether the marker has come that many times, before the game ended or the time ran out."""
        return self.wait_until(lambda: self.count(marker) >= count, timeout)

    def wait_until(self, condition, timeout):
        """Whether the condition has come true, before the game ended or the time ran out."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while not condition():
                if self.process.poll() is not None or time.monotonic() > deadline:
                    return False
                self.changed.wait(0.01)
        return True

    def count(self, marker):
        return sum(marker in line for line in self.lines)

    def hold(self):
        """Stops every thread of the game where it is, so that nothing of it moves on until `go_on`."""
        os.kill(self.process.pid, signal.SIGSTOP)

    def go_on(self):
        os.kill(self.process.pid, signal.SIGCONT)

    def end(self, kill_after):
        """Kills the game after that many seconds unless it ends first. Answers whether it was killed."""
        try:
            self.process.wait(timeout=kill_after)
            killed = False
        except subprocess.TimeoutExpired:
            os.kill(self.process.pid, signal.SIGKILL)
            self.process.wait()
            killed = True
        self.reader.join()
        return killed

    def log(self):
        return "".join(self.lines)


class Trial:
    def __init__(self, drive, work, seed, play_seconds):
        self.drive = os.path.abspath(drive)
        self.play_seconds = play_seconds
        self.work = os.path.abspath(work)
        self.random = random.Random(seed)
        self.durations = {}
        self.uploads_in_run = 1
        self.moments = {}
        self.kills = 0
        self.uploads = 0

    def run(self, folder, play_seconds, aim):
        """Plays once, and kills the game at the moment that the aim picks, unless it has ended by then.

        Answers whether it was killed, the log, and the state that it found on reaching the fight."""
        state = os.path.join(os.path.dirname(folder), STATE_FILE)
        if os.path.exists(state):
            os.remove(state)
        game = Game(self.drive, folder, play_script(state, play_seconds))
        killed = game.end(aim(game))
        output = game.log()
        if not killed and game.process.returncode != 0:
            raise Fault(f"the game failed (status {game.process.returncode}):\n{output[-3000:]}")
        return killed, output, json.load(open(state)) if os.path.exists(state) else None

    def aim(self, folder):
        """Picks the moment of the next kill: any moment of a run, the middle of an upload, or the quit."""
        kind = self.random.choice(["any", "any", "upload", "quit"])
        delay = self.random.uniform(0, AIMED_DELAY_SECONDS)
        if kind == "upload":
            count = self.random.randint(1, max(1, self.uploads_in_run))
            return lambda game: game.wait_for(UPLOAD_START, count, START_PATIENCE_SECONDS) and delay
        if kind == "quit":
            return lambda game: game.wait_for(QUIT_START, 1, START_PATIENCE_SECONDS) and delay
        moment = self.random.uniform(0, self.duration(folder))
        return lambda game: moment

    def duration(self, folder):
        """How long a whole run takes, by one that is not killed. A first start takes longer."""
        kind = "second" if os.path.exists(os.path.join(folder, PREFERENCE_FILE)) else "first"
        if kind not in self.durations:
            started = time.monotonic()
            patience = START_PATIENCE_SECONDS + self.play_seconds
            _, output, _ = self.run(folder, self.play_seconds, lambda game: patience)
            self.durations[kind] = time.monotonic() - started
            self.uploads_in_run = output.count(UPLOAD_START)
        return self.durations[kind]

    def round(self, number, kills):
        folder = os.path.join(self.work, f"round-{number}", "data")
        shutil.rmtree(os.path.dirname(folder), ignore_errors=True)
        os.makedirs(folder)
        if not self.durations:
            self.duration(folder)
            self.duration(folder)
            shutil.rmtree(folder)
            os.makedirs(folder)

        killed = 0
        while killed < kills:
            before = read_backend(folder)
            was_killed, output, _ = self.run(folder, self.play_seconds, self.aim(folder))
            self.uploads += output.count(UPLOAD_DONE)
            if not was_killed:
                continue
            killed += 1
            self.kills += 1
            moment = moment_of(output)
            self.moments[moment] = self.moments.get(moment, 0) + 1
            check_folder(folder)
            self.next_start(folder, before, output.count(UPLOAD_DONE))

    def next_start(self, folder, before, acknowledged):
        """Starts again after a kill: the fight must come, on a state no older than the backend's record, which
        holds every upload that the game saw acknowledged."""
        record = read_backend(folder)
        stored = (record["count"] if record else 0) - (before["count"] if before else 0)
        if stored < 0 or (acknowledged and stored <= 0):
            raise Fault(f"the game saw {acknowledged} uploads acknowledged, but the backend's save count "
                        f"went from {before and before['count']} to {record and record['count']}")
        killed, output, state = self.run(folder, 0, lambda game: START_PATIENCE_SECONDS)
        if killed or not state:
            raise Fault(f"the next start did not reach the fight:\n{output[-3000:]}")
        if record:
            compare(record, state)


def progress_of(stat, upload_time):
    """What only grows while the player plays: the level and experience, and the time of the last upload."""
    info = stat["UserStatInfo"]
    return (info["Level"], info["Exp"]), upload_time["UploadTime"]


def compare(record, state):
    tables = record["tables"]
    if "stat" not in tables or "upload_time" not in tables:
        return
    stored_level, stored_time = progress_of(tables["stat"], tables["upload_time"])
    loaded_level, loaded_time = progress_of(state["stat"], state["upload_time"])
    if loaded_level < stored_level or loaded_time < stored_time:
        raise Fault(f"the start loaded level and experience {loaded_level} from an upload at {loaded_time}, "
                    f"though the backend had stored {stored_level} from {stored_time}")


class DiskFault:
    """A data folder that refuses writes: on a full disk, on a read-only mount, or without the right to write.

    The first two are mounts, made in a mount namespace of the trial's own. The last is a folder that the game
    may not write to, so the game runs as a user who cannot pass over that, as root could."""

    def __init__(self, kind, work):
        self.kind = kind
        self.folder = os.path.join(work, "data")
        self.mount = os.path.join(work, "mount")
        self.filler = os.path.join(self.mount, "filler")
        self.user = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] \
            if kind == "unwritable" and os.geteuid() == 0 else []

    def prepare(self, source):
        """Puts a copy of the played folder where the fault will be, and answers the game's folder there."""
        if self.kind == "full":
            os.makedirs(self.mount)
            mount("-t", "tmpfs", "-o", f"size={FULL_DISK_BYTES}", "tmpfs", self.mount)
            shutil.copytree(source, os.path.join(self.mount, "data"))
            return os.path.join(self.mount, "data")
        shutil.copytree(source, self.folder)
        if self.kind == "read-only":
            os.makedirs(self.mount)
            mount("--bind", self.folder, self.mount)
            return self.mount
        if self.user:
            subprocess.run(["chown", "-R", "nobody:nogroup", os.path.dirname(self.folder)], check=True)
        return self.folder

    def apply(self):
        if self.kind == "full":
            # Unbuffered, so that the bytes a full disk refused are not written again on closing.
            with open(self.filler, "wb", buffering=0) as filler:
                try:
                    while True:
                        filler.write(bytes(FILLER_BLOCK))
                except OSError:
                    pass
        elif self.kind == "read-only":
            mount("-o", "remount,bind,ro", self.mount)
        else:
            os.chmod(self.folder, UNWRITABLE_MODE)

    def lift(self):
        if self.kind == "full":
            os.remove(self.filler)
        elif self.kind == "read-only":
            mount("-o", "remount,bind,rw", self.mount)
        else:
            os.chmod(self.folder, WRITABLE_MODE)

    def words(self):
        return DISK_FULL_WORDS if self.kind == "full" else READ_ONLY_WORDS

    def start_refusal(self):
        return {"full": "No space left on device", "read-only": "Read-only file system"}.get(self.kind,
                                                                                               "Permission denied")


def mount(*arguments):
    subprocess.run(["mount", *arguments], check=True)


def preference_bytes(folder):
    return open(os.path.join(folder, PREFERENCE_FILE), "rb").read()


def played_folder(trial, work):
    source = os.path.join(work, "played", "data")
    if not os.path.exists(source):
        os.makedirs(source)
        trial.run(source, trial.play_seconds, lambda game: START_PATIENCE_SECONDS + trial.play_seconds)
    return source


def reach(game, moment, state):
    """Waits for the moment of a run: early in the entering, the fight on screen, or an upload in the fight."""
    if moment == "entering":
        return game.wait_for(ENTERING_START, 1, START_PATIENCE_SECONDS)
    # The script writes the state once the fight is on screen, outside the folder that the fault is on.
    in_fight = game.wait_until(lambda: os.path.exists(state), START_PATIENCE_SECONDS)
    if moment == "fight" or not in_fight:
        return in_fight
    return game.wait_for(UPLOAD_START, game.count(UPLOAD_START) + 1, START_PATIENCE_SECONDS)


def defect_of(log):
    """What ended the run, unless it ended well or only on a wait that the fault kept from coming true."""
    _, found, failure = ("\n" + log).rpartition(DRIVE_FAILURE)
    if not found or any(words in failure for words in WAITED_IN_VAIN):
        return None
    return failure


def first_line_index(log, markers):
    lines = log.splitlines()
    return next((index for index, line in enumerate(lines) if any(m in line for m in markers)), len(lines))


def fault_while_playing(game, kind, moment, state, fault):
    """Fills the disk at the moment, with the game held still meanwhile. The player must be told, and the game
    must end on no error of its own."""
    if not reach(game, moment, state):
        raise Fault(f"the game never reached the {moment}:\n{game.log()[-3000:]}")
    game.hold()
    try:
        fault.apply()
    finally:
        game.go_on()
    told = game.wait_for(fault.words(), 1, START_PATIENCE_SECONDS)
    game.end(START_PATIENCE_SECONDS)
    log = game.log()
    if not told:
        raise Fault(f"the player was not told of a {kind} disk at the {moment}:\n{log[-3000:]}")
    if defect := defect_of(log):
        raise Fault(f"the game failed when the disk was {kind} at the {moment}: {defect}\n{log[-3000:]}")
    if moment == "entering" and first_line_index(log, DISK_FULL_LINES) > first_line_index(log, [FIGHT_START]):
        raise Fault(f"the disk filled only after the entering:\n{log[-3000:]}")


def disk_faults(trial, work, cases):
    """The player is told of each fault, and the old save stays whole; once it is gone, the game goes on."""
    source = played_folder(trial, work)
    for kind, moment in cases:
        fault_work = os.path.join(work, f"{kind}-{moment}")
        fault = DiskFault(kind, fault_work)
        folder = fault.prepare(source)
        before = read_backend(folder)
        state = os.path.join(fault_work, STATE_FILE)
        game_of = lambda: Game(trial.drive, folder, play_script(state, trial.play_seconds), fault.user)
        if moment == "start":
            fault.apply()
            kept = preference_bytes(folder)
            game = game_of()
            game.end(START_PATIENCE_SECONDS)
            if game.process.returncode == 0 or fault.start_refusal() not in game.log():
                raise Fault(f"a start on a {kind} disk did not say so:\n{game.log()[-3000:]}")
            # The exit scene says why, and the script waits in vain for the title to go on.
            if defect := defect_of(game.log()):
                raise Fault(f"the game failed when it started on a {kind} disk: {defect}")
            if preference_bytes(folder) != kept:
                raise Fault(f"{PREFERENCE_FILE} changed on a {kind} disk")
        else:
            # Closing, the backend removes its log of changes and so gives the disk room again: the last flush
            # may then write the preferences, which must be whole.
            fault_while_playing(game_of(), kind, moment, state, fault)
        check_folder(folder)
        fault.lift()
        trial.next_start(folder, before, 0)
    return [f"{kind} at {moment}" for kind, moment in cases]


# A read-only mount cannot be made while the game holds its files open to write, so only a start meets one.
MOUNTED_CASES = [("full", "start"), ("full", "entering"), ("full", "fight"), ("full", "upload"),
                 ("read-only", "start")]
UNWRITABLE_CASES = [("unwritable", "start")]


def disk_faults_apart(drive, work):
    """Runs the disk faults in a mount namespace, where this user may mount. Absent where none can be made."""
    namespace = ["unshare", "--mount"] + ([] if os.geteuid() == 0 else ["--map-root-user"])
    if subprocess.run([*namespace, "true"], capture_output=True).returncode != 0:
        return None
    result = subprocess.run([*namespace, sys.executable, os.path.abspath(__file__), drive, work, "--disk"],
                            stdout=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise Fault(result.stdout.strip() or "the disk faults failed")
    return result.stdout.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("drive")
    parser.add_argument("work")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--play-seconds", type=int, default=PLAY_SECONDS, help="game time of a run in the fight")
    parser.add_argument("--disk", action="store_true", help="only the disk faults, in this mount namespace")
    options = parser.parse_args()

    trial = Trial(options.drive, options.work, options.seed, options.play_seconds)
    if options.disk:
        try:
            print(", ".join(disk_faults(trial, os.path.abspath(options.work), MOUNTED_CASES)))
            return 0
        except Fault as fault:
            print(f"disk faults: {fault}")
            return 1

    started = time.monotonic()
    try:
        for number in range(0, (options.kills + KILLS_PER_ROUND - 1) // KILLS_PER_ROUND):
            trial.round(number, min(KILLS_PER_ROUND, options.kills - number * KILLS_PER_ROUND))
        disk_work = os.path.join(trial.work, "disk")
        shutil.rmtree(disk_work, ignore_errors=True)
        played_folder(trial, disk_work)
        disks = [disk_faults_apart(trial.drive, disk_work) or "no mount here"]
        disks += disk_faults(trial, disk_work, UNWRITABLE_CASES)
    except Fault as fault:
        print(f"kills: after {trial.kills} kills: {fault}", file=sys.stderr)
        return 1
    moments = ", ".join(f"{name} {count}" for name, count in sorted(trial.moments.items()))
    print(f"{trial.kills} kills ({moments}), {trial.uploads} uploads; disk faults: {', '.join(disks)}; "
          f"{time.monotonic() - started:.0f}s")
    # Each round's and each disk fault's data folder holds a world of some megabytes; a failed run keeps them.
    shutil.rmtree(trial.work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
