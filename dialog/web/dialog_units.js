// A dialog template's font and dialog units, in CSS pixels: the font a template names (its
// face through the faces that stand in for it here) and where a rectangle in dialog units lies.
// Pure arithmetic on measures the page takes: the page layer (dialog_layer.js) measures the
// font, and the Node tests try the conversion alone. (No spread syntax: the JavaScript
// optimiser of Debian's Emscripten cannot read it.)
var dialogUnits = (() => {
  'use strict';

  const songFaces = '"SimSun", "宋体", "NSimSun", "AR PL UMing CN", "AR PL UMing TW", ' +
    '"AR PL SungtiL GB", "Songti SC", "STSong", "Noto Serif CJK SC", "Source Han Serif SC"';
  // A face the system lacks falls back to a metric twin; Chinese text in a Latin face to the
  // Song face, as Windows' font linking does.
  const faceFamilies = {
    '宋体': `${songFaces}, serif`,
    'Arial': `"Arial", "Liberation Sans", "Arimo", "Helvetica", ${songFaces}, sans-serif`,
  };

  function fontFamily(face) {
    return faceFamilies[face] || `"${face}", ${songFaces}, sans-serif`;
  }

  // Windows' MulDiv: a * b / c, rounded.
  function mulDiv(a, b, c) {
    return Math.floor((a * b + Math.floor(c / 2)) / c);
  }

  // The template's font at the screen's 96 pixels an inch: its size in pixels and the CSS font.
  function templateFont(face, points) {
    const pixels = mulDiv(points, 96, 72);
    return { pixels, font: `${pixels}px ${fontFamily(face)}` };
  }

  // What the dialog manager measures the average character width on.
  const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';

  // A dialog unit is a quarter of the font's average character width across and an eighth of
  // its height down, as the dialog manager computes them; `measured` is the canvas's
  // measureText of `alphabet` in the font. The Song faces' character cell is their em square
  // (宋体 at 12 pixels is 12 pixels high); browsers round a stand-in's ascent and descent apart,
  // which can add a pixel, so the Song face's height is its size.
  function baseUnits(face, pixels, measured) {
    const height = face === '宋体' ? pixels
      : Math.round(measured.fontBoundingBoxAscent) + Math.round(measured.fontBoundingBoxDescent);
    return { width: Math.floor((Math.round(measured.width) / 26 + 1) / 2), height };
  }

  // `rect`: { x, y, width, height } in dialog units of `units`; the pixels
  // { left, top, width, height }.
  function toPixels(units, rect) {
    return {
      left: mulDiv(rect.x, units.width, 4), top: mulDiv(rect.y, units.height, 8),
      width: mulDiv(rect.width, units.width, 4), height: mulDiv(rect.height, units.height, 8),
    };
  }

  return { templateFont, alphabet, baseUnits, toPixels };
})();
