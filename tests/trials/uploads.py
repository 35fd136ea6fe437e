#!/usr/bin/env python3
"""Measures what eight invited accounts uploading 28 MB bodies at once, again and again, take of local-backend's
memory: its resident size when idle and its peak while they upload, which docs/backend.md states. Bodies of
another size, such as those just within the upload's bound, which are read, come with --body-mb.

usage: uploads.py LOCAL_BACKEND WORK [--seconds N] [--world-size N] [--body-mb N]
"""

import argparse
import os
import tempfile

from hostile import Attacks, Backend, invited


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("backend")
    parser.add_argument("work")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--world-size", type=int, default=3000)
    parser.add_argument("--body-mb", type=float, default=28)
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    backend = Backend(args.backend, tempfile.mkdtemp(dir=args.work), args.world_size)
    try:
        attacks = Attacks(backend, args.seconds, invited(backend))
        idle = backend.status("VmRSS")
        outcome = attacks.huge_uploads(int(args.body_mb * 1024 * 1024))
        peak = backend.status("VmHWM")
        print(f"idle {idle // 1024} MB, peak {peak // 1024} MB, {(peak - idle) / 1024:.0f} MB above idle; "
              f"statuses {outcome}")
    finally:
        backend.stop()


if __name__ == "__main__":
    main()
