#pragma once
// Detached signatures of downloaded files.

#include <QByteArray>
#include <QString>

namespace rt::signature {

// Checks an Ed25519 signature (64 bytes) of data against a public key given
// as PEM text ("-----BEGIN PUBLIC KEY-----"), as the base64 of the raw 32
// key bytes, or as 64 hex digits. False for any malformed input.
bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QString& publicKey);

// Decodes a signature given as base64 text, hex text or raw 64 bytes.
QByteArray decodeSignature(const QByteArray& text);

} // namespace rt::signature
