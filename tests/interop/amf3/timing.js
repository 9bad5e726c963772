'use strict';
// Times amf3-ts decoding and encoding one AMF3 file, for bench_amf, which
// runs it beside our codec on the same bytes:
//   node timing.js <file.amf> <warm-up rounds> <timed rounds>
// prints {"decodeMs": [...], "encodeMs": [...], "sameBytes": bool} (one time
// per timed round).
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

const [file, warm, rounds] = process.argv.slice(2);
if (!file) {
  console.error('usage: node timing.js <file.amf> <warm-up rounds> <timed rounds>');
  process.exit(2);
}
const raw = fs.readFileSync(file);
const input = Array.from(raw);
const ms = (t0) => Number(process.hrtime.bigint() - t0) / 1e6;

let value;
const decodeMs = [];
for (let i = 0; i < Number(warm) + Number(rounds); i++) {
  const t = process.hrtime.bigint();
  value = AMF3.parse(input);
  if (i >= Number(warm)) decodeMs.push(ms(t));
}
const encodeMs = [];
let out;
for (let i = 0; i < Number(warm) + Number(rounds); i++) {
  const t = process.hrtime.bigint();
  out = AMF3.stringify(value);
  if (i >= Number(warm)) encodeMs.push(ms(t));
}
const sameBytes = out.length === raw.length && out.every((b, i) => (b & 0xff) === raw[i]);
console.log(JSON.stringify({ decodeMs, encodeMs, sameBytes }));
