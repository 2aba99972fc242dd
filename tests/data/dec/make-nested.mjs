// Encrypted data inside encrypted data, five layers, each under the fixed
// session key of make-fixed-v6.mjs (SEIPD v2 OCB and v1 by turns).
import * as openpgp from 'openpgp';
import fs from 'fs';
const out = process.argv[2];
const data = Uint8Array.from({ length: 16 }, (_, i) => i);
let msg = await openpgp.createMessage({ text: 'deep\n', filename: 'f', date: new Date(1600000000000) });
let bin;
for (let i = 0; i < 5; i++) {
  const aead = i % 2 === 0;
  const sessionKey = aead ? { data, algorithm: 'aes128', aeadAlgorithm: 'ocb' } : { data, algorithm: 'aes128' };
  bin = await openpgp.encrypt({ message: msg, sessionKey, format: 'binary',
    config: { aeadProtect: aead, aeadChunkSizeByte: 0, preferredCompressionAlgorithm: 0 } });
  msg = await openpgp.readMessage({ binaryMessage: bin });
}
fs.writeFileSync(`${out}/nested5.pgp`, bin);
