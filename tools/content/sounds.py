#!/usr/bin/env python3
"""Synthesises the game's effects and music from the recipes in assets/sounds/ (see docs/art.md)."""
import argparse
import functools
import math
import operator
import random
import re
import sys
import wave
from array import array
from dataclasses import dataclass, field
from itertools import accumulate, product
from multiprocessing import Pool
from pathlib import Path

RATE = 22050
FULL_SCALE = 32767
SILENCE = 0.001
REST = "-"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}

# Echo delays in seconds. They share no common period, so the repeats blur into a hall.
ROOM_DELAYS = (0.0731, 0.1013, 0.1397)
ROOM_FEEDBACK = 0.62
ROOM_TAIL = 1.5


class RecipeError(Exception):
    pass


@dataclass(frozen=True)
class Voice:
    """A timbre: sine partials, or noise in a band around the note, under one envelope."""

    partials: str = "1:1"
    noise: float = 0.0
    attack: float = 0.005
    decay: float = math.inf
    release: float = 0.03
    damping: float = 0.0


@dataclass
class Phrase:
    """Notes played one after another by one voice. Times are in beats."""

    voice: Voice
    notes: list
    at: float = 0.0
    step: float = 0.1
    length: float = 0.0
    gain: float = 1.0
    slide: float = 0.0
    repeat: int = 1
    every: float = 0.0


@dataclass
class Sound:
    """Phrases mixed together. With `loop` beats, what rings past the end is folded onto the start."""

    phrases: list = field(default_factory=list)
    tempo: float = 60.0
    loop: float = 0.0
    peak: float = 0.4
    room: float = 0.0


def pitch_of(note):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise RecipeError(f"'{note}' is not a note")
    letter, accidental, octave = match.groups()
    above_a4 = SEMITONES[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) - 4) - SEMITONES["A"]
    return 440 * 2 ** (above_a4 / 12)


def chord_of(word):
    return [] if word == REST else [pitch_of(note) for note in word.split("+")]


def with_settings(kind, words, *arguments):
    """Builds a dataclass from `name=value` words, each read as its field's type."""
    settings = {}
    for word in words:
        name, _, value = word.partition("=")
        if kind.__annotations__.get(name) not in (int, float, str):
            raise RecipeError(f"'{name}' is not a setting of a {kind.__name__.lower()}")
        settings[name] = kind.__annotations__[name](value)
    return kind(*arguments, **settings)


class Recipes:
    def __init__(self, folder):
        self.voices = {}
        self.sounds = {}
        self.current = None

        # Voices first, so that any file may use those of any other.
        files = sorted(folder.rglob("*.sounds"))
        for read_line in (self.read_voice, self.read_sound):
            for path in files:
                self.read_file(path, read_line)

        for name, sound in self.sounds.items():
            if not any(any(phrase.notes) for phrase in sound.phrases):
                sys.exit(f"the sound '{name}' has no notes")

    def read_file(self, path, read_line):
        self.current = None
        for number, line in enumerate(path.read_text().splitlines(), 1):
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            try:
                read_line(*words)
            except (RecipeError, TypeError, ValueError) as error:
                sys.exit(f"{path}:{number}: {error}")

    def read_voice(self, keyword, name, *words):
        if keyword == "voice":
            self.define(self.voices, name, with_settings(Voice, words))

    def read_sound(self, keyword, *words):
        if keyword == "sound":
            self.current = with_settings(Sound, words[1:])
            self.define(self.sounds, words[0], self.current)
        elif keyword != "voice":
            self.read_phrase(keyword, words)

    def read_phrase(self, voice, words):
        if voice not in self.voices:
            raise RecipeError(f"there is no voice '{voice}'")
        if self.current is None:
            raise RecipeError("a phrase belongs under a sound")
        notes = [chord_of(word) for word in words if "=" not in word and word != "|"]
        settings = [word for word in words if "=" in word]
        self.current.phrases.append(with_settings(Phrase, settings, self.voices[voice], notes))

    @staticmethod
    def define(known, name, value):
        if name in known:
            raise RecipeError(f"'{name}' is defined twice")
        known[name] = value


def samples_in(seconds):
    return round(seconds * RATE)


def angular_steps(pitch, slide, count):
    """Radians a sample, gliding by `slide` semitones over the note."""
    first = math.tau * pitch / RATE
    growth = 2 ** (slide / 12 / count)
    return [first * growth**index for index in range(count)]


def tone(voice, steps):
    phases = list(accumulate(steps))
    samples = [0.0] * len(steps)
    for partial in voice.partials.split(","):
        ratio, level = map(float, partial.split(":"))
        if ratio * max(steps[0], steps[-1]) >= math.pi:
            continue
        fade = math.exp(-voice.damping * max(ratio - 1, 0) / RATE)
        samples = [
            sample + level * fade**index * math.sin(ratio * phase)
            for index, (sample, phase) in enumerate(zip(samples, phases))
        ]
    return samples


def noise(voice, steps):
    """White noise through a resonant band-pass filter; `voice.noise` is the band's width."""
    source = random.Random(len(steps))
    low = band = 0.0
    samples = []
    for step in steps:
        tuning = min(step, 0.9)
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - voice.noise * band)
        samples.append(band)
    return scaled_to(1, samples)


def scaled_to(peak, samples):
    gain = peak / max(map(abs, samples))
    return [gain * sample for sample in samples]


def shaped(voice, samples):
    fade = math.exp(-1 / (voice.decay * RATE))
    samples = [sample * fade**index for index, sample in enumerate(samples)]

    attack = min(samples_in(voice.attack), len(samples))
    for index in range(attack):
        samples[index] *= index / attack

    release = min(samples_in(voice.release), len(samples))
    for index in range(release):
        samples[-1 - index] *= index / release
    return samples


@functools.cache
def render_note(voice, pitch, seconds, slide, gain):
    steps = angular_steps(pitch, slide, samples_in(seconds + voice.release))
    source = noise if voice.noise else tone
    return [gain * sample for sample in shaped(voice, source(voice, steps))]


def mix_into(track, start, samples):
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(operator.add, track[start:end], samples)


def play(track, phrase, beat):
    seconds = (phrase.length or phrase.step) * beat
    period = phrase.every or len(phrase.notes) * phrase.step
    for turn, (index, chord) in product(range(phrase.repeat), enumerate(phrase.notes)):
        start = samples_in((phrase.at + turn * period + index * phrase.step) * beat)
        for pitch in chord:
            mix_into(track, start, render_note(phrase.voice, pitch, seconds, phrase.slide, phrase.gain))


def add_room(track, amount):
    dry = track + [0.0] * samples_in(ROOM_TAIL)
    for delay in map(samples_in, ROOM_DELAYS):
        echo = [0.0] * delay
        for start in range(0, len(dry) - delay, delay):
            block = dry[start : start + delay]
            echo = [amount * new + ROOM_FEEDBACK * old for new, old in zip(block, echo)]
            mix_into(track, start + delay, echo)


def folded(track, length):
    loop = [0.0] * length
    for start in range(0, len(track), length):
        mix_into(loop, 0, track[start : start + length])
    return loop


def without_silent_end(track):
    last = max(index for index, sample in enumerate(track) if abs(sample) > SILENCE)
    return track[: last + 1]


def render(sound):
    beat = 60 / sound.tempo
    track = []
    for phrase in sound.phrases:
        play(track, phrase, beat)
    if sound.room:
        add_room(track, sound.room)

    if sound.loop:
        return scaled_to(sound.peak, folded(track, samples_in(sound.loop * beat)))
    return without_silent_end(scaled_to(sound.peak, track))


def write_wav(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(array("h", [round(sample * FULL_SCALE) for sample in samples]).tobytes())


def build(name, sound, folder):
    """Renders only what changed: the note beside each file says what it was made from."""
    target, note = folder / f"{name}.wav", folder / f"{name}.recipe"
    fingerprint = f"{Path(__file__).stat().st_mtime} {sound}"
    if target.exists() and note.exists() and note.read_text() == fingerprint:
        return
    write_wav(target, render(sound))
    note.write_text(fingerprint)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipes", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()

    sounds = Recipes(arguments.recipes).sounds
    arguments.output.mkdir(parents=True, exist_ok=True)
    for path in arguments.output.iterdir():
        if path.stem not in sounds:
            path.unlink()
    with Pool() as pool:
        pool.starmap(build, [(name, sound, arguments.output) for name, sound in sounds.items()], chunksize=1)


if __name__ == "__main__":
    main()
