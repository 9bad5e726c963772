'use strict';
// Cross-checks the client's AMF3 codec against amf3-ts, an independent
// AMF3 implementation:
//   (a) amf3-ts decodes the bytes our encoder wrote for CASES;
//   (b) amf3-ts encodes CASES and our tool decodes them;
// both sides are compared in one canonical JSON form; and both read the
// benchmark's list of typed menu items.
//
// amf3-format.js gives amf3-ts the format's layout of objects.
//
// usage: node interop.js <amf3_interop_tool> <work dir>

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { AMF3, Stream, ArrayCollection, PosPluAll, PosSortAll, aliasOf } = require('./amf3-format');

const [tool, work] = process.argv.slice(2);
if (!tool || !work) {
  console.error('usage: node interop.js <amf3_interop_tool> <work dir>');
  process.exit(2);
}

// ------------------------------------------------------------ the fixed set (same as the C++ tool)

function menuItem(i, sort) {
  const names = ['宫保鸡丁', '鱼香肉丝', '麻婆豆腐', '清蒸鲈鱼', '扬州炒饭'];
  const m = new PosPluAll();
  m.id = String(100000 + i);
  m.code = 'P' + String(i).padStart(5, '0');
  m.descript = names[i % 5];
  m.price = `${18 + (i % 50)}.${i % 2 ? '50' : '00'}`;
  m.sortOrder = i;
  m.modifyDatetime = new Date(1709600823000 + i * 60000);
  m.sort = sort;
  return m;
}

function bytes(list) { const s = new Stream(); for (const b of list) s.writeByte(b << 24 >> 24); return s; }

function cases() {
  const sort = Object.assign(new PosSortAll(), { code: '01', descript: '热菜' });
  const shared = { name: '宫保鸡丁', price: '38.00' };
  const b = bytes([0x00, 0x01, 0xfe, 0xff, 0x41]);
  const mixed = [1, 'two'];
  mixed.key = 'value';
  return {
    'ints': [0, 1, -1, 127, 128, 16383, 16384, 2 ** 28 - 1, -(2 ** 28)],
    'int-2p28': 2 ** 28,
    'int-2p28m1': 2 ** 28 - 1,
    'int-m2p28m1': -(2 ** 28) - 1,
    'doubles': [1.5, -0.1, 1e21, 1.5e-7, 2 ** 53],
    'strings': ['宫保鸡丁', '宫保鸡丁', '', 'ascii', '鱼香肉丝 ×2 — ¥38.00', '宫保鸡丁'],
    'dates': [new Date(1709600823000), new Date(0), new Date(-86400000)],
    'bytes': [b, b, new Stream()],
    'object-refs': { a: shared, b: shared, list: [shared] },
    'mixed-array': mixed,
    'typed': [menuItem(1, sort), menuItem(2, sort), menuItem(3, null)],
    'collection': new ArrayCollection(['a', 'b', 3]),
    'vector-int': new Int32Array([-1, 0, 2147483647]),
    'vector-uint': new Uint32Array([0, 4294967295]),
    'vector-double': new Float64Array([0.5, -1e300]),
  };
}
// Expected first byte: ints apart from doubles at the 29-bit edges.
const MARKERS = { 'int-2p28': 0x05, 'int-2p28m1': 0x04, 'int-m2p28m1': 0x05 };

// ------------------------------------------------------------ canonical form

function canon(v, ids = new Map()) {
  if (v === undefined) return { $undef: 1 };
  if (v === null) return null;
  if (typeof v === 'boolean' || typeof v === 'string') return v;
  if (typeof v === 'number') {
    return Number.isInteger(v) && v >= -(2 ** 28) && v < 2 ** 28 && !Object.is(v, -0) ? { $int: v } : { $dbl: String(v) };
  }
  if (v instanceof Date) return { $date: isNaN(v.getTime()) ? 'NaN' : v.getTime() };
  if (v instanceof Int32Array) return { $vint: Array.from(v) };
  if (v instanceof Uint32Array) return { $vuint: Array.from(v) };
  if (v instanceof Float64Array) return { $vdbl: Array.from(v, String) };
  if (ids.has(v)) return { $ref: ids.get(v) };
  const id = ids.size + 1;
  ids.set(v, id);
  if (v instanceof Stream) return { $id: id, $bytes: Buffer.from(v.data.map((x) => x & 0xff)).toString('hex') };
  if (Array.isArray(v)) {
    const out = { $id: id, $array: [] };
    for (let i = 0; i < v.length; i++) out.$array.push(canon(v[i], ids));
    const keys = Object.keys(v).filter((k) => !/^(0|[1-9][0-9]*)$/.test(k)).sort();
    if (keys.length) {
      out.$assoc = {};
      for (const k of keys) out.$assoc[k] = canon(v[k], ids);
    }
    return out;
  }
  const cls = aliasOf(v) || v.$alias || '';
  if (v instanceof ArrayCollection) return { $id: id, $class: cls, $source: canon(v.source, ids) };
  const members = {};
  for (const k of Object.keys(v).sort()) members[k] = canon(v[k], ids);
  return { $id: id, $class: cls, $members: members };
}

// JSON with sorted keys, so both sides compare as text.
function stable(v) {
  if (Array.isArray(v)) return '[' + v.map(stable).join(',') + ']';
  if (v && typeof v === 'object') {
    return '{' + Object.keys(v).sort().map((k) => JSON.stringify(k) + ':' + stable(v[k])).join(',') + '}';
  }
  return JSON.stringify(v);
}

// ------------------------------------------------------------ run

fs.mkdirSync(work, { recursive: true });
const expected = cases();
let failed = 0;
let passed = 0;
const skipped = [];
function report(ok, what, detail) {
  if (ok) passed++;
  else {
    failed++;
    console.log(`FAIL ${what}${detail ? '\n  ' + detail : ''}`);
  }
}

console.log('interop: checking our bytes with amf3-ts');
// (a) our bytes, read by amf3-ts
execFileSync(tool, ['encode', work]);
for (const [name, value] of Object.entries(expected)) {
  const file = path.join(work, `ours-${name}.amf`);
  const data = fs.readFileSync(file);
  if (MARKERS[name] !== undefined) report(data[0] === MARKERS[name], `ours ${name}: marker`, `0x${data[0].toString(16)}`);
  let got;
  try {
    got = stable(canon(AMF3.parse(Array.from(data))));
  } catch (e) {
    report(false, `ours ${name}: amf3-ts cannot read it`, e.message);
    continue;
  }
  const want = stable(canon(value));
  report(got === want, `ours ${name}: read by amf3-ts`, `got  ${got}\n  want ${want}`);
}

// (b) amf3-ts bytes, read by our tool
const files = [];
for (const [name, value] of Object.entries(expected)) {
  const file = path.join(work, `npm-${name}.amf`);
  let data;
  try {
    data = Buffer.from(AMF3.stringify(value).map((x) => x & 0xff));
  } catch (e) {
    // amf3-ts's own limits (its Vector.<int> writer refuses negative items)
    skipped.push(`npm ${name}: amf3-ts cannot write it (${e.message})`);
    continue;
  }
  fs.writeFileSync(file, data);
  files.push([name, file]);
  if (MARKERS[name] !== undefined) report(data[0] === MARKERS[name], `npm ${name}: marker`, `0x${data[0].toString(16)}`);
}
const lines = execFileSync(tool, ['decode', ...files.map(([, f]) => f)], { encoding: 'utf8' }).trim().split('\n');
files.forEach(([name], i) => {
  const line = JSON.parse(lines[i]);
  if (!line.ok) return report(false, `npm ${name}: our decoder refused it`, line.error);
  const got = stable(line.value);
  const want = stable(canon(expected[name]));
  report(got === want, `npm ${name}: read by our decoder`, `got  ${got}\n  want ${want}`);
});

// The menu list of the benchmark: amf3-ts reads it, and our encoder gives
// back the bytes it decoded. (bench_amf times both codecs on it.)
const menuFile = path.join(work, 'menu.amf');
const menuCount = Number(process.env.POS_INTEROP_MENU_ITEMS || 20000);
execFileSync(tool, ['menu', menuFile, String(menuCount)]);
const menu = fs.readFileSync(menuFile);
const ours = JSON.parse(execFileSync(tool, ['time', menuFile, '1'], { encoding: 'utf8' }));
const list = AMF3.parse(Array.from(menu));
report(Array.isArray(list) && list.length === menuCount, 'menu list read by amf3-ts');
report(ours.sameBytes, 'our encoder gives back the bytes it decoded');

for (const s of skipped) console.log(`skipped ${s}`);
console.log(`interop: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
