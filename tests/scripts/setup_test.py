"""The set-up beside another installation: it waits for the package manager's lock, saying so, and goes on."""
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SETUP = Path(__file__).resolve().parents[2] / "scripts/setup"

# Stand-ins for the system's tools: no package is installed, and apt-get finds its lock held the first times
# that it is called, as while another set-up or the system's own updates run.
DPKG_QUERY = "#!/bin/sh\necho not-installed\n"
SUDO = '#!/bin/sh\nexec "$@"\n'
APT_GET = """#!/bin/sh
calls=$(cat "$CALLS" 2>/dev/null || echo 0)
echo $((calls + 1)) > "$CALLS"
echo "$@" >> "$CALLS.log"
if [ "$calls" -lt "$HELD_FOR" ]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    exit 100
fi
[ "$1" != install ] || [ -z "$FAIL_INSTALL" ] || { echo "E: Unable to locate package $5" >&2; exit 100; }
"""


class SetupTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        (self.folder / "scripts").mkdir()
        shutil.copy(SETUP, self.folder / "scripts/setup")
        (self.folder / "node_modules/@iconify-json/game-icons").mkdir(parents=True)
        tools = self.folder / "tools"
        tools.mkdir()
        for name, body in [("dpkg-query", DPKG_QUERY), ("sudo", SUDO), ("apt-get", APT_GET)]:
            (tools / name).write_text(body)
            (tools / name).chmod(0o755)
        self.calls = self.folder / "calls"

    def run_setup(self, held_for, fail_install=""):
        environment = dict(os.environ, PATH=f"{self.folder / 'tools'}:{os.environ['PATH']}",
                           CALLS=str(self.calls), HELD_FOR=str(held_for), FAIL_INSTALL=fail_install)
        return subprocess.run([self.folder / "scripts/setup"], env=environment, capture_output=True, text=True,
                              timeout=120)

    def test_waits_for_a_held_lock_saying_so_once_and_goes_on(self):
        done = self.run_setup(held_for=2)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.count("Waiting for the package manager's lock"), 1, done.stdout)
        tried = (self.folder / "calls.log").read_text().splitlines()
        self.assertEqual([line.split()[0] for line in tried], ["update", "update", "update", "install"])

    def test_another_failure_ends_the_set_up_at_once_and_says_why(self):
        done = self.run_setup(held_for=0, fail_install="yes")
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("Unable to locate package", done.stderr)
        self.assertNotIn("Waiting", done.stdout)
        self.assertEqual(len((self.folder / "calls.log").read_text().splitlines()), 2)


if __name__ == "__main__":
    unittest.main()
