// The pictures of the game's data package decoded off the page's thread
// (carga.js hands each one here as the package is unpacked): its PNG bytes
// in, its pixels out, as the ImageData's own buffer, handed over rather
// than copied. So the page's thread spends no time on decoding, and the
// loading screen stays smooth while the pictures are read.
"use strict";

self.onmessage = async ({ data: { id, bytes } }) => {
  try {
    const mapa = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const lienzo = new OffscreenCanvas(mapa.width, mapa.height).getContext("2d", { willReadFrequently: true });
    lienzo.drawImage(mapa, 0, 0);
    mapa.close();
    const { data, width, height } = lienzo.getImageData(0, 0, lienzo.canvas.width, lienzo.canvas.height);
    self.postMessage({ id, ancho: width, alto: height, pixeles: data.buffer }, [data.buffer]);
  } catch (error) {
    self.postMessage({ id, fallo: String(error) });
  }
};
