// What kind of device this is, its documents, and the way out.

function describe({ userAgent, maxTouchPoints }) {
  // An iPad's browser calls itself a Mac's, but no Mac has a touch screen.
  const isMac = userAgent.includes("Macintosh");
  if (userAgent.includes("iPad") || (isMac && maxTouchPoints > 0)) {
    return { platformName: "iPhone OS", model: "iPad", isApple: true };
  }
  if (/iPhone|iPod/.test(userAgent)) return { platformName: "iPhone OS", model: "iPhone", isApple: true };
  // And a large Android tablet's calls itself a Linux desktop's.
  const isHandheld = matchMedia("(pointer: coarse)").matches;
  const isAndroid = userAgent.includes("Android") || (userAgent.includes("Linux") && isHandheld);
  return { platformName: isAndroid ? "Android" : "Browser", model: "", isApple: isMac };
}

export class Device {
  info = describe(navigator);
  /** Files by name. They are kept in memory only. */
  documents = new Map();
  #downloads;

  constructor(downloads) {
    this.#downloads = downloads;
  }

  async saveToDocuments(picture, fileName) {
    // The e-mail can do without the picture, so nothing else has to wait if it keeps failing.
    try {
      const blob = await this.#downloads.need(picture, () => {});
      this.documents.set(fileName, new File([blob], fileName, { type: "image/png" }));
    } catch (error) {
      console.warn(`cannot save the picture ${picture} (${error.message})`);
    }
  }

  /** Few pages may close their own window. Any other can only give way to an empty one. */
  requestExit() {
    window.close();
    if (!window.closed) location.replace("about:blank");
  }
}
