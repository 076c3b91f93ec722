// Runs on a thread of its own: decodes a picture to the size asked for. A browser may shrink or enlarge a
// picture on the page's own thread, which would hold up the frames meanwhile.
onmessage = async ({ data: { id, blob, options } }) => {
  try {
    const bitmap = await createImageBitmap(blob, options);
    postMessage({ id, bitmap }, [bitmap]);
  } catch (error) {
    postMessage({ id, failure: error.message });
  }
};
