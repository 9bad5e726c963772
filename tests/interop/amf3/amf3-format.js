'use strict';
// amf3-ts (an independent AMF3 implementation from npm) with objects laid out
// as the AMF3 format lays them out, and the classes both sides know.
//
// amf3-ts lays typed objects out differently from the AMF3 format (it
// writes each sealed member's name beside its value instead of once in the
// traits) and gives an externalizable body fresh reference tables. The
// object reader and writer below follow the format for objects; every other
// type (strings and their table, ints, doubles, dates, byte arrays, arrays,
// vectors, object references) is amf3-ts's own code.

const { AMF3, Stream } = require('amf3-ts');
const { Serializer } = require('amf3-ts/dist/core/serializer');
const { Deserializer } = require('amf3-ts/dist/core/deserializer');

// ------------------------------------------------------------ classes

class ArrayCollection {
  constructor(source = []) { this.source = source; }
  writeExternal(out) { out.writeObject(this.source); }
  readExternal(input) { this.source = input.readObject(); }
}
class PosPluAll {}
class PosSortAll {}
const ALIASES = new Map([
  [ArrayCollection, 'flex.messaging.io.ArrayCollection'],
  [PosPluAll, 'com.zarvelle.entity.PosPluAll'],
  [PosSortAll, 'com.zarvelle.entity.PosSortAll'],
]);
for (const [cls, alias] of ALIASES) AMF3.registerClassAlias(alias, cls);
const aliasOf = (v) => ALIASES.get(Object.getPrototypeOf(v).constructor) || '';

// ------------------------------------------------------------ objects as the format lays them out

const OBJECT = 0x0a;
Serializer.prototype.serializeObject = function (value) {
  this.stream.writeUnsignedByte(OBJECT);
  const idx = this.reference.check('objectReferences', value);
  if (idx !== false) return this.stream.writeUInt29(idx << 1);
  const alias = aliasOf(value);
  const ext = typeof value.writeExternal === 'function';
  const dynamic = alias === '';
  const sealed = ext || dynamic ? [] : Object.keys(value);
  const t = this.reference.check('traitReferences', { alias, ext, dynamic, sealed });
  if (t !== false) {
    this.stream.writeUInt29((t << 2) | 1);
  } else {
    this.stream.writeUInt29(3 | (ext ? 4 : 0) | (dynamic ? 8 : 0) | (sealed.length << 4));
    this.serializeString(alias, false);
    for (const k of sealed) this.serializeString(k, false);
  }
  if (ext) return value.writeExternal(this.stream);
  for (const k of sealed) this.serialize(value[k]);
  if (dynamic) {
    for (const k of Object.keys(value)) {
      this.serializeString(k, false);
      this.serialize(value[k]);
    }
    this.stream.writeUInt29(1);
  }
};

Deserializer.prototype.deserializeObject = function () {
  if (this.reference.get('objectReferences', this.stream.readUInt29())) return this.reference.dereferenced;
  let traits;
  if (this.reference.get('traitReferences')) {
    traits = this.reference.dereferenced;
  } else {
    const ext = !!this.reference.popFlag();
    const dynamic = !!this.reference.popFlag();
    const count = this.reference.flags;
    const alias = this.deserializeString();
    const sealed = [];
    for (let i = 0; i < count; i++) sealed.push(this.deserializeString());
    traits = { alias, ext, dynamic, sealed };
    this.reference.add('traitReferences', traits);
  }
  const cls = traits.alias && AMF3.isRegisteredClassAlias(traits.alias)
    ? [...ALIASES].find(([, a]) => a === traits.alias)[0] : null;
  if (traits.ext) {
    if (!cls) throw new Error(`unknown externalizable ${traits.alias}`);
    const value = new cls();
    this.reference.add('objectReferences', value);
    value.readExternal(this.stream);
    return value;
  }
  const value = cls ? new cls() : {};
  if (!cls && traits.alias) Object.defineProperty(value, '$alias', { value: traits.alias });
  this.reference.add('objectReferences', value);
  for (const name of traits.sealed) value[name] = this.deserialize();
  if (traits.dynamic) {
    for (let k = this.deserializeString(); k !== ''; k = this.deserializeString()) value[k] = this.deserialize();
  }
  return value;
};

module.exports = { AMF3, Stream, ArrayCollection, PosPluAll, PosSortAll, aliasOf };
