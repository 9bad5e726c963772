'use strict';
// Times amf3-ts decoding and encoding one AMF3 file, for bench_amf, which
// runs it beside our codec on the same bytes, one round at a time in turns:
//   node timing.js <file.amf>
// prints "ready", then answers each line read: "decode" (parse the bytes),
// "encode" (write the last parsed value) with the milliseconds the second of
// two rounds took; "end" prints {"sameBytes": bool} (the last written bytes equal the
// file) and quits.
//
// The bytes are read and turned into amf3-ts's input (an array of numbers)
// before any timer starts. amf3-ts's writer appends strings and doubles by
// copying its whole output (Array.concat) and finds references by linear
// search, which makes it quadratic: 20,000 records would take hours. Here
// those appends write in place and the reference tables get a Map index;
// the bytes it writes stay the same (checked against the input), and
// amf3-ts only gets faster, so the comparison errs in its favour.

const fs = require('fs');
const { AMF3, Stream } = require('./amf3-format');
const { Reference } = require('amf3-ts/dist/utils/reference');

const put = (stream, bytes) => {
  for (let i = 0; i < bytes.length; i++) stream.data[stream.position++] = bytes[i];
};
Stream.prototype.writeUTFBytes = function (value) { put(this, new TextEncoder().encode(value)); };
Stream.prototype.writeUTF = function (value) {
  const bytes = new TextEncoder().encode(value);
  this.writeUnsignedShort(bytes.length);
  put(this, bytes);
};
Stream.prototype.writeFloat = function (value) {
  const dv = new DataView(new ArrayBuffer(4));
  dv.setFloat32(0, value, this.endian);
  put(this, new Uint8Array(dv.buffer));
};
Stream.prototype.writeDouble = function (value) {
  const dv = new DataView(new ArrayBuffer(8));
  dv.setFloat64(0, value, this.endian);
  put(this, new Uint8Array(dv.buffer));
};
// Same first-index answers as Array.indexOf, by a Map per table.
const indexOf = (ref, table) => {
  ref.index = ref.index || {};
  return ref.index[table] || (ref.index[table] = new Map());
};
Reference.prototype.add = function (table, value) {
  if (table === 'traitReferences' && typeof value !== 'string') value = JSON.stringify(value);
  const arr = this.getTable(table);
  const index = indexOf(this, table);
  if (!index.has(value)) index.set(value, arr.length);
  arr[arr.length] = value;
};
Reference.prototype.check = function (table, value) {
  if (table === 'traitReferences') value = JSON.stringify(value);
  const i = indexOf(this, table).get(value);
  if (i !== undefined) return i;
  this.add(table, value);
  return false;
};

const [file] = process.argv.slice(2);
if (!file) {
  console.error('usage: node timing.js <file.amf>');
  process.exit(2);
}
const raw = fs.readFileSync(file);
const input = Array.from(raw);
const ms = (t0) => Number(process.hrtime.bigint() - t0) / 1e6;

let value;
let out;
const turn = {
  decode() {
    const t = process.hrtime.bigint();
    value = AMF3.parse(input);
    return ms(t);
  },
  encode() {
    const t = process.hrtime.bigint();
    out = AMF3.stringify(value);
    return ms(t);
  },
};

// One request line in, one answer line out (blocking reads: nothing else runs
// between the rounds).
const readLine = (() => {
  const buf = Buffer.alloc(64);
  let pending = '';
  return () => {
    for (;;) {
      const nl = pending.indexOf('\n');
      if (nl >= 0) {
        const line = pending.slice(0, nl).trim();
        pending = pending.slice(nl + 1);
        return line;
      }
      let n = 0;
      try {
        n = fs.readSync(0, buf, 0, buf.length, null);
      } catch (e) {
        if (e.code === 'EAGAIN') continue;
        throw e;
      }
      if (n === 0) return 'end';
      pending += buf.toString('latin1', 0, n);
    }
  };
})();

fs.writeSync(1, 'ready\n');
for (;;) {
  const cmd = readLine();
  if (cmd === 'decode' || cmd === 'encode') {
    // an untimed round first, as bench_amf does on its side, then the timed
    // one; the garbage is collected before answering, outside the timer
    turn[cmd]();
    if (global.gc) global.gc();
    const took = turn[cmd]();
    if (global.gc) global.gc();
    fs.writeSync(1, `${took}\n`);
    continue;
  }
  const sameBytes = out !== undefined && out.length === raw.length && out.every((b, i) => (b & 0xff) === raw[i]);
  fs.writeSync(1, `${JSON.stringify({ sameBytes })}\n`);
  break;
}
