// Code page 936 (GBK) at the page's edge: the programs' texts are GBK bytes, the page's are
// Unicode. The browser's own decoder does the decoding; encoding reads that decoder backwards,
// so no table is shipped.
var gbkCodec = (() => {
  'use strict';

  const gbkDecoder = new TextDecoder('gbk');
  let twoByteCodes = null; // UTF-16 code unit -> two-byte GBK code

  // Every two-byte code (lead byte 0x81-0xFE, trail byte 0x40-0xFE but 0x7F) decoded once, at
  // the first use. Where the C library's GBK tables map a code, the browser's map it to the
  // same character, so the bytes are those of the desktop programs.
  function readTwoByteCodes() {
    const codes = new Map();
    const pairs = [];
    for (let lead = 0x81; lead <= 0xfe; ++lead)
      for (let trail = 0x40; trail <= 0xfe; ++trail)
        if (trail !== 0x7f) pairs.push(lead, trail);
    const characters = gbkDecoder.decode(new Uint8Array(pairs));
    for (let i = 0; i < characters.length; ++i) {
      const unit = characters.charCodeAt(i);
      if (unit !== 0xfffd && !codes.has(unit)) codes.set(unit, (pairs[2 * i] << 8) | pairs[2 * i + 1]);
    }
    return codes;
  }

  // Reading the table takes tens of milliseconds, so the page does it when idle.
  function prepareEncoder() {
    twoByteCodes = twoByteCodes || readTwoByteCodes();
  }

  // A character that code page 936 cannot hold becomes "?", as on the desktop.
  function toGbk(text) {
    prepareEncoder();
    const bytes = [];
    for (const character of text) {
      const unit = character.codePointAt(0);
      if (unit < 0x80) {
        bytes.push(unit);
      } else {
        const code = unit <= 0xffff ? twoByteCodes.get(unit) : undefined;
        if (code === undefined) bytes.push(0x3f);
        else bytes.push(code >> 8, code & 0xff);
      }
    }
    return new Uint8Array(bytes);
  }

  // Below 0x80 GBK is ASCII, which the UTF-8 decoder reads several times faster: long results
  // are all ASCII.
  const asciiDecoder = new TextDecoder('utf-8');

  function fromGbk(bytes) {
    for (let i = 0; i < bytes.length; ++i)
      if (bytes[i] >= 0x80) return gbkDecoder.decode(bytes);
    return asciiDecoder.decode(bytes);
  }

  return { toGbk, fromGbk, prepareEncoder };
})();
