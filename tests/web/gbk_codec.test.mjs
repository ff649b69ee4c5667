// The pages' GBK codec (dialog/web/gbk_codec.js) on its own, in Node.js: every character that
// the C library's GBK tables (iconv, which the desktop programs use) map comes back as the same
// bytes, characters outside code page 936 become "?", and decoding takes ASCII and GBK alike.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { runInNewContext } from 'node:vm';

// The codec is a plain script of the page; here it runs in a context of its own, whose byte
// arrays are compared as plain arrays.
const source = readFileSync(new URL('../../dialog/web/gbk_codec.js', import.meta.url), 'utf8');
const codec = runInNewContext(`${source}\ngbkCodec`, { TextDecoder });
const toGbk = (text) => Array.from(codec.toGbk(text));
const fromGbk = (values) => codec.fromGbk(new Uint8Array(values));
const ascii = (text) => Array.from(new TextEncoder().encode(text));
const bytes = (...values) => values;

test('ASCII and the dialogs\' texts encode as the desktop programs hold them', () => {
  assert.deepEqual(toGbk('1/2 -3\r\n4'), ascii('1/2 -3\r\n4'));
  assert.deepEqual(toGbk('确定'), bytes(0xc8, 0xb7, 0xb6, 0xa8));
  assert.deepEqual(toGbk('１／２　－'), bytes(0xa3, 0xb1, 0xa3, 0xaf, 0xa3, 0xb2, 0xa1, 0xa1, 0xa3, 0xad));
  assert.deepEqual(toGbk(''), bytes());
});

test('a character outside code page 936 becomes "?", one for each', () => {
  assert.deepEqual(toGbk('1😀2ก'), ascii('1?2?'));
  assert.deepEqual(toGbk('\ud800'), bytes(0x3f)); // a lone surrogate
});

test('decoding: ASCII alone, GBK, and both mixed', () => {
  assert.equal(fromGbk(ascii('-6/217\n1 2')), '-6/217\n1 2');
  assert.equal(fromGbk(bytes(0xbc, 0xc6, 0xcb, 0xe3, 0x20, 0x31)), '计算 1');
  assert.equal(fromGbk(bytes()), '');
});

test('every two-byte code that iconv maps comes back as the same bytes', () => {
  const codes = [];
  for (let lead = 0x81; lead <= 0xfe; ++lead)
    for (let trail = 0x40; trail <= 0xfe; ++trail)
      if (trail !== 0x7f) codes.push([lead, trail]);
  // One code a line; iconv -c leaves the line of a code it does not map empty.
  const lines = execFileSync('iconv', ['-c', '-f', 'GBK', '-t', 'UTF-8'], {
    input: Buffer.from(codes.flatMap((code) => [...code, 0x0a])), maxBuffer: 1 << 24,
  }).toString('utf8').split('\n');
  let compared = 0;
  for (const [i, code] of codes.entries()) {
    if (lines[i] === '') continue;
    assert.deepEqual(toGbk(lines[i]), code, `${code.map((b) => b.toString(16))}`);
    assert.equal(fromGbk(code), lines[i]);
    ++compared;
  }
  assert.ok(compared > 21000, `${compared} codes compared`);
});
