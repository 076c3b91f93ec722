// The device's own e-mail form. Only its share sheet can attach a picture; a mailto link does without.

function openWithoutPicture(to, subject, body) {
  const lines = body.replaceAll("\n", "\r\n");
  location.href = `mailto:${to}?subject=${encodeURIComponent(subject)}&body=${encodeURIComponent(lines)}`;
}

export class Mail {
  #documents;

  constructor(documents) {
    this.#documents = documents;
  }

  async compose(to, subject, body, attachmentName) {
    const attachment = this.#documents.get(attachmentName);
    const message = { title: subject, text: body, files: [attachment] };
    if (!attachment || !navigator.canShare?.(message)) return openWithoutPicture(to, subject, body);
    try {
      await navigator.share(message);
    } catch (error) {
      // The other errors say that the learner has closed the sheet, or that it is open already.
      if (error.name === "NotAllowedError") openWithoutPicture(to, subject, body);
    }
  }
}
