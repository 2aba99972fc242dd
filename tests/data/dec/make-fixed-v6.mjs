// Messages under one fixed AES-128 session key, 000102...0F: the fuzz
// campaign's seeds for decryption (fuzz/session.key holds the key).
import * as openpgp from 'openpgp';
import fs from 'fs';
const out = process.argv[2];
const sessionKey = { data: Uint8Array.from({ length: 16 }, (_, i) => i), algorithm: 'aes128' };
const E = openpgp.enums.aead;
async function mk(name, config, text, compress) {
  const message = await openpgp.createMessage({ text, filename: 'f', date: new Date(1600000000000) });
  const key = config.aeadProtect ? { ...sessionKey, aeadAlgorithm: openpgp.enums.read(E, config.preferredAEADAlgorithm) } : sessionKey;
  const m = await openpgp.encrypt({ message, sessionKey: key, format: 'binary',
    config: { ...config, preferredCompressionAlgorithm: compress ?? openpgp.enums.compression.uncompressed } });
  fs.writeFileSync(`${out}/${name}`, m);
}
await mk('v1.pgp', { aeadProtect: false }, 'one\ntwo\n');
await mk('v1-zip.pgp', { aeadProtect: false }, 'one\ntwo\n'.repeat(20), openpgp.enums.compression.zip);
await mk('v2-eax.pgp', { aeadProtect: true, preferredAEADAlgorithm: E.eax, aeadChunkSizeByte: 0 }, 'a'.repeat(100));
await mk('v2-ocb.pgp', { aeadProtect: true, preferredAEADAlgorithm: E.ocb, aeadChunkSizeByte: 0 }, 'b'.repeat(100));
await mk('v2-gcm-zlib.pgp', { aeadProtect: true, preferredAEADAlgorithm: E.gcm, aeadChunkSizeByte: 1 }, 'c'.repeat(300), openpgp.enums.compression.zlib);
