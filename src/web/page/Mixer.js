// Sound through Web Audio. It is silent until it has been woken by a touch, as browsers demand.
import { Channel } from "./Channel.js";

/** The app numbers its channels from 1, which leaves this one for event sounds. */
const eventChannel = 0;

export class Mixer {
  #downloads;
  #speaker = null;
  #channels = new Map();
  #sounds = new Map();

  constructor(downloads) {
    this.#downloads = downloads;
  }

  wake() {
    if (!this.#speaker) {
      this.#speaker = new AudioContext();
      for (const channel of this.#channels.values()) channel.connect(this.#speaker);
    }
    // A telephone call, too, leaves it suspended.
    this.setSuspended(false);
  }

  setSuspended(isSuspended) {
    if (isSuspended) this.#speaker?.suspend();
    else this.#speaker?.resume();
  }

  channel(number) {
    if (!this.#channels.has(number)) {
      this.#channels.set(number, new Channel());
      if (this.#speaker) this.#channels.get(number).connect(this.#speaker);
    }
    return this.#channels.get(number);
  }

  /** The promise of the decoded sound, or of nothing if it cannot be decoded. */
  load(path) {
    if (!this.#sounds.has(path)) this.#sounds.set(path, this.#decode(path));
    return this.#sounds.get(path);
  }

  play(path, playback) {
    this.channel(playback.channel).play(this.load(path), playback);
  }

  playEventSound(path) {
    this.play(path, { channel: eventChannel });
  }

  stopAll() {
    for (const [number, channel] of this.#channels) if (number !== eventChannel) channel.stop();
  }

  async #decode(path) {
    try {
      const blob = await this.#downloads.want(path);
      // An offline context needs no touch.
      return await new OfflineAudioContext(2, 1, 44100).decodeAudioData(await blob.arrayBuffer());
    } catch (error) {
      console.warn(`cannot load the sound ${path} (${error.message})`);
    }
  }
}
