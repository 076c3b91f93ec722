// The devices that Chromium poses as. Sizes are in CSS pixels.

export const uprightPhone = {
  kind: "Android",
  userAgent: "Mozilla/5.0 (Linux; Android 14; K) AppleWebKit/537.36 Chrome/140.0.0.0 Mobile Safari/537.36",
  viewport: { width: 400, height: 840 },
  deviceScaleFactor: 2.5,
  density: "@2x",
};

/** So fine a screen would take the densest pictures, were it not a browser's. */
export const notchedPhone = {
  kind: "iPhone",
  userAgent:
    "Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X) AppleWebKit/605.1.15 Mobile/15E148 Safari/604.1",
  viewport: { width: 932, height: 430 },
  deviceScaleFactor: 3,
  sideInset: 100, // More than any real notch, so that it reaches into the picture.
  density: "@2x",
};

export const tablet = {
  kind: "iPad",
  userAgent:
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Version/18.0 Safari/605.1.15",
  viewport: { width: 1024, height: 768 },
  deviceScaleFactor: 2,
  density: "@2x",
};
