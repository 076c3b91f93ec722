// One audio channel. It keeps what has been asked of it, and sounds as soon as it has a sound and a speaker.

export class Channel {
  #speaker = null;
  #gain = null;
  #volume = 1;
  /** `{ buffer, repeats, fadeIn, position, isPaused }`, with times in seconds. Null when it is stopped. */
  #track = null;
  /** `{ source, since }` while it sounds. */
  #sounding = null;

  /** `speaker` is the page's audio context. */
  connect(speaker) {
    this.#speaker = speaker;
    this.#gain = new GainNode(speaker, { gain: this.#volume });
    this.#gain.connect(speaker.destination);
    this.#sound();
  }

  /** `buffer` is the promise of a sound. Negative `repeats` never end, and `fadeIn` is in milliseconds. */
  async play(buffer, { repeats = 0, fadeIn = 0 } = {}) {
    this.stop();
    const track = { buffer: undefined, repeats, fadeIn: fadeIn / 1000, position: 0, isPaused: false };
    this.#track = track;
    track.buffer = await buffer;
    this.#sound();
  }

  pause() {
    if (!this.#track) return;
    this.#track.isPaused = true;
    if (!this.#sounding) return;
    this.#sounding.source.stop();
    this.#track.position += this.#speaker.currentTime - this.#sounding.since;
    this.#sounding = null;
  }

  resume() {
    if (this.#track) this.#track.isPaused = false;
    this.#sound();
  }

  stop() {
    this.pause();
    this.#track = null;
  }

  setVolume(volume) {
    this.#volume = volume;
    if (this.#gain) this.#gain.gain.value = volume;
  }

  #sound() {
    if (this.#sounding || !this.#speaker || !this.#track?.buffer || this.#track.isPaused) return;
    const { buffer, repeats, fadeIn, position } = this.#track;
    const now = this.#speaker.currentTime;
    const fader = new GainNode(this.#speaker);
    if (position < fadeIn) {
      fader.gain.setValueAtTime(position / fadeIn, now);
      fader.gain.linearRampToValueAtTime(1, now + fadeIn - position);
    }
    const source = new AudioBufferSourceNode(this.#speaker, { buffer, loop: repeats !== 0 });
    source.connect(fader).connect(this.#gain);
    const remaining = repeats < 0 ? undefined : Math.max(0, (repeats + 1) * buffer.duration - position);
    source.start(now, position % buffer.duration, remaining);
    this.#sounding = { source, since: now };
  }
}
