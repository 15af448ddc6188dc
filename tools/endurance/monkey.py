#!/usr/bin/env python3
"""Plays the game at random through curbstorm-drive and checks that it holds up.

Each seed starts a fresh game and, for the given game minutes, presses whatever can be pressed,
swipes, taps, sends keys, suspends and resumes, and moves the clock on. After every action the
game's state must show no logged error and no negative wallet; once a game minute, and at the end,
the main menu must be reachable again within a bounded number of steps. A press that finds
its control gone is what a hurried player meets too: the game goes on.

    tools/endurance/monkey.py --drive build/curbstorm-drive --seeds 200 --minutes 10
"""
import argparse
import json
import random
import subprocess
import sys
import tempfile

HOME = 'MenuMain2'
REVIVE = 'MenuResurrection'   # a later one runs out by itself
RUN, PAUSE = 'MenuPlay', 'MenuPause'
ADVERT_CLOSE = 'AdClose'     # the stand-in advert's close button
TUTORIAL = 'Tutorial'         # the place, or the segment, of the tutorial
GESTURES = ('swipe left', 'swipe right', 'swipe up', 'swipe down', 'tap', 'doubletap')
KEYS = ('Escape', 'Left', 'Right', 'Up', 'Down', 'Space', 'Return')
# How often each kind of action comes, out of their sum.
WEIGHTS = {'press': 40, 'gesture': 25, 'key': 8, 'wait': 20, 'suspend': 4, 'clock': 3}
LONGEST_WAIT = 3.0            # seconds of game time
LONGEST_CLOCK_JUMP = 72       # hours
REPORT_CHARS = 6000          # of the game's log, in a fault
CLOSED = 'the game closed itself'  # what the driver says when the quit button ends the game
LOG_TAIL = 300
HOME_STEPS = 60               # actions allowed to find the way home
HOME_WAIT = 2.0               # seconds waited between them, long enough for a run to end
# Words in the names of the controls that lead back towards the hub.
WAYS_OUT = ('Home', 'Close', 'Back', 'No', 'Continue', 'Ok', 'OK', 'Collect')


class Fault(Exception):
    """What the game did wrong, with the seed and the last actions."""


class Game:
    """A curbstorm-drive process, spoken to a command at a time. When the game closes itself (its
    quit button), it is started again on the same data folder, as a player would, and the game time
    goes on from where it was."""

    def __init__(self, drive, seed, data_dir):
        # The log goes to a file: a pipe nobody reads would stop the game once full.
        self.log = tempfile.TemporaryFile(mode='w+')
        self.command = [drive, '--keep-going', '--seed', str(seed), '--data-dir', data_dir]
        self.history = []
        self.time_before = 0.0  # game time of the earlier launches
        self.last_time = 0.0
        self.launches = 0
        self.launch()

    def launch(self):
        self.process = subprocess.Popen(self.command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log, text=True, bufsize=1)
        self.launches += 1

    def closed_itself(self):
        """Whether the game ended as its quit button ends it; then it is started again."""
        if self.process.wait(timeout=600) != 0:
            return False
        self.log.flush()
        self.log.seek(0)
        closed = CLOSED in self.log.read()[-LOG_TAIL:]
        self.log.seek(0, 2)
        if closed:
            self.time_before += self.last_time
            self.last_time = 0.0
            self.launch()
        return closed

    def send(self, command):
        self.history = (self.history + [command])[-20:]
        try:
            self.process.stdin.write(command + '\n')
            self.process.stdin.flush()
        except BrokenPipeError:
            if not self.closed_itself():
                raise Fault(f'the game ended during "{command}": {self.stderr()}') from None

    def state(self):
        self.send('state')
        line = self.process.stdout.readline()
        if not line and self.closed_itself():
            return self.state()
        if not line:
            raise Fault(f'the game ended after "{self.history[-2:]}": {self.stderr()}')
        state = json.loads(line)
        self.last_time = state.get('time', 0)
        state['time'] = self.time_before + self.last_time
        screens = state.get('screens') or ['-']
        self.history[-1] = f'@{screens[-1]}' + (f' [{state["messageBox"]}]' if state.get('messageBox') else '')
        return state

    def stderr(self):
        self.process.kill()
        self.process.wait()
        self.log.seek(0)
        log = self.log.read()
        # A sanitizer's report is kept whole, from its first line; otherwise the log's end.
        report = min((i for i in (log.find('ERROR: '), log.find('runtime error')) if i >= 0),
                     default=-1)
        return log[report:report + REPORT_CHARS] if report >= 0 else log[-REPORT_CHARS:]

    def errors(self):
        """The error lines logged so far."""
        self.log.flush()
        self.log.seek(0)
        lines = [line.strip() for line in self.log if '[error]' in line or '[critical]' in line]
        self.log.seek(0, 2)
        return lines[-5:]

    def close(self):
        self.process.stdin.close()
        code = self.process.wait(timeout=600)
        if code != 0:
            raise Fault(f'the game exited with {code}: {self.stderr()}')


def check(state, game):
    if state.get('errors', 0):
        raise Fault(f'an error was logged: {game.errors()}; last actions: {game.history}')
    wallet = state.get('wallet') or {}
    if min(wallet.get('coins', 0), wallet.get('gems', 0)) < 0:
        raise Fault(f'a wallet went negative: {wallet}; last actions: {game.history}')


def at_home(state):
    screens = state.get('screens') or []
    return bool(screens) and screens[-1] == HOME and not state.get('messageBox') and not state.get('rider')


def act(game, state, rng):
    kind = rng.choices(list(WEIGHTS), weights=list(WEIGHTS.values()))[0]
    controls = state.get('controls') or []
    if kind == 'press' and controls:
        game.send(f'press {rng.choice(controls)}')
    elif kind == 'gesture':
        game.send(rng.choice(GESTURES))
    elif kind == 'key':
        game.send(f'key {rng.choice(KEYS)}')
    elif kind == 'suspend':
        game.send('suspend')
        game.send(f'wait {rng.uniform(0.1, LONGEST_WAIT):.2f}')
        game.send('resume')
    elif kind == 'clock':
        game.send(f'clock {rng.randint(1, LONGEST_CLOCK_JUMP)}')
    else:
        game.send(f'wait {rng.uniform(0.05, LONGEST_WAIT):.2f}')


def go_home(game, rng):
    """Ways out of each screen, and back keys, until the hub shows. In a run the back key pauses
    it and the pause screen's home button leaves it; the tutorial is left by playing it."""
    for _ in range(HOME_STEPS):
        state = game.state()
        check(state, game)
        if at_home(state):
            game.send('autopilot off')
            return
        top = (state.get('screens') or ['-'])[-1]
        controls = state.get('controls') or []
        ways_out = [c for c in controls if any(w in c for w in WAYS_OUT + ('Yes',))]
        if ADVERT_CLOSE in controls:
            # A full-screen advert covers whatever screen is on top, the run's too.
            game.send(f'press {ADVERT_CLOSE}')
        elif top == REVIVE and not state.get('messageBox'):
            # A later prompt runs out by itself; the first waits for its free revive.
            if controls and rng.random() < 0.5:
                game.send(f'press {rng.choice(controls)}')
        elif top == RUN and not state.get('messageBox'):
            # The tutorial has no way home but its end: a good player finishes it. After it, and in
            # any other run, the back key pauses and the pause screen leads home.
            rider = state.get('rider') or {}
            in_tutorial = TUTORIAL in (rider.get('place'), rider.get('segment'))
            game.send('autopilot on' if in_tutorial or rng.random() < 0.5 else 'key Escape')
        elif top == PAUSE and not state.get('messageBox') and not any('Home' in c for c in controls):
            game.send('press ResumeButton')
        elif ways_out and rng.random() < 0.8:
            game.send(f'press {rng.choice(ways_out)}')
        elif controls and rng.random() < 0.5:
            # A screen that the back key does not leave, such as a card still to be turned.
            game.send(f'press {rng.choice(controls)}')
        else:
            game.send('key Escape')
        game.send(f'wait {HOME_WAIT}')
    raise Fault(f'the main menu could not be reached again; last actions: {game.history}')


def play(drive, seed, minutes):
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory() as data_dir:
        game = Game(drive, seed, data_dir)
        try:
            next_home = 60.0
            while True:
                state = game.state()
                check(state, game)
                if state.get('time', 0) >= minutes * 60:
                    break
                if state.get('time', 0) >= next_home:
                    go_home(game, rng)
                    next_home += 60.0
                    continue
                act(game, state, rng)
            go_home(game, rng)
            game.close()
            return game.launches
        except Fault as fault:
            game.process.kill()
            raise Fault(f'seed {seed}: {fault}') from None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--drive', required=True, help='the curbstorm-drive program')
    parser.add_argument('--seeds', type=int, default=1, help='how many seeds, from --first')
    parser.add_argument('--first', type=int, default=1)
    parser.add_argument('--minutes', type=float, default=1.0, help='game minutes a seed')
    args = parser.parse_args()
    failures = 0
    for seed in range(args.first, args.first + args.seeds):
        try:
            launches = play(args.drive, seed, args.minutes)
            print(f'seed {seed}: held for {args.minutes:g} game minutes ({launches} launches)')
        except Fault as fault:
            print(fault, file=sys.stderr)
            failures += 1
    print(f'{args.seeds - failures} of {args.seeds} seeds held')
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
