#!/usr/bin/env python3
"""Lets the autopilot ride from a fresh install, through the tutorial and on, and says how it went.

Each seed starts a fresh game, presses play and hands the run to the autopilot for the given
game minutes. A seed holds when the rider never crashes, and the report says which places it rode
through and whether it glided. A crash is reported with where it happened.

    tools/endurance/ride.py --drive build/curbstorm-drive --seeds 20 --minutes 5
"""
import argparse
import json
import subprocess
import sys
import tempfile

HOME_CONTROL = 'TapToPlay'
CRASH_SCREEN = 'MenuResurrection'
GLIDE = 'Flying'
STEP_SECONDS = 0.5
SHOTS_KEPT = 8


class Ride:
    """One curbstorm-drive process with the autopilot on."""

    def __init__(self, drive, seed, data_dir):
        self.proc = subprocess.Popen(
            [drive, '--data-dir', data_dir, '--seed', str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, command):
        self.proc.stdin.write(command + '\n')
        self.proc.stdin.flush()

    def state(self):
        self.send('state')
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError('the game ended early')
            if line.startswith('{'):
                return json.loads(line)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def ride(drive, seed, minutes, shots=None):
    """The outcome of one seed: a dict with 'held', 'places', 'glided' and, on a crash, 'crash'."""
    with tempfile.TemporaryDirectory() as data_dir:
        game = Ride(drive, seed, data_dir)
        try:
            game.send(f'until {HOME_CONTROL} 30')
            game.send(f'press {HOME_CONTROL}')
            game.send('autopilot on')
            return follow(game, minutes * 60, shots and f'{shots}/seed{seed}')
        finally:
            game.close()


def follow(game, seconds, shots):
    places, glided, last = set(), False, None
    start = game.state()['time']
    step = 0
    while True:
        game.send(f'wait {STEP_SECONDS}')
        if shots:  # the last few moments before a crash, oldest first by number
            game.send(f'shot {shots}_{step % SHOTS_KEPT:02d}.png')
            step += 1
        state = game.state()
        if state['errors']:
            return outcome(False, places, glided, state['time'] - start, last, 'an error logged')
        rider = state.get('rider')
        if state['screens'] and state['screens'][-1] == CRASH_SCREEN:
            return outcome(False, places, glided, state['time'] - start, rider or last, 'crashed')
        if rider:
            places.add(rider.get('place', '?'))
            glided |= rider['state'] == GLIDE
            last = rider
        if state['time'] - start >= seconds:
            return outcome(True, places, glided, seconds, last, '')


def outcome(held, places, glided, seconds, rider, why):
    return {'held': held, 'places': sorted(places), 'glided': glided, 'seconds': seconds,
            'rider': rider, 'why': why}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--drive', required=True, help='the curbstorm-drive to run')
    parser.add_argument('--first', type=int, default=1, help='the first seed')
    parser.add_argument('--seeds', type=int, default=20, help='how many seeds')
    parser.add_argument('--minutes', type=float, default=5.0, help='game minutes a seed')
    parser.add_argument('--shots', help='a folder for pictures of the last moments of each seed')
    args = parser.parse_args()
    held = 0
    for seed in range(args.first, args.first + args.seeds):
        result = ride(args.drive, seed, args.minutes, args.shots)
        held += result['held']
        where = ''
        if not result['held'] and result['rider']:
            r = result['rider']
            where = (f" on '{r['tile']}' of '{r['segment']}', x {r['x']}, z {r['z']},"
                     f" speed {r['speed']}, {r['state']}")
        print(f"seed {seed}: {'held' if result['held'] else result['why']} after "
              f"{result['seconds']:.0f} s; places {', '.join(result['places'])};"
              f" glided {'yes' if result['glided'] else 'no'}{where}", flush=True)
    print(f'{held} of {args.seeds} seeds held')
    return 0 if held == args.seeds else 1


if __name__ == '__main__':
    sys.exit(main())
